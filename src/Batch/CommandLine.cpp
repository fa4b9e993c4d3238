// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <charconv>

#include "CommandHelp/HelpPage.h"
#include "Ecoform/form/QuotedText.h"

namespace Batch {

namespace {

using Ecoform::QuotedText;

// Built from MostRuns, so the wording in the messages follows the limit that RunsCountOf checks.
const std::string RunsCount = "a whole number from 1 to " + std::to_string(MostRuns);

// from_chars skips no blanks and takes no plus sign, and stop must reach the end, so " 3", "+3"
// and "12x" are refused. An empty text or a number too large for int comes back as an error, and
// "0" and "1000001" fail the range.
std::optional<int> RunsCountOf(const std::string &text)
{
    int count = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || stop != end || count < 1 || count > MostRuns)
        return std::nullopt;
    return count;
}

// The value of an option that takes one, or the usage error.
const std::string *ValueOf(const std::variant<std::string, TUsageError> &value, std::optional<TUsageError> &error)
{
    if (const auto *problem = std::get_if<TUsageError>(&value)) {
        error = *problem;
        return nullptr;
    }
    // Points into the caller's variant, so it may be used only while that variant lives.
    return &std::get<std::string>(value);
}

// Report, the default, also means that no form was chosen yet. So --precise given twice passes,
// while --precise followed by --tsv is refused because the stored form is neither Report nor the
// new one.
std::optional<TUsageError> SetOutput(TRunRequest &request, TOutputForm output)
{
    if (request.output != TOutputForm::Report && request.output != output)
        return TUsageError{"--precise and --tsv print different tables: give one of them"};
    request.output = output;
    return std::nullopt;
}

} // namespace

// Reads the arguments from left to right and returns at the first thing that settles the answer.
// With --help before an unknown option the result is Help; with the unknown option first it is the
// usage error.
TParsedCommandLine ParseCommandLine(const std::vector<std::string> &arguments)
{
    TRunRequest request;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // After "--" every argument is taken as a FILE, so "-- -x.BAS" names the file -x.BAS. Only
        // one FILE is allowed, before or after the "--".
        if (optionsEnded || !LooksLikeOption(argument)) {
            if (request.file)
                return TUsageError{"more than one FILE: " + QuotedText(*request.file) + " and " + QuotedText(argument)};
            request.file = argument;
            continue;
        }
        // Form changes are tried first. An empty result means the argument is not one of them and
        // falls through to the options below; a filled one holds either the change or its usage
        // error.
        if (auto change = ParseFormChange(arguments, i)) {
            if (const auto *error = std::get_if<TUsageError>(&*change))
                return *error;
            // Kept in the order typed, because the document applies them one after another.
            request.changes.push_back(std::get<TFormChange>(*change));
            continue;
        }
        // The branches below only record a problem here; the single check at the end of the loop
        // body returns it. A branch may thus go on to store a value after an error, as the request
        // is then dropped.
        std::optional<TUsageError> error;
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return TInformation::Help;
        } else if (argument == "--version") {
            return TInformation::Version;
        } else if (argument == "--precise") {
            error = SetOutput(request, TOutputForm::Precise);
        } else if (argument == "--tsv") {
            error = SetOutput(request, TOutputForm::Table);
        } else if (const auto save = OptionValue(arguments, i, "--save", "a FILE")) {
            if (const std::string *name = ValueOf(*save, error)) {
                if (name->empty())
                    error = TUsageError{"--save needs a FILE"};
                // A repeated --save replaces the earlier name, unlike a second FILE, which is an
                // error.
                request.saveFile = *name;
            }
        } else if (const auto runs = OptionValue(arguments, i, "--runs", RunsCount)) {
            if (const std::string *text = ValueOf(*runs, error)) {
                const auto count = RunsCountOf(*text);
                if (!count)
                    error = TUsageError{"--runs needs " + RunsCount + ", not " + QuotedText(*text)};
                // The 1 stands in only when the count was refused, and the recorded error then
                // keeps the request from being returned.
                request.runs = count.value_or(1);
            }
        } else {
            error = TUsageError{"unknown option " + QuotedText(argument)};
        }
        if (error)
            return *error;
    }
    return request;
}

// Builds the one description that both the usage line and the full help are formatted from, so a
// new option added here reaches both. The limit of --runs is taken from MostRuns for the same
// reason.
CommandHelp::THelpPage RunHelpPage()
{
    CommandHelp::THelpPage page{
        "quillmere-run",
        "run one breeding-group document without a window",
        {"[--precise | --tsv] [--save FILE] [--runs N] [--set NAME=VALUE]... [--check BOX]... [--clear BOX]... "
         "[[--] FILE]",
         "--help | --version"},
        {"Runs one breeding-group document as the desktop program's window would: a new window with the default "
         "parameters, then FILE if one is given (.BAS, .ECO or .TAB; a .TAB table is shown, not run), then the "
         "options in the order given, then one run. Prints the results report and the three summary lines.",
         "An option's value may also be joined to it with '=' (--runs=3); a value that starts with - must be, "
         "and a FILE that starts with - follows --."},
        {
            {{"--precise"},
             "print every stored value of every generation instead of the report (\"%.17Lg\"), then Converged "
             "and the three harmonic means",
             {"quillmere-run --precise run.BAS"}},
            {{"--tsv"},
             "print the results as a table for other programs instead of the report: the settings and the "
             "summary as lines that start with #, then a header (t F Theta Alpha Fis Fit Fst NeI Net Nea) and "
             "one row per generation, TAB between columns, each value as the shortest text that reads back "
             "exactly, Inf for an infinite size; further runs add their rows, t starting again at 0",
             {"quillmere-run --tsv run.BAS > run.tsv"}},
            {{"--save FILE"},
             "write the document after the last run; the extension chooses the format (.TAB, .BAS, else all "
             "values)",
             {"quillmere-run run.BAS --save run.ECO"},
             {{}, true, {}}},
            {{"--runs N"},
             "run N times in one go, at most " + std::to_string(MostRuns)
                 + "; the random sequence goes on from run to run",
             {"quillmere-run --runs 3 stochastic.BAS"}},
        },
        "0 done; 1 a file or run error, or output that cannot be written; 2 bad usage, a value the form refuses, a chart file, or Run disabled; 3 a "
        "run that stopped early with the results of the generations before.",
        {{}, true, {"BAS", "ECO", "TAB"}},
    };
    // The form's options are appended after the program's own and before --help and --version,
    // which keeps those two at the end of the list.
    for (CommandHelp::THelpOption &option : FormChangeOptions(page.program))
        page.options.push_back(std::move(option));
    page.options.push_back({{"--help"}, "show this help", {}});
    page.options.push_back({{"--version"}, "show the version", {}});
    return page;
}

std::string UsageText()
{
    return FormatUsage(RunHelpPage());
}

std::string HelpText()
{
    return FormatHelp(RunHelpPage());
}

} // namespace Batch
