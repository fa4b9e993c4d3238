#include "DocumentOptions.h"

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

std::string FormChangeHelp(std::string_view program)
{
    const std::string example = "                       " + std::string(program);
    return "  --set NAME=VALUE   type VALUE into an edit and leave it; NAME is an edit\n"
           "                     (GroupSize, Females, Males, ProgenyNumber,\n"
           "                     ProgenyVariance, MaleProgeny, MaleProgenyVariance,\n"
           "                     FemaleMates, FemaleMatesVariance, MaleDispersal,\n"
           "                     FemaleDispersal, CyclePeriod, CycleScale,\n"
           "                     StochasticVariance, CorrelationValue, GenerationTime)\n"
           "                     or a symbol (s n m k vk p vp b vb dm df)\n"
           + example + " --set n=3 --set df=0.1\n"
           + "  --check BOX        check a box, as a click would (CyclesCheckBox,\n"
           "  --clear BOX        StochasticCheckBox, CorrelatedCheckButton, CycleNCheck,\n"
           "                     CycleMCheck, CyclePCheck, CycleBCheck, CycleDMCheck,\n"
           "                     CycleDFCheck, StochasticNCheck, StochasticMCheck,\n"
           "                     StochasticPCheck, StochasticBCheck, StochasticDMCheck,\n"
           "                     StochasticDFCheck)\n"
           + example + " --check CyclesCheckBox --check CycleNCheck\n"
           "                         --set CycleScale=0.2 --set GenerationTime=100\n";
}

} // namespace Batch
