// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentOptions.h"

#include <string>
#include <string_view>

#include "Ecoform/form/QuotedText.h"

namespace Batch {

// Turns the command-line arguments that change a document's form into TFormChange values, and
// builds the help for them. ParseFormChange asks OptionValue for the value of --set, --check or
// --clear, then looks the name up in the form's own tables, so a name the form lacks becomes a
// TUsageError. OptionValue relies on this function to tell a value from a forgotten one. The index
// `at` is shared with the caller and moves only when a value is taken from the next argument.
// FormChangeOptions lists its names from those same control tables.
bool LooksLikeOption(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

// Three outcomes: nullopt lets the caller try another option, a string is the value, and a
// TUsageError ends the parse. `at` must be a valid index on entry.
std::optional<std::variant<std::string, TUsageError>> OptionValue(const std::vector<std::string> &arguments,
                                                                  std::size_t &at, std::string_view name,
                                                                  std::string_view what)
{
    const std::string_view argument = arguments[at];
    if (argument.substr(0, name.size()) != name)
        return std::nullopt;
    // Text after the name belongs to this option only if it starts with '='. With name
    // "--summary", the argument "--summary-out" has '-' at that place and is left for another
    // call.
    if (argument.size() > name.size()) {
        if (argument[name.size()] != '=')
            return std::nullopt;
        // A joined value may be empty ("--out=" gives "") or start with '-'; judging it is left to
        // the caller.
        return std::string(argument.substr(name.size() + 1));
    }
    const std::string needs = std::string(name) + " needs " + std::string(what);
    if (at + 1 >= arguments.size())
        return TUsageError{needs};
    const std::string &next = arguments[at + 1];
    if (LooksLikeOption(next))
        return TUsageError{needs + ", not the option " + Ecoform::QuotedText(next) + " (" + std::string(name)
                           + "=VALUE takes a value that starts with -)"};
    // Leaves `at` on the value, so a caller's loop that adds 1 goes on to the argument after it.
    return arguments[++at];
}

std::optional<std::variant<TFormChange, TUsageError>> ParseFormChange(const std::vector<std::string> &arguments,
                                                                      std::size_t &at)
{
    if (auto value = OptionValue(arguments, at, "--set", "NAME=VALUE")) {
        if (const auto *error = std::get_if<TUsageError>(&*value))
            return *error;
        const std::string &assignment = std::get<std::string>(*value);
        // The first '=' splits name from text, so "n=3" gives "n" and "3", and any later '=' stays
        // in the text. The text may be empty and is not checked here.
        const auto equals = assignment.find('=');
        if (equals == std::string::npos)
            return TUsageError{"--set needs NAME=VALUE, not " + Ecoform::QuotedText(assignment)};
        const auto edit = Ecoform::EditNamedOrSymbol(std::string_view(assignment).substr(0, equals));
        if (!edit)
            return TUsageError{"no edit is named " + Ecoform::QuotedText(assignment.substr(0, equals))};
        return TFormChange{TSetEdit{*edit, assignment.substr(equals + 1)}};
    }
    for (const std::string_view option : {"--check", "--clear"}) {
        auto value = OptionValue(arguments, at, option, "the name of a check box");
        // nullopt only means that the argument is not this option, so the other one still has its
        // turn.
        if (!value)
            continue;
        if (const auto *error = std::get_if<TUsageError>(&*value))
            return *error;
        const std::string &name = std::get<std::string>(*value);
        const auto check = Ecoform::CheckNamed(name);
        if (!check)
            return TUsageError{std::string(option) + " needs the name of a check box, not " + Ecoform::QuotedText(name)};
        return TFormChange{TSetCheck{*check, option == "--check"}};
    }
    return std::nullopt;
}

namespace {

// The edits' names, then the symbols of those that have one.
std::vector<std::string> EditNamesAndSymbols()
{
    std::vector<std::string> names;
    for (int edit = 0; edit < Ecoform::EditCount; ++edit)
        names.emplace_back(Ecoform::ControlName(static_cast<Ecoform::TEdit>(edit)));
    // The symbols must follow all the names: FormChangeOptions splits this list at index
    // EditCount.
    for (int edit = 0; edit < Ecoform::EditCount; ++edit)
        if (const std::string_view symbol = Ecoform::EditSymbol(static_cast<Ecoform::TEdit>(edit)); !symbol.empty())
            names.emplace_back(symbol);
    return names;
}

std::vector<std::string> BoxNames()
{
    std::vector<std::string> names;
    for (int check = 0; check < Ecoform::CheckCount; ++check)
        names.emplace_back(Ecoform::ControlName(static_cast<Ecoform::TCheck>(check)));
    return names;
}

// Joins words[from] up to, but not including, words[to]; the separator goes only between words,
// and an empty range gives "".
std::string Joined(const std::vector<std::string> &words, std::size_t from, std::size_t to, std::string_view separator)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += (i == from ? "" : std::string(separator)) + words[i];
    return text;
}

} // namespace

// Indexes 0 to EditCount - 1 of `edits` are listed as names and the rest as symbols, but both go
// into `assignments` with "=" added, since --set takes either.
std::vector<CommandHelp::THelpOption> FormChangeOptions(std::string_view commandLine)
{
    const std::vector<std::string> edits = EditNamesAndSymbols();
    const std::vector<std::string> boxes = BoxNames();
    std::vector<std::string> assignments;
    for (const std::string &edit : edits)
        assignments.push_back(edit + "=");
    const std::string name(commandLine);
    return {
        {{"--set NAME=VALUE"},
         "type VALUE into an edit and leave it; NAME is an edit (" + Joined(edits, 0, Ecoform::EditCount, ", ")
             + ") or a symbol (" + Joined(edits, Ecoform::EditCount, edits.size(), " ") + ")",
         {name + " --set n=3 --set df=0.1"},
         {assignments}},
        {{"--check BOX", "--clear BOX"},
         "check a box, or clear it, as a click would (" + Joined(boxes, 0, boxes.size(), ", ") + ")",
         {name + " --check CyclesCheckBox --check CycleNCheck --set CycleScale=0.2 --set GenerationTime=100"},
         {boxes}},
    };
}

} // namespace Batch
