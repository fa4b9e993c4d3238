// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/form/FormControls.h"

namespace Ecoform {

namespace {

constexpr std::array<std::string_view, EditCount> EditNames = {
    "GroupSize", "Females", "Males", "ProgenyNumber", "ProgenyVariance", "MaleProgeny",
    "MaleProgenyVariance", "FemaleMates", "FemaleMatesVariance", "MaleDispersal", "FemaleDispersal",
    "CyclePeriod", "CycleScale", "StochasticVariance", "CorrelationValue", "GenerationTime",
};

// The base values' symbols in the form's order; the cycle and stochastic
// edits and GenerationTime have none.
constexpr std::array<std::string_view, EditCount> EditSymbols = {
    "s", "n", "m", "k", "vk", "p", "vp", "b", "vb", "dm", "df", "", "", "", "", "",
};

constexpr std::array<std::string_view, CheckCount> CheckNames = {
    "CyclesCheckBox", "StochasticCheckBox", "CorrelatedCheckButton",
    "CycleNCheck", "CycleMCheck", "CyclePCheck", "CycleBCheck", "CycleDMCheck", "CycleDFCheck",
    "StochasticNCheck", "StochasticMCheck", "StochasticPCheck", "StochasticBCheck",
    "StochasticDMCheck", "StochasticDFCheck",
};

// The boxes' names for a language whose arguments are words: the mode,
// then the parameter it varies.
constexpr std::array<std::string_view, CheckCount> CheckSymbols = {
    "cycles", "stochastic", "correlated",
    "cycle_n", "cycle_m", "cycle_p", "cycle_b", "cycle_dm", "cycle_df",
    "stochastic_n", "stochastic_m", "stochastic_p", "stochastic_b", "stochastic_dm", "stochastic_df",
};

constexpr std::array<std::string_view, ShownCount> ShownNames = {
    "CyclePanel", "StochasticPanel", "CorrelationValue", "TimeCaption", "GenerationTime",
    "OutputPanel", "DataOutput", "MeansPanel",
};

constexpr std::array<std::string_view, CommandCount> CommandNames = {
    "FileSaveItem", "FileSaveAsItem", "Print1", "PrintPreview1", "PrintSetup1",
    "CutItem", "CopyItem", "PasteItem", "SelectAll1", "Font1",
    "GeneCorrelations1", "FixationIndices1", "EffectiveSizes1", "Chart1", "ChartBtn",
    "BitBtn1", "BitBtn2", "BitBtn3",
};

constexpr std::array<std::string_view, 3> PhiPanelNames = {"phimPanel", "phifPanel", "phiwPanel"};
constexpr std::array<std::string_view, 3> SummaryNames = {"NeIharm", "Netharm", "Neaharm"};

template <typename Control, std::size_t N>
std::optional<Control> Named(const std::array<std::string_view, N> &names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<Control>(i);
    return std::nullopt;
}

} // namespace

std::string_view ControlName(TEdit edit) { return EditNames[static_cast<int>(edit)]; }
std::string_view ControlName(TCheck check) { return CheckNames[static_cast<int>(check)]; }
std::string_view ControlName(TShown shown) { return ShownNames[static_cast<int>(shown)]; }
std::string_view ControlName(TCommand command) { return CommandNames[static_cast<int>(command)]; }
std::string_view ControlName(TPhiPanel panel) { return PhiPanelNames[static_cast<int>(panel)]; }
std::string_view ControlName(TSummary summary) { return SummaryNames[static_cast<int>(summary)]; }

std::optional<TEdit> EditNamed(std::string_view name) { return Named<TEdit>(EditNames, name); }
std::optional<TCheck> CheckNamed(std::string_view name) { return Named<TCheck>(CheckNames, name); }

std::string_view EditSymbol(TEdit edit) { return EditSymbols[static_cast<int>(edit)]; }
std::string_view CheckSymbol(TCheck check) { return CheckSymbols[static_cast<int>(check)]; }

std::optional<TCheck> CheckNamedOrSymbol(std::string_view name)
{
    if (const auto check = Named<TCheck>(CheckSymbols, name))
        return check;
    return CheckNamed(name);
}

std::optional<TEdit> EditNamedOrSymbol(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    if (const auto edit = Named<TEdit>(EditSymbols, name))
        return edit;
    return EditNamed(name);
}

} // namespace Ecoform
