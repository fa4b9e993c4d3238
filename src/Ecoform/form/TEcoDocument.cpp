// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/form/TEcoDocument.h"

#include "Ecoform/form/Conversions.h"
#include "Ecoform/form/DefaultValues.h"
#include "Ecoform/form/EditRanges.h"
#include "GeneEng/GenerationLoop.h"
#include "Ecoform/report/NumberText.h"
#include "Ecoform/form/PhiFromEdits.h"
#include "Ecoform/report/ResultsReport.h"
#include "Ecoform/report/TableNumbers.h"
#include "Ecoform/report/UnusualSizes.h"

namespace Ecoform {

using GeneEng::FloatError;
using GeneEng::Real6;

namespace {

// Holds the state of one parameter form in arrays indexed by the form's enums, and drives the
// engine from it. A text typed by the user comes in through EnterText and waits for sValue1Change,
// which checks its range, recomputes the three phi values and from them decides whether Run is
// enabled. A run goes from EcoForm1OK through ReadyToRun to RunModel, which copies the form into
// the engine, runs the generations and hands over to ShowResults. The report text is built only
// when something reads the memo, so whatever reads or replaces the memo must first write or drop
// the pending report. GenerationsRun and GenerationLimit are shared with the other documents of
// the program and are set again at a transfer or a run.
template <typename Control> int Index(Control control) { return static_cast<int>(control); }

// The commands that only make sense with results, in the order the report enables them.
constexpr TCommand ResultCommands[] = {
    TCommand::GeneCorrelations1, TCommand::FixationIndices1, TCommand::EffectiveSizes1,
    TCommand::CutItem, TCommand::CopyItem, TCommand::PasteItem, TCommand::SelectAll1, TCommand::Font1,
    TCommand::ChartBtn, TCommand::FileSaveItem, TCommand::FileSaveAsItem, TCommand::Print1, TCommand::PrintPreview1,
};

constexpr TCheck CycleChecks[] = {TCheck::CycleNCheck, TCheck::CycleMCheck, TCheck::CyclePCheck,
                                  TCheck::CycleBCheck, TCheck::CycleDMCheck, TCheck::CycleDFCheck};
constexpr TCheck StochasticChecks[] = {TCheck::StochasticNCheck, TCheck::StochasticMCheck,
                                       TCheck::StochasticPCheck, TCheck::StochasticBCheck,
                                       TCheck::StochasticDMCheck, TCheck::StochasticDFCheck};

// The text GenerationTime returns to once neither variation mode is on.
constexpr const char *AllGenerations = "250";

// Both ends count as inside, so exactly 0 and exactly 1 leave Run enabled, while 1.0000000001 does
// not.
bool IsProbability(Real6 phi) { return 0 <= phi && phi <= 1; }

// In the order of TPhiPanel.
constexpr std::array<const char *, 3> PhiNames = {"phi(m)", "phi(f)", "phi(w)"};

// Keeps a check's own message boxes from starting another check.
class CheckUnderWay {
public:
    // The former value of the flag is not kept, so one of these may be made only while the flag is
    // false; sValue1Change tests that first. The destructor clears the flag on every way out,
    // early returns and exceptions included.
    explicit CheckUnderWay(bool &flag) : m_flag(flag) { m_flag = true; }
    ~CheckUnderWay() { m_flag = false; }
    CheckUnderWay(const CheckUnderWay &) = delete;
    CheckUnderWay &operator=(const CheckUnderWay &) = delete;

private:
    bool &m_flag;
};

} // namespace

TEcoDocument::TEcoDocument(TDocumentUser &user, TProgramState &program, TFileSystem &files)
    : m_user(user), m_program(program), m_files(files), m_engine(program.Random)
{
    // Everything starts enabled and the result commands are then taken away, so a command left out
    // of ResultCommands is available from the start. The edit texts are still empty here until
    // Ecofrom1OnCreate fills them.
    m_enabled.fill(true);
    SetResultCommands(false);
    // The results side stands empty in a new window; only a run or Reset hides it.
    for (TShown control : {TShown::OutputPanel, TShown::DataOutput, TShown::MeansPanel})
        m_shown[Index(control)] = true;
}

const std::string &TEcoDocument::Text(TEdit edit) const { return m_texts[Index(edit)]; }

void TEcoDocument::SetText(TEdit edit, std::string text)
{
    m_texts[Index(edit)] = std::move(text);
    m_outstanding[Index(edit)] = false;
}

// Marks the edit even when the new text equals the old one. No check runs here, so the phi values
// and Run still reflect the earlier texts until sValue1Change is called.
void TEcoDocument::EnterText(TEdit edit, std::string text)
{
    m_texts[Index(edit)] = std::move(text);
    m_outstanding[Index(edit)] = true;
}

bool TEcoDocument::CheckOutstanding(TEdit edit) const { return m_outstanding[Index(edit)]; }

bool TEcoDocument::Checked(TCheck check) const { return m_checked[Index(check)]; }

void TEcoDocument::SetChecked(TCheck check, bool checked)
{
    // Setting a box to the state it already has runs no handler. Code that needs a handler's
    // effects on an unchanged box must bring them about itself, as Ecofrom1OnCreate does for the
    // engine's switches.
    if (m_checked[Index(check)] == checked)
        return;
    // Stored before the handler runs, because the handlers read the new state back through
    // Checked. Clearing a mode box comes back here for its dependent boxes; the parameter boxes
    // have no handler, so the recursion ends with them.
    m_checked[Index(check)] = checked;
    switch (check) {
    case TCheck::CyclesCheckBox: CyclesCheckBox1Click(); break;
    case TCheck::StochasticCheckBox: StochasticCheckBox1Click(); break;
    case TCheck::CorrelatedCheckButton: CorrelatedRadioButtonClick(); break;
    default: break;
    }
}

bool TEcoDocument::Shown(TShown control) const { return m_shown[Index(control)]; }

bool TEcoDocument::Enabled(TCommand command) const { return m_enabled[Index(command)]; }

const std::string &TEcoDocument::PhiCaption(TPhiPanel panel) const { return PhiCaptions()[Index(panel)]; }

// Written when first read: a study checks the form at every point and
// reads the captions only when Run is disabled.
const std::array<std::string, 3> &TEcoDocument::PhiCaptions() const
{
    if (m_phiCaptionsStale) {
        for (std::size_t i = 0; i < m_phiCaptions.size(); ++i)
            m_phiCaptions[i] = std::string("\t").append(PhiNames[i]).append(" = ").append(FormatFixed(m_phi[i], 3));
        m_phiCaptionsStale = false;
    }
    return m_phiCaptions;
}

std::string TEcoDocument::PhiValues() const
{
    std::string values;
    for (const std::string &panel : PhiCaptions()) {
        // The panels' captions begin with a TAB.
        const std::string caption = !panel.empty() && panel[0] == '\t' ? panel.substr(1) : panel;
        values += (values.empty() ? "" : ", ") + caption;
    }
    return values;
}

std::string TEcoDocument::RunDisabledMessage() const
{
    std::string message = "Run button disabled: " + PhiValues();
    for (TPhiPanel panel : {TPhiPanel::phimPanel, TPhiPanel::phifPanel, TPhiPanel::phiwPanel})
        if (const std::string note = PhiJustOutside(panel); !note.empty())
            message += "; " + note;
    return message;
}

// An entered 1 is stored as 1.0000000001, which can put a phi a hair above
// 1 while its caption reads 1.000: the caption alone would not say why.
std::string TEcoDocument::PhiJustOutside(TPhiPanel panel) const
{
    const GeneEng::Real6 phi = m_phi[Index(panel)];
    const std::string shown = FormatFixed(phi, 3);
    // A phi of 1.0000000001 shows as 1.000 and gets the note; one of 1.2 shows as 1.200, which
    // explains itself, and gives an empty string. The "-0.000" covers a tiny negative value that
    // rounds to zero but keeps its sign.
    if (IsProbability(phi) || (shown != "0.000" && shown != "-0.000" && shown != "1.000"))
        return {};
    return std::string(PhiNames[Index(panel)]) + " lies just outside [0, 1]: " + TableNumber(phi.toDouble());
}

const std::string &TEcoDocument::SummaryCaption(TSummary summary) const
{
    return m_summaryCaptions[Index(summary)];
}

const std::string &TEcoDocument::DataOutputText() const
{
    WritePendingReport();
    return m_dataOutput;
}

void TEcoDocument::WritePendingReport() const
{
    // Const readers may call this as often as they like: the report is appended on the first call
    // and released after it, so it cannot be appended twice.
    if (!m_pendingReport)
        return;
    AppendReport(m_dataOutput, m_pendingReport->series, m_pendingReport->generationsRun, m_thousandsSeparator,
                 m_decimalSeparator);
    m_pendingReport.reset();
}

void TEcoDocument::ClearMemo()
{
    m_dataOutput.clear();
    // Without this, the next read would append the old report to the memo just emptied.
    m_pendingReport.reset();
}

std::string TEcoDocument::MemoText() const
{
    WritePendingReport();
    // Relies on the last line ending in '\n': "a\nb\n" comes back as "a\nb". SetMemoText puts that
    // line end back.
    return m_dataOutput.empty() ? std::string() : m_dataOutput.substr(0, m_dataOutput.size() - 1);
}

void TEcoDocument::SetMemoText(const std::string &text)
{
    // The user's text replaces the whole memo, so a report not yet written must not be appended
    // below it.
    m_pendingReport.reset();
    m_dataOutput = text.empty() ? std::string() : text + '\n';
    m_modified = true;
}

void TEcoDocument::SetSeparators(std::string thousands, std::string decimal)
{
    // A report shown already keeps the separators it was shown with.
    WritePendingReport();
    m_thousandsSeparator = std::move(thousands);
    m_decimalSeparator = std::move(decimal);
}

TExitCheck TEcoDocument::sValue1Change(std::optional<TEdit> sender)
{
    // The message boxes below can move the focus and so call this again; the inner call does
    // nothing and reports NotChecked.
    if (m_checking)
        return TExitCheck::NotChecked;
    const CheckUnderWay underWay(m_checking);
    // Whatever the check comes to, the text has had it: a rejected one is
    // emptied and focused, and leaving it again checks it again.
    if (sender)
        m_outstanding[Index(*sender)] = false;
    try {
        // The phi values raise their errors before the range is checked;
        // the panels show them unless the check rewrites the sender's text.
        TPhi phi = PhiOfTexts();
        // With no sender, only the phi values and the state of Run are refreshed, and no range is
        // checked. With a sender, the phi values have been read already, so a non-number in
        // Females gives the conversion error even when the edit being left is GroupSize.
        if (sender) {
            const TRangeCheck check = CheckRange(*sender, m_texts);
            if (!check.accepted) {
                m_user.ShowRangeMessage(*sender, check.text);
                SetText(*sender, std::string());
                m_user.FocusEdit(*sender);
                return TExitCheck::Rejected;
            }
            // The rewritten text may read as a slightly different number, so phi is taken again
            // from the text that now stands in the edit.
            if (check.text != Text(*sender)) {
                SetText(*sender, check.text);
                phi = PhiOfTexts();
            }
        }
        // Reached only when nothing was rejected or thrown; otherwise the panels and Run keep what
        // the last successful check gave them.
        ShowPhiPanels(phi);
    } catch (const ConversionError &error) {
        m_user.ShowError(error.what());
        return TExitCheck::ConversionFailed;
    } catch (const FloatError &error) {
        m_user.ShowError(error.what());
        return TExitCheck::FloatFailed;
    }
    return TExitCheck::Accepted;
}

// Returns the phi values of the present texts, computing them only when one of the eight texts
// they depend on has changed. They are asked for unclamped, because a value outside [0, 1] is what
// disables Run.
TPhi TEcoDocument::PhiOfTexts()
{
    const auto same = [this] {
        for (std::size_t i = 0; i < PhiEdits.size(); ++i)
            if (m_phiRead->texts[i] != Text(PhiEdits[i]))
                return false;
        return true;
    };
    if (m_phiRead && same())
        return m_phiRead->phi;
    // Kept only once read without an error, which reading again raises again.
    const TPhi phi = PhiFromEdits(m_texts, false);
    TPhiRead read{{}, phi};
    for (std::size_t i = 0; i < PhiEdits.size(); ++i)
        read.texts[i] = Text(PhiEdits[i]);
    m_phiRead = std::move(read);
    return phi;
}

GeneEng::Real6 TEcoDocument::LenientValue(TEdit edit)
{
    std::optional<TLenientRead> &read = m_lenientRead[Index(edit)];
    if (read && read->text == Text(edit))
        return read->value;
    // Like text that is no number, a number too large to store goes over as 0:
    // activation must not fail, and the engine meets the 0.
    GeneEng::Real6 value;
    try {
        value = LenientReal(Text(edit));
    } catch (const FloatError &) {
    }
    // A failed read is kept as well, so the same oversized text is not converted again at each
    // transfer.
    read = TLenientRead{Text(edit), value};
    return value;
}

void TEcoDocument::ShowPhiPanels(const TPhi &phi)
{
    // The order must match TPhiPanel and PhiNames, which index this array. One phi outside [0, 1]
    // is enough to disable Run: 7.931, 1.229 and 0.975 disable it although the third is a
    // probability.
    m_phi = {phi.phim, phi.phif, phi.phiw};
    m_phiCaptionsStale = true;
    m_enabled[Index(TCommand::BitBtn1)] =
        IsProbability(phi.phim) && IsProbability(phi.phif) && IsProbability(phi.phiw);
}

// Does what both mode boxes share and returns the new state, so that the callers reset their
// settings only when the box was cleared. GenerationTime serves both modes: if cycles are cleared
// while stochastic is still on, the edit stays visible and keeps its text.
bool TEcoDocument::ModeBoxClick(TCheck box, TShown panel, bool &engineSwitch, TCheck otherBox)
{
    const bool on = Checked(box);
    m_shown[Index(panel)] = on;
    engineSwitch = on;
    if (!Checked(otherBox))
        ShowGenerationTime(on);
    return on;
}

void TEcoDocument::CyclesCheckBox1Click()
{
    if (ModeBoxClick(TCheck::CyclesCheckBox, TShown::CyclePanel, m_engine.CyclesOn, TCheck::StochasticCheckBox))
        return;
    // SetText also drops an outstanding check, so a bad value left in a panel now hidden cannot
    // hold up a later run.
    SetText(TEdit::CyclePeriod, "1.000");
    SetText(TEdit::CycleScale, "0.000");
    for (TCheck check : CycleChecks)
        SetChecked(check, false);
}

void TEcoDocument::StochasticCheckBox1Click()
{
    if (ModeBoxClick(TCheck::StochasticCheckBox, TShown::StochasticPanel, m_engine.StochasticOn,
                     TCheck::CyclesCheckBox))
        return;
    SetText(TEdit::StochasticVariance, "0.0");
    SetText(TEdit::CorrelationValue, "0.000");
    // Runs CorrelatedRadioButtonClick if the box was on, which hides the correlation edit and
    // turns the engine's switch off.
    SetChecked(TCheck::CorrelatedCheckButton, false);
    for (TCheck check : StochasticChecks)
        SetChecked(check, false);
}

void TEcoDocument::ShowGenerationTime(bool shown)
{
    m_shown[Index(TShown::TimeCaption)] = shown;
    m_shown[Index(TShown::GenerationTime)] = shown;
    // Only hiding resets the text; showing the edit leaves what it holds.
    if (!shown)
        SetText(TEdit::GenerationTime, AllGenerations);
}

void TEcoDocument::CorrelatedRadioButtonClick()
{
    const bool on = Checked(TCheck::CorrelatedCheckButton);
    m_engine.CorrelatedOn = on;
    m_shown[Index(TShown::CorrelationValue)] = on;
}

void TEcoDocument::SetDefaultValues()
{
    // The texts come before the boxes, so a mode box that was on has its handler write its own
    // resets over these defaults. The phi values are not refreshed here; both callers follow with
    // sValue1Change.
    m_texts = DefaultEditTexts();
    m_outstanding.fill(false);
    for (int check = 0; check < CheckCount; ++check)
        SetChecked(static_cast<TCheck>(check), false);
}

void TEcoDocument::Ecofrom1OnCreate()
{
    SetDefaultValues();
    m_engine.Converged = false;
    // Set directly, because boxes that are already clear run no handler in SetDefaultValues.
    m_engine.CyclesOn = false;
    m_engine.StochasticOn = false;
    m_engine.CorrelatedOn = false;
    sValue1Change(std::nullopt);
}

void TEcoDocument::EcoForm1Cancel()
{
    SetDefaultValues();
    ClearMemo();
    for (TShown control : {TShown::OutputPanel, TShown::MeansPanel, TShown::DataOutput})
        m_shown[Index(control)] = false;
    SetResultCommands(false);
    m_enabled[Index(TCommand::BitBtn1)] = true;
    sValue1Change(std::nullopt);
}

void TEcoDocument::FormActivate()
{
    // Another document may have transferred its own form since, so the shared program state is set
    // again from this one.
    TransferToEngine();
    m_program.GenerationsRun = m_engine.Data->GenCount;
}

void TEcoDocument::TransferToEngine()
{
    GeneEng::TGeneData &d = *m_engine.Data;
    const auto lenient = [this](TEdit edit) { return LenientValue(edit); };
    const auto checked = [this](TCheck check) { return Checked(check); };
    m_program.GenerationsRun = d.GenCount;

    // Element 0 of each series takes the form's base value. Only n, m, k and b pass through
    // OneAdjusted, which stores an entered 1 slightly above 1.
    d.s[0] = lenient(TEdit::GroupSize);
    d.n[0] = OneAdjusted(lenient(TEdit::Females));
    d.m[0] = OneAdjusted(lenient(TEdit::Males));
    d.k[0] = OneAdjusted(lenient(TEdit::ProgenyNumber));
    d.vk[0] = lenient(TEdit::ProgenyVariance);
    d.p[0] = lenient(TEdit::MaleProgeny);
    d.vp[0] = lenient(TEdit::MaleProgenyVariance);
    d.b[0] = OneAdjusted(lenient(TEdit::FemaleMates));
    d.vb[0] = lenient(TEdit::FemaleMatesVariance);
    d.dm[0] = lenient(TEdit::MaleDispersal);
    d.df[0] = lenient(TEdit::FemaleDispersal);

    // With the box off, the engine keeps the cycle settings of an earlier transfer; CyclesOn, set
    // by the box's handler, tells it whether cycles are on.
    if (checked(TCheck::CyclesCheckBox)) {
        m_engine.CyclePeriod = lenient(TEdit::CyclePeriod);
        m_engine.CycleScale = lenient(TEdit::CycleScale);
        m_program.GenerationLimit = LenientInt(Text(TEdit::GenerationTime));
        m_engine.CycleN = checked(TCheck::CycleNCheck);
        m_engine.CycleM = checked(TCheck::CycleMCheck);
        m_engine.CycleP = checked(TCheck::CyclePCheck);
        m_engine.CycleB = checked(TCheck::CycleBCheck);
        m_engine.CycleDM = checked(TCheck::CycleDMCheck);
        m_engine.CycleDF = checked(TCheck::CycleDFCheck);
    }
    if (checked(TCheck::StochasticCheckBox)) {
        // An entered 5 goes over as 0.05. The division is done in Extended and rounded to Real6
        // once, at the end.
        m_engine.StochasticVariance = Real6(GeneEng::Extended(lenient(TEdit::StochasticVariance)) / 100);
        m_program.GenerationLimit = LenientInt(Text(TEdit::GenerationTime));
        m_engine.StochasticN = checked(TCheck::StochasticNCheck);
        m_engine.StochasticM = checked(TCheck::StochasticMCheck);
        m_engine.StochasticP = checked(TCheck::StochasticPCheck);
        m_engine.StochasticB = checked(TCheck::StochasticBCheck);
        m_engine.StochasticDM = checked(TCheck::StochasticDMCheck);
        m_engine.StochasticDF = checked(TCheck::StochasticDFCheck);
        // A cleared "Corr." means uncorrelated, not the value last transferred.
        m_engine.CorrelationValue =
            checked(TCheck::CorrelatedCheckButton) ? lenient(TEdit::CorrelationValue) : Real6();
    }
}

TRunResult TEcoDocument::EcoForm1OK(std::optional<TEdit> focusedEdit)
{
    if (!ReadyToRun(focusedEdit))
        return {};
    const TRunResult result = RunModel();
    // RunModel has returned by now and its TBusyCursor is gone, so the error box appears with the
    // normal cursor.
    if (!result.message.empty())
        m_user.ShowError(result.message);
    return result;
}

int TEcoDocument::RunGenerationLimit() const
{
    const bool variation = Checked(TCheck::CyclesCheckBox) || Checked(TCheck::StochasticCheckBox);
    // GenerationLimit is whatever the last transfer left, possibly another document's, so this
    // must be read after TransferToEngine, as RunModel does.
    return variation ? m_program.GenerationLimit : 0;
}

bool TEcoDocument::ReadyToRun(std::optional<TEdit> focusedEdit)
{
    // The first value not accepted ends the attempt, so the user meets one message at a time.
    // NotChecked counts as not accepted too: no run starts from inside another check.
    if (focusedEdit && sValue1Change(*focusedEdit) != TExitCheck::Accepted)
        return false;
    // A change that reached an edit the user never left (a screen reader's,
    // or typing whose leave went to another window) is checked here, so no
    // run takes a value that its check would refuse.
    for (int edit = 0; edit < EditCount; ++edit) {
        if (m_outstanding[edit] && sValue1Change(static_cast<TEdit>(edit)) != TExitCheck::Accepted)
            return false;
    }
    // Accepted values are not enough, since each can be in range while a phi computed from them
    // lies outside [0, 1].
    return Enabled(TCommand::BitBtn1);
}

TRunResult TEcoDocument::RunModel()
{
    const TBusyCursor busy(m_user);
    try {
        // The memo is cleared only after these two calls, so a FloatError from either leaves the
        // former report in place.
        TransferToEngine();
        m_engine.InitRun();
        ClearMemo();
        m_shown[Index(TShown::DataOutput)] = false;
        m_shown[Index(TShown::MeansPanel)] = false;
        const GeneEng::GenerationLoopResult loop = GeneEng::RunGenerations(m_engine, RunGenerationLimit());
        // Must be set before ShowResults, which takes the length of the report, the captions and
        // the note from it.
        m_program.GenerationsRun = static_cast<std::int16_t>(loop.generation);
        ShowResults();
        m_enabled[Index(TCommand::Chart1)] = true;
        // A run stopped early has already shown the generations it completed; only the outcome and
        // the message differ from a full run.
        if (loop.stopped)
            return {TRunOutcome::Stopped, GeneEng::StopMessage(loop)};
        return {TRunOutcome::Completed, {}};
    } catch (const FloatError &error) {
        return {TRunOutcome::Failed, error.what()};
    }
}

void TEcoDocument::ShowResults()
{
    // A file reader may show a report below one already shown.
    WritePendingReport();
    // The series are taken now, while the engine still holds this run, and only the writing of the
    // text is put off.
    m_pendingReport = std::make_unique<TPendingReport>(TPendingReport{ReportSeriesOf(m_engine), m_program.GenerationsRun});
    m_modified = true;
    m_summaryCaptions = SummaryCaptions(m_engine, m_program.GenerationsRun);
    m_sizesNote = UnusualSizesNote(ReportedUnusualSizes(m_engine, m_program.GenerationsRun));
    for (TShown control : {TShown::OutputPanel, TShown::DataOutput, TShown::MeansPanel})
        m_shown[Index(control)] = true;
    SetResultCommands(true);
}

void TEcoDocument::SetResultCommands(bool enabled)
{
    for (TCommand command : ResultCommands)
        m_enabled[Index(command)] = enabled;
}

bool TEcoDocument::AskSaveFile()
{
    // An unmodified document closes without a question, and answering No closes it without saving.
    if (!m_modified)
        return true;
    if (!m_user.AskYesNo(TDocumentUser::TQuestion::Warning, SaveFileQuestion + m_caption))
        return true;
    // A save that fails or is cancelled keeps the window, so nothing is lost.
    return FileSaveItemClick();
}

} // namespace Ecoform
