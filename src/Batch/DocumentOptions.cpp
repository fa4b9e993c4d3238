#include "DocumentOptions.h"

#include <string>
#include <string_view>

namespace Batch {

std::optional<std::variant<TFormChange, TUsageError>> ParseFormChange(const std::vector<std::string> &arguments,
                                                                      std::size_t &at)
{
    const std::string &argument = arguments[at];
    const auto value = [&]() -> std::optional<std::string> {
        if (at + 1 >= arguments.size())
            return std::nullopt;
        return arguments[++at];
    };

    if (argument == "--set") {
        const auto assignment = value();
        const auto equals = assignment ? assignment->find('=') : std::string::npos;
        if (equals == std::string::npos)
            return TUsageError{"--set needs NAME=VALUE"};
        const auto edit = Ecoform::EditNamedOrSymbol(std::string_view(*assignment).substr(0, equals));
        if (!edit)
            return TUsageError{"no edit is named " + assignment->substr(0, equals)};
        return TFormChange{TSetEdit{*edit, assignment->substr(equals + 1)}};
    }
    if (argument == "--check" || argument == "--clear") {
        const auto name = value();
        const auto check = name ? Ecoform::CheckNamed(*name) : std::nullopt;
        if (!check)
            return TUsageError{argument + " needs the name of a check box"};
        return TFormChange{TSetCheck{*check, argument == "--check"}};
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

std::string Joined(const std::vector<std::string> &words, std::size_t from, std::size_t to, std::string_view separator)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += (i == from ? "" : std::string(separator)) + words[i];
    return text;
}

} // namespace

std::vector<CommandHelp::THelpOption> FormChangeOptions(std::string_view program)
{
    const std::vector<std::string> edits = EditNamesAndSymbols();
    const std::vector<std::string> boxes = BoxNames();
    std::vector<std::string> assignments;
    for (const std::string &edit : edits)
        assignments.push_back(edit + "=");
    const std::string name(program);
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
