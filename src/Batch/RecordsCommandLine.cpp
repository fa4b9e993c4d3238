// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsCommandLine.h"

#include <charconv>
#include <cstdint>

#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/form/QuotedText.h"
#include "Records/EstimatesTable.h"
#include "OptionReaders.h"

namespace Batch {

namespace {

using Ecoform::QuotedText;

// Turns the arguments of the records program into a checked command, and describes the same
// options for its help. One table, built once, serves both: each option's row joins its help text
// to the code that stores its value in a TRecordsCommand. The parser walks the arguments from left
// to right, gives options to the table and collects the rest as operands, which it judges only
// after the last argument. The outcome is a command, a request for information or a usage error.
constexpr std::string_view Program = Records::RecordsProgram;

// The seed takes every 64-bit value, more than a long long holds.
TOptionRefusal ReadSeed(TRecordsCommand &command, const TOptionValue &value)
{
    std::uint64_t seed = 0;
    const char *end = value.text.data() + value.text.size();
    const auto [stop, error] = std::from_chars(value.text.data(), end, seed);
    // The whole text must be one number: from_chars stops at the x of "12x", so stop is not end,
    // and 18446744073709551616 comes back as out of range. A minus sign is no part of an unsigned
    // number and is refused too.
    if (error != std::errc() || stop != end || value.text.empty())
        return value.Refused();
    command.request.seed = seed;
    return std::nullopt;
}

} // namespace

const TOptionTable<TRecordsCommand> &RecordsOptions()
{
    // Built on the first call and shared by later ones, so callers may hold the reference without
    // copying the table.
    static const TOptionTable<TRecordsCommand> table = [] {
        using TRow = TOptionRow<TRecordsCommand>;
        // A std::string, since a string_view can't be joined to a literal with +; each example
        // below adds its own option to it.
        const std::string estimate = std::string(Program) + " estimate breeders.csv offspring.csv";
        std::vector<TRow> rows{
            {{{"--season S"},
              "use season S only (as the files name it); repeat it for several; every season by default",
              {estimate + " --season 2021 --season 2022"}},
             "a season",
             [](TRecordsCommand &command, const TOptionValue &value) -> TOptionRefusal {
                 // Only an empty name is refused at this point. Whether the season occurs in the
                 // files can't be known before they are read.
                 if (value.text.empty())
                     return value.Refused();
                 // Each use adds an entry: --season 2021 --season 2022 leaves both, in that order,
                 // and a season given twice is kept twice.
                 command.request.seasons.push_back(value.text);
                 return std::nullopt;
             }},
            {{{"--bootstrap B"},
              "draw B resamples for the standard errors (default " + std::to_string(Records::DefaultResamples)
                  + "; 0 gives none)",
              {estimate + " --bootstrap 10000"}},
             WholeNumberRange(0, Records::MostResamples),
             [](TRecordsCommand &command, const TOptionValue &value) -> TOptionRefusal {
                 // The limits are the ones the row above states, so the help and the check change
                 // together. 0 is a valid count, which is why the test below asks whether there is
                 // a number and not whether it is nonzero. The cast to int relies on MostResamples
                 // fitting one.
                 const auto count = WholeNumber(value.text, 0, Records::MostResamples);
                 if (!count)
                     return value.Refused();
                 command.request.resamples = static_cast<int>(*count);
                 return std::nullopt;
             }},
            {{{"--seed X"},
              "start the bootstrap's random source from X (default " + std::to_string(Records::DefaultSeed)
                  + "); the same seed gives the same resamples",
              {estimate + " --seed 20240601"}},
             "a whole number from 0 to 18446744073709551615",
             ReadSeed},
            {{{"--skip-bad-rows"},
              "leave out the rows that break a rule, say how many, and estimate from the rest; without it a bad "
              "row stops the import and nothing is estimated",
              {estimate + " --skip-bad-rows"}},
             {},
             [](TRecordsCommand &command, const TOptionValue &) -> TOptionRefusal {
                 command.request.skipBadRows = true;
                 return std::nullopt;
             }},
            OutputRow<TRecordsCommand>({{"--out FILE"},
                                        "write the table of estimates into FILE instead of standard output; it "
                                        "appears complete or not at all",
                                        {estimate + " --out estimates.tsv"},
                                        {{}, true, {}}},
                                       &TRecordsCommand::out),
            {{{"--save DOC.BAS"},
              "run the estimates over all seasons as the form took them and write them as a base-values document, "
              "for the desktop program, quillmere-run and quillmere-study; not written when the form refuses one "
              "of them",
              {estimate + " --save field.BAS"},
              {{}, true, {"BAS"}}},
             "a FILE ending in .BAS",
             [](TRecordsCommand &command, const TOptionValue &value) -> TOptionRefusal {
                 if (value.text.empty())
                     return value.Refused();
                 // Settled while parsing, so a name of the wrong kind, such as field.txt, is
                 // refused before any record is read. The message is written out here because it
                 // has to say which endings are accepted.
                 if (Ecoform::KindOf(value.text) != Ecoform::DocumentKind::BaseValues)
                     return std::string(value.option)
                            + " writes a base-values document: its name ends in .BAS or .bas, not "
                            + QuotedText(value.text);
                 command.save = value.text;
                 return std::nullopt;
             },
             EveryKind,
             std::nullopt,
             &TRecordsCommand::save},
            OutputRow<TRecordsCommand>({{"--resamples FILE"},
                                        "also write every resample of the estimates over all seasons, one row per "
                                        "resample and parameter: resample, parameter, estimate, typed",
                                        {estimate + " --resamples resamples.tsv"},
                                        {{}, true, {}}},
                                       &TRecordsCommand::resamples),
        };
        for (TRow &row : InformationRows<TRecordsCommand>())
            rows.push_back(std::move(row));
        return TOptionTable<TRecordsCommand>(std::move(rows));
    }();
    return table;
}

// Stops at the first information option or refused option, whichever stands further left: --help
// ahead of a bad option gives the help, and behind it the usage error. Operands are checked last,
// so --help also works when the files are missing from the line.
TParsedRecordsCommandLine ParseRecordsCommandLine(const std::vector<std::string> &arguments)
{
    TRecordsCommand command;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // After the first "--" everything is an operand, even another "--". That is how a file
        // whose name begins with a dash can be given: estimate -- -b.csv o.csv yields three
        // operands.
        if (optionsEnded || !LooksLikeOption(argument)) {
            operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Information ends the parsing at once, and whatever was stored in the command so far is
        // dropped.
        if (const auto information = RecordsOptions().InformationOf(argument))
            return *information;
        std::string_view typed;
        // Read gets the whole list and the index because a value may stand in the argument after
        // its option, as in --season 2021.
        if (auto error = RecordsOptions().Read(arguments, i, command, typed))
            return *error;
    }
    // Must come first, as the tests below look at operands[0].
    if (operands.empty())
        return TUsageError{"no command: estimate BREEDERS OFFSPRING"};
    if (operands[0] != "estimate")
        return TUsageError{"unknown command " + QuotedText(operands[0]) + ": estimate BREEDERS OFFSPRING"};
    // The command word counts as an operand, so two files make three. The message leaves it out:
    // "estimate a.csv" has two operands and is told "not 1". The size is at least 1 here, so the
    // subtraction can't wrap.
    if (operands.size() != 3)
        return TUsageError{"estimate takes two files, BREEDERS and OFFSPRING, not "
                           + std::to_string(operands.size() - 1)};
    // Position alone decides which file is which; two files given in the wrong order pass this
    // parser.
    command.request.breeders = operands[1];
    command.request.offspring = operands[2];
    return command;
}

// The option list comes from RecordsOptions(), so a new row shows up in the help by itself. The
// usage line, the description and the exit statuses are typed by hand: a new option must also be
// added to the usage line, and a changed status in RunRecords must be changed here too.
CommandHelp::THelpPage RecordsHelpPage()
{
    const std::string program(Program);
    CommandHelp::THelpPage page{
        program,
        "estimate a breeding-group parameter set, with standard errors, from field records",
        {"estimate BREEDERS OFFSPRING [--season S]... [--bootstrap B] [--seed X] [--skip-bad-rows] [--out FILE] "
         "[--save DOC.BAS] [--resamples FILE]",
         "--help | --version"},
        {"Reads a census of breeders (BREEDERS: columns season, group, id, sex as F or M, and natal_group, blank "
         "or NA when unknown) and the offspring counted (OFFSPRING: columns season, mother, and id and father, "
         "blank or NA when unknown), both CSV or TSV with a header row naming the columns in any order, # lines ignored. "
         "What counts as an offspring (born, weaned, recruited) is yours to choose, and it sets what k means.",
         "Estimates each season's s (groups with at least one female and one male: the breeding groups), n and m "
         "(females and males per breeding group), k and vk (offspring per female of those groups, 0 for none), "
         "p and vp (offspring per mating, a mating being a mother and a father with offspring together), b and "
         "vb (mates per male, 0 for none), and dm and df (the share of males and of females born in another "
         "group, among those whose natal group is known). Variances have the divisor N - 1, as R's var. "
         "Offspring of unknown fathers count for k but are left out of p and b, and their share is said.",
         "The estimate over all seasons is the mean of the seasons' estimates. Standard errors come from a "
         "bootstrap that draws groups with replacement within each season and, with several seasons, the "
         "seasons too. The estimates over all seasons are typed into a new window's form on its 0.001 grid and "
         "checked as the form checks them: the form's message for a value it refuses, and whether Run would be "
         "enabled, with the phi values.",
         "The output is a table for other programs: # lines naming both files with their SHA-256, the seasons, "
         "the bootstrap and the form, then the columns parameter, season (or all), estimate, se, n_obs, typed "
         "and note, TAB between columns, numbers as the shortest text that reads back exactly, NA where there "
         "is none. A row that breaks a rule (an unknown parent, a mother who is male, a father in no group that "
         "season, an id twice in a season, a missing column) is named with its file and line, and nothing is "
         "estimated unless --skip-bad-rows is given."},
        RecordsOptions().Help(),
        "0 done; 1 a file that cannot be read or written, or bad rows (nothing estimated); 2 bad usage, or "
        "--save of estimates the form refuses (the table is written, the document not).",
        {{}, true, {"csv", "tsv", "txt"}},
        {{{"estimate BREEDERS OFFSPRING"},
          "estimate the parameter set from the two files",
          {program + " estimate breeders.csv offspring.csv --save field.BAS"},
          {{}, true, {"csv", "tsv", "txt"}}}},
    };
    return page;
}

} // namespace Batch
