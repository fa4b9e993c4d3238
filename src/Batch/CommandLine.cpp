// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Ecoform/form/QuotedText.h"
#include "OptionReaders.h"

namespace Batch {

namespace {

using Ecoform::QuotedText;

// --precise or --tsv.
auto OutputInto(TOutputForm output)
{
    // The returned reader holds output by value because it is stored in a table row and runs long
    // after OutputInto has returned.
    return [output](TRunRequest &request, const TOptionValue &) -> TOptionRefusal {
        // Report is the starting value and stands for no choice made yet, so the first of the two
        // options passes. Repeating the same one is accepted too: --precise --precise passes,
        // while --precise --tsv finds Precise where it wants Table and is refused.
        if (request.output != TOutputForm::Report && request.output != output)
            return "--precise and --tsv print different tables: give one of them";
        request.output = output;
        return std::nullopt;
    };
}

} // namespace

// ParseCommandLine reads options through this table and RunHelpPage takes its help from it, so a
// row added here is both parsed and documented. The order of the rows is the order of the help.
const TOptionTable<TRunRequest> &RunOptions()
{
    // Built on the first call and then kept until the program ends, so the returned reference, and
    // the option names Read hands out as views, stay valid.
    static const TOptionTable<TRunRequest> table = [] {
        std::vector<TOptionRow<TRunRequest>> rows{
            {{{"--precise"},
              "print every stored value of every generation instead of the report (\"%.17Lg\"), then Converged "
              "and the three harmonic means",
              {"quillmere-run --precise run.BAS"}},
             {},
             OutputInto(TOutputForm::Precise)},
            {{{"--tsv"},
              "print the results as a table for other programs instead of the report: the settings and the "
              "summary as lines that start with #, then a header (t F Theta Alpha Fis Fit Fst NeI Net Nea) and "
              "one row per generation, TAB between columns, each value as the shortest text that reads back "
              "exactly, Inf for an infinite size; further runs add their rows, t starting again at 0",
              {"quillmere-run --tsv run.BAS > run.tsv"}},
             {},
             OutputInto(TOutputForm::Table)},
            {{{"--save FILE"},
              "write the document after the last run; the extension chooses the format (.TAB, .BAS, else all "
              "values)",
              {"quillmere-run run.BAS --save run.ECO"},
              {{}, true, {}}},
             "a FILE",
             [](TRunRequest &request, const TOptionValue &value) -> TOptionRefusal {
                 // A separate value may be missing altogether, which OptionValue reports, but
                 // "--save=" arrives here as an empty text and has to be refused by the reader.
                 if (value.text.empty())
                     return std::string(value.option) + " needs " + std::string(value.needs);
                 // A second --save overwrites the name here and still fails: the row's last member
                 // points at saveFile, so Read has noted the earlier name and returns a usage
                 // error once this reader is done.
                 request.saveFile = value.text;
                 return std::nullopt;
             },
             EveryKind,
             std::nullopt,
             &TRunRequest::saveFile},
            {{{"--runs N"},
              "run N times in one go, at most " + std::to_string(MostRuns)
                  + "; the random sequence goes on from run to run",
              {"quillmere-run --runs 3 stochastic.BAS"}},
             WholeNumberRange(1, MostRuns),
             WholeNumberInto(&TRunRequest::runs, 1, MostRuns)},
        };
        // The loop keeps the returned vector alive until it ends, so its rows can be moved out
        // instead of copied.
        for (auto &row : FormChangeRows<TRunRequest>(std::string(RunProgram), EveryKind))
            rows.push_back(std::move(row));
        for (auto &row : InformationRows<TRunRequest>())
            rows.push_back(std::move(row));
        return TOptionTable<TRunRequest>(std::move(rows));
    }();
    return table;
}

// Reads from left to right and stops at the first error or request for information, so "--runs 0
// --help" gives the usage error and "--help --runs 0" gives the help.
TParsedCommandLine ParseCommandLine(const std::vector<std::string> &arguments)
{
    TRunRequest request;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // "-" alone counts as a FILE, and so does whatever follows "--", even if it starts with
        // "-".
        if (optionsEnded || !LooksLikeOption(argument)) {
            if (request.file)
                return TUsageError{"more than one FILE: " + QuotedText(*request.file) + " and " + QuotedText(argument)};
            request.file = argument;
            continue;
        }
        // Must be tested before the table is asked, which has no such row and would call it an
        // unknown option. Only the first "--" is a marker: in "-- --" the second one is the FILE.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Read passes over the rows of --help and --version, so they have to be recognised before
        // it is called.
        if (const auto information = RunOptions().InformationOf(argument))
            return *information;
        std::string_view typed;
        // Read moves i on to a value given as its own argument, and the loop then steps past it:
        // for --runs 3 run.BAS, i goes from 0 to 1 here and the loop goes on at 2 with run.BAS.
        if (auto error = RunOptions().Read(arguments, i, request, typed))
            return *error;
    }
    // With no arguments this is a valid request: no FILE, no changes, one run and the report.
    return request;
}

CommandHelp::THelpPage RunHelpPage()
{
    return {
        std::string(RunProgram),
        "run one breeding-group document without a window",
        {"[--precise | --tsv] [--save FILE] [--runs N] [--set NAME=VALUE]... [--check BOX]... [--clear BOX]... "
         "[[--] FILE]",
         "--help | --version"},
        {"Runs one breeding-group document as the desktop program's window would: a new window with the default "
         "parameters, then FILE if one is given (.BAS, .ECO or .TAB; a .TAB table is shown, not run), then the "
         "options in the order given, then one run. Prints the results report and the three summary lines.",
         "An option's value may also be joined to it with '=' (--runs=3); a value that starts with - must be, "
         "and a FILE that starts with - follows --."},
        RunOptions().Help(),
        "0 done; 1 a file or run error, or output that cannot be written; 2 bad usage, a value the form refuses, a "
        "chart file, or Run disabled; 3 a run that stopped early with the results of the generations before.",
        {{}, true, {"BAS", "ECO", "TAB"}},
    };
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
