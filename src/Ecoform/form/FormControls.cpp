// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/form/FormControls.h"

namespace Ecoform {

namespace {

// The position in each table is the numeric value of the enumerator, so EditNames, EditSymbols and
// EditWords must all keep the order of TEdit: index 2 is "Males", "m" and "Number of Males per
// Group". The compiler rejects too many entries, but a missing one leaves an empty text at the end
// and shifts whatever follows the gap.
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

// CheckNames, CheckSymbols and CheckWords run in parallel in the order of TCheck: three modes,
// then six cycle boxes, then six stochastic ones. Index 3 is "CycleNCheck" and "cycle_n", index 9
// "StochasticNCheck" and "stochastic_n"; both show the label "n", so a label alone does not
// identify a box.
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

// What the form shows of each edit: the label beside it and its hint.
constexpr std::array<TControlWords, EditCount> EditWords = {{
    {"s", "Number of Groups"},
    {"n", "Number of Females per Group"},
    {"m", "Number of Males per Group"},
    {"k", "Average Number of Progeny per Female"},
    {"var(k)", "Variance in Number of Progeny per Female"},
    {"p", "Average Number of Progeny for each Mating of a Male"},
    {"var(p)", "Variance in the Number of Progeny for each Mating of a Male"},
    {"b", "Average Number of Mates per Male"},
    {"var(b)", "Variance in Number of Mates per Male"},
    {"dm", "Male Dispersal Rate"},
    {"df", "Female Dispersal Rate"},
    {"Period", "Number of Generations for Complete Cycle"},
    {"Scale", "Magnitude of Cycles as a Proportion of the Mean"},
    {"Variance", "Variance As a Function of the Mean"},
    {"Corr.", "Degree of Cross-Generation Correlation"},
    {"Time", "Number of Generations to Calculate Estimates"},
}};

// What the form shows of each box: its caption and its hint.
constexpr std::array<TControlWords, CheckCount> CheckWords = {{
    {"Cyclic", "Incorporate Cyclic Population Dynamics"},
    {"Stochastic", "Incorporate Stochastic Population Dynamics"},
    {"Corr.", "Make Parameters Correlated across Time"},
    {"n", "Cycle Number of Females"},
    {"m", "Cycle Number of Males"},
    {"p", "Cycle Number of Progeny per Male Mating"},
    {"b", "Cycle Number of Mate per Male"},
    {"dm", "Cycle Male dispersal Rate as a function of Male Population Size"},
    {"df", "Cycle Female Dispersal as a Function of Female Population Size"},
    {"n", "Vary Number of Females"},
    {"m", "Vary Number of Males"},
    {"p", "Vary Number of Progeny per Male Mating"},
    {"b", ""},
    {"dm", "Vary Male Dispersal Rate"},
    {"df", "Vary Female Dispersal Rate"},
}};

// "CorrelationValue" and "GenerationTime" are also in EditNames, at other positions, so a TShown
// value must not be used as a TEdit or the reverse.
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

// The size is written out here and in SummaryNames, so a further enumerator needs both a new entry
// and a larger number.
constexpr std::array<std::string_view, 3> PhiPanelNames = {"phimPanel", "phifPanel", "phiwPanel"};
constexpr std::array<std::string_view, 3> SummaryNames = {"NeIharm", "Netharm", "Neaharm"};

// Finds name by comparing it with each entry, case included, and turns the position back into the
// enumerator, the reverse of ControlName. Control cannot be deduced from the arguments, so the
// caller states it and must pair it with the table in that enum's order.
template <typename Control, std::size_t N>
std::optional<Control> Named(const std::array<std::string_view, N> &names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<Control>(i);
    return std::nullopt;
}

} // namespace

// These lookups index without a bounds check: the argument must be a real enumerator, not a number
// cast from outside.
std::string_view ControlName(TEdit edit) { return EditNames[static_cast<int>(edit)]; }
std::string_view ControlName(TCheck check) { return CheckNames[static_cast<int>(check)]; }
std::string_view ControlName(TShown shown) { return ShownNames[static_cast<int>(shown)]; }
std::string_view ControlName(TCommand command) { return CommandNames[static_cast<int>(command)]; }
std::string_view ControlName(TPhiPanel panel) { return PhiPanelNames[static_cast<int>(panel)]; }
std::string_view ControlName(TSummary summary) { return SummaryNames[static_cast<int>(summary)]; }

std::optional<TEdit> EditNamed(std::string_view name) { return Named<TEdit>(EditNames, name); }
std::optional<TCheck> CheckNamed(std::string_view name) { return Named<TCheck>(CheckNames, name); }

// Empty for the five edits from CyclePeriod to GenerationTime, so a caller that needs a text for
// these has to use ControlName.
std::string_view EditSymbol(TEdit edit) { return EditSymbols[static_cast<int>(edit)]; }
std::string_view CheckSymbol(TCheck check) { return CheckSymbols[static_cast<int>(check)]; }

// Accepts either spelling: "cycle_m" and "CycleMCheck" both give index 4. The two tables share no
// entry, so the order of the searches does not affect the result.
std::optional<TCheck> CheckNamedOrSymbol(std::string_view name)
{
    if (const auto check = Named<TCheck>(CheckSymbols, name))
        return check;
    return CheckNamed(name);
}

std::optional<TEdit> EditNamedOrSymbol(std::string_view name)
{
    // An empty name would match the first blank entry of EditSymbols, at index 11, and wrongly
    // select CyclePeriod. CheckSymbols has no blank entries, so CheckNamedOrSymbol needs no such
    // test.
    if (name.empty())
        return std::nullopt;
    // "vk" is found here at index 4, ProgenyVariance; an edit without a symbol is reached only by
    // its full name below.
    if (const auto edit = Named<TEdit>(EditSymbols, name))
        return edit;
    return EditNamed(name);
}

TControlWords WordsOf(TEdit edit) { return EditWords[static_cast<std::size_t>(edit)]; }

TControlWords WordsOf(TCheck check) { return CheckWords[static_cast<std::size_t>(check)]; }

// Puts the hint first and the label in brackets, which gives "Number of Groups (s)" for the first
// edit.
std::string CaptionOf(TControlWords words)
{
    // Of the entries above only StochasticBCheck has no hint; its caption is then just "b" rather
    // than " (b)".
    if (words.hint.empty())
        return std::string(words.label);
    return std::string(words.hint) + " (" + std::string(words.label) + ")";
}

} // namespace Ecoform
