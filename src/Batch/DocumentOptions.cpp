// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentOptions.h"

#include <string>
#include <string_view>

#include "Ecoform/form/QuotedText.h"
#include "Studies/StudyOptionNames.h"

namespace Batch {

// Turns the --set, --check and --clear options into form changes and writes their help from the
// form's own control names. EditChangeOf splits at the first "=", so "n=3=4" types "3=4" into n,
// and "n=" types an empty text; whether the text suits the edit is not judged here. The readers
// made by FormChangeRows call EditChangeOf and CheckChangeOf, and they return either the change or
// the refusal as a string. FormChangeOptions supplies the help for the same rows, in an order
// those readers depend on.
std::variant<TFormChange, std::string> EditChangeOf(const TOptionValue &value)
{
    const std::string &text = value.text;
    const auto equals = text.find('=');
    if (equals == std::string::npos)
        return value.Refused();
    const auto edit = Ecoform::EditNamedOrSymbol(std::string_view(text).substr(0, equals));
    if (!edit)
        return "no edit is named " + Ecoform::QuotedText(text.substr(0, equals));
    return TFormChange{TSetEdit{*edit, text.substr(equals + 1)}};
}

std::variant<TFormChange, std::string> CheckChangeOf(const TOptionValue &value)
{
    const auto check = Ecoform::CheckNamed(value.text);
    if (!check)
        return value.Refused();
    // The row's first form checks, its second clears.
    return TFormChange{TSetCheck{*check, value.form == 0}};
}

namespace {

// The edits' names, then the symbols of those that have one.
std::vector<std::string> EditNamesAndSymbols()
{
    // The first EditCount entries are names and the rest are symbols; FormChangeOptions splits the
    // list at that index, so the two loops must not be merged.
    std::vector<std::string> names;
    for (int edit = 0; edit < Ecoform::EditCount; ++edit)
        names.emplace_back(Ecoform::ControlName(static_cast<Ecoform::TEdit>(edit)));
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

// Joins words[from] up to but not including words[to], with the separator only between words. An
// empty range gives an empty text, and to must not exceed the number of words.
std::string Joined(const std::vector<std::string> &words, std::size_t from, std::size_t to, std::string_view separator)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += (i == from ? "" : std::string(separator)) + words[i];
    return text;
}

} // namespace

std::vector<CommandHelp::THelpOption> FormChangeOptions(std::string_view commandLine)
{
    const std::vector<std::string> edits = EditNamesAndSymbols();
    const std::vector<std::string> boxes = BoxNames();
    // Each entry keeps its "=", as in "n=", because a bare name is not a complete value for --set.
    std::vector<std::string> assignments;
    for (const std::string &edit : edits)
        assignments.push_back(edit + "=");
    const std::string name(commandLine);
    // Both orders here are relied on. FormChangeRows pairs the first entry with EditChangeOf and
    // the second with CheckChangeOf, and CheckChangeOf takes form 0 as checking, so swapping
    // --check and --clear would reverse what they do.
    return {
        {{OptionForm(Studies::OptionNames::Set, "NAME=VALUE")},
         "type VALUE into an edit and leave it; NAME is an edit (" + Joined(edits, 0, Ecoform::EditCount, ", ")
             + ") or a symbol (" + Joined(edits, Ecoform::EditCount, edits.size(), " ") + ")",
         {name + " --set n=3 --set df=0.1"},
         {assignments}},
        {{OptionForm(Studies::OptionNames::Check, "BOX"), OptionForm(Studies::OptionNames::Clear, "BOX")},
         "check a box, or clear it, as a click would (" + Joined(boxes, 0, boxes.size(), ", ") + ")",
         {name + " --check CyclesCheckBox --check CycleNCheck --set CycleScale=0.2 --set GenerationTime=100"},
         {boxes}},
    };
}

} // namespace Batch
