#include "CommandLine.h"

#include <charconv>

#include "CommandHelp/HelpPage.h"

namespace Batch {

namespace {

std::optional<int> PositiveCount(const std::string &text)
{
    int count = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || stop != end || count < 1)
        return std::nullopt;
    return count;
}

} // namespace

TParsedCommandLine ParseCommandLine(const std::vector<std::string> &arguments)
{
    TRunRequest request;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };

        if (!optionsEnded) {
            if (auto change = ParseFormChange(arguments, i)) {
                if (const auto *error = std::get_if<TUsageError>(&*change))
                    return *error;
                request.changes.push_back(std::get<TFormChange>(*change));
                continue;
            }
        }
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            if (request.file)
                return TUsageError{"more than one FILE: " + *request.file + " and " + argument};
            request.file = argument;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return TInformation::Help;
        } else if (argument == "--version") {
            return TInformation::Version;
        } else if (argument == "--precise") {
            request.precise = true;
        } else if (argument == "--save") {
            const auto name = value();
            if (!name || name->empty())
                return TUsageError{"--save needs a FILE"};
            request.saveFile = *name;
        } else if (argument == "--runs") {
            const auto text = value();
            const auto count = text ? PositiveCount(*text) : std::nullopt;
            if (!count)
                return TUsageError{"--runs needs a whole number of at least 1"};
            request.runs = *count;
        } else {
            return TUsageError{"unknown option " + argument};
        }
    }
    return request;
}

CommandHelp::THelpPage RunHelpPage()
{
    CommandHelp::THelpPage page{
        "quillmere-run",
        "run one breeding-group document without a window",
        {"[--precise] [--save FILE] [--runs N] [--set NAME=VALUE]... [--check BOX]... [--clear BOX]... [FILE]",
         "--help | --version"},
        {"Runs one breeding-group document as the desktop program's window would: a new window with the default "
         "parameters, then FILE if one is given (.BAS, .ECO or .TAB; a .TAB table is shown, not run), then the "
         "options in the order given, then one run. Prints the results report and the three summary lines."},
        {
            {{"--precise"},
             "print every stored value of every generation instead of the report (\"%.17Lg\"), then Converged "
             "and the three harmonic means",
             {"quillmere-run --precise run.BAS"}},
            {{"--save FILE"},
             "write the document after the last run; the extension chooses the format (.TAB, .BAS, else all "
             "values)",
             {"quillmere-run run.BAS --save run.ECO"},
             {{}, true, {}}},
            {{"--runs N"},
             "run N times in one go; the random sequence goes on from run to run",
             {"quillmere-run --runs 3 stochastic.BAS"}},
        },
        "0 done; 1 a file or run error; 2 bad usage, a value the form refuses, a chart file, or Run disabled; 3 a "
        "run that stopped early with the results of the generations before.",
        {{}, true, {"BAS", "ECO", "TAB"}},
    };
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
