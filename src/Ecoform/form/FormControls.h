// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Ecoform {

// The sixteen parameter edits, in the order of the form.
enum class TEdit {
    GroupSize, Females, Males, ProgenyNumber, ProgenyVariance, MaleProgeny, MaleProgenyVariance,
    FemaleMates, FemaleMatesVariance, MaleDispersal, FemaleDispersal,
    CyclePeriod, CycleScale, StochasticVariance, CorrelationValue, GenerationTime,
};
constexpr int EditCount = 16;

// The texts of the sixteen edits, indexed by TEdit.
using TEditTexts = std::array<std::string, EditCount>;

inline const std::string &TextOf(const TEditTexts &texts, TEdit edit)
{
    return texts[static_cast<int>(edit)];
}

// The fifteen check boxes, in the order Reset clears them.
enum class TCheck {
    CyclesCheckBox, StochasticCheckBox, CorrelatedCheckButton,
    CycleNCheck, CycleMCheck, CyclePCheck, CycleBCheck, CycleDMCheck, CycleDFCheck,
    StochasticNCheck, StochasticMCheck, StochasticPCheck, StochasticBCheck, StochasticDMCheck,
    StochasticDFCheck,
};
constexpr int CheckCount = 15;

// Controls that the document shows and hides.
enum class TShown {
    CyclePanel, StochasticPanel, CorrelationValue, TimeCaption, GenerationTime,
    OutputPanel, DataOutput, MeansPanel,
};
constexpr int ShownCount = 8;

// Every command of the document window, whose availability the document
// decides. A tool button shows its menu item's command; File New, Open,
// Close and Exit are the frame's.
enum class TCommand {
    FileSaveItem, FileSaveAsItem, Print1, PrintPreview1, PrintSetup1,
    CutItem, CopyItem, PasteItem, SelectAll1, Font1,
    GeneCorrelations1, FixationIndices1, EffectiveSizes1, Chart1, ChartBtn,
    BitBtn1, BitBtn2, BitBtn3,
};
constexpr int CommandCount = 18;

enum class TPhiPanel { phimPanel, phifPanel, phiwPanel };
enum class TSummary { NeIharm, Netharm, Neaharm };

// The control's objectName, which is its name in the form.
std::string_view ControlName(TEdit edit);
std::string_view ControlName(TCheck check);
std::string_view ControlName(TShown shown);
std::string_view ControlName(TCommand command);
std::string_view ControlName(TPhiPanel panel);
std::string_view ControlName(TSummary summary);

std::optional<TEdit> EditNamed(std::string_view name);
std::optional<TCheck> CheckNamed(std::string_view name);

// What the form shows of a control: the label beside an edit (or a box's
// caption) and the hint that says what it is.
struct TControlWords {
    std::string_view label;
    std::string_view hint;
};
TControlWords WordsOf(TEdit edit);
TControlWords WordsOf(TCheck check);
// "Number of Groups (s)": the hint and the label, for a list of settings.
std::string CaptionOf(TControlWords words);

// The symbol of one of the eleven base values (s n m k vk p vp b vb dm df),
// empty for the other edits.
std::string_view EditSymbol(TEdit edit);
// An edit by its name or its symbol.
std::optional<TEdit> EditNamedOrSymbol(std::string_view name);

// The symbol of a box: "cycles", "stochastic", "correlated", then the mode
// and the parameter it varies, "cycle_n" .. "stochastic_df".
std::string_view CheckSymbol(TCheck check);
// A box by its name or its symbol.
std::optional<TCheck> CheckNamedOrSymbol(std::string_view name);

} // namespace Ecoform
