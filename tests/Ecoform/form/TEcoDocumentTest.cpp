// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Ecoform/form/TEcoDocument.h"
#include "testsupport/FakeDocumentUser.h"
#include "testsupport/TMemoryFileSystem.h"

using namespace Ecoform;
using EcoformTesting::FakeDocumentUser;
using GeneEng::Real6;

namespace {

// Drives a whole document without a window and checks what the user would see: texts, captions,
// enabled commands, messages and results. Entering a value goes through the exit check, which may
// rewrite, empty or keep the text and which updates the phi captions and the Run button. A run
// then copies the form into the engine, computes the generations and shows a report. A fake user
// records messages, focus and cursor changes, a memory file system stands in for the disk, and the
// program state is shared between documents. The document has to be created and then activated
// before use, as the fixture does.
class DocumentTest : public testing::Test {
protected:
    DocumentTest()
    {
        doc.Ecofrom1OnCreate();
        doc.FormActivate();
    }

    // Types a text and leaves the edit, so the exit check runs at once. Tests that need a typed
    // but unchecked text call SetText or EnterText instead.
    TExitCheck Enter(TEdit edit, const std::string &text)
    {
        doc.SetText(edit, text);
        return doc.sValue1Change(edit);
    }

    // The captions begin with a tab each, so the joined string needs no separators.
    std::string Panels() const
    {
        return doc.PhiCaption(TPhiPanel::phimPanel) + doc.PhiCaption(TPhiPanel::phifPanel) +
               doc.PhiCaption(TPhiPanel::phiwPanel);
    }

    bool RunEnabled() const { return doc.Enabled(TCommand::BitBtn1); }

    // The document keeps working with these three objects, so they are declared before it: members
    // are built in this order and destroyed in reverse.
    FakeDocumentUser user;
    TProgramState program;
    TMemoryFileSystem files;
    TEcoDocument doc{user, program, files};
};

// These commands act on results, so they are enabled by a run and disabled again by a reset.
constexpr TCommand ResultCommands[] = {
    TCommand::FileSaveItem, TCommand::FileSaveAsItem, TCommand::Print1, TCommand::PrintPreview1,
    TCommand::CutItem, TCommand::CopyItem, TCommand::PasteItem, TCommand::SelectAll1, TCommand::Font1,
    TCommand::GeneCorrelations1, TCommand::FixationIndices1, TCommand::EffectiveSizes1, TCommand::ChartBtn,
};

constexpr TCommand AlwaysAvailable[] = {
    TCommand::PrintSetup1, TCommand::BitBtn3, TCommand::Chart1,
};

// Names the command in a failure, since a loop would otherwise not tell which one was wrong.
void ExpectResultCommands(const TEcoDocument &doc, bool enabled)
{
    for (TCommand command : ResultCommands)
        EXPECT_EQ(doc.Enabled(command), enabled) << ControlName(command);
    for (TCommand command : AlwaysAvailable)
        EXPECT_TRUE(doc.Enabled(command)) << ControlName(command);
}

TEST_F(DocumentTest, ANewWindowHoldsTheDefaults)
{
    // Texts are compared, not values: StochasticVariance starts as 0, without the decimal that its
    // reset handler writes later.
    const std::pair<TEdit, const char *> defaults[] = {
        {TEdit::GroupSize, "20.830"}, {TEdit::Females, "2.650"}, {TEdit::Males, "1.330"},
        {TEdit::ProgenyNumber, "2.000"}, {TEdit::ProgenyVariance, "1.440"}, {TEdit::MaleProgeny, "1.600"},
        {TEdit::MaleProgenyVariance, "0.600"}, {TEdit::FemaleMates, "1.670"},
        {TEdit::FemaleMatesVariance, "0.670"}, {TEdit::MaleDispersal, "1.000"},
        {TEdit::FemaleDispersal, "0.020"}, {TEdit::CyclePeriod, "1.000"}, {TEdit::CycleScale, "0.000"},
        {TEdit::StochasticVariance, "0"}, {TEdit::CorrelationValue, "0.000"}, {TEdit::GenerationTime, "250"}};
    for (const auto &[edit, text] : defaults)
        EXPECT_EQ(doc.Text(edit), text) << ControlName(edit);
    for (int check = 0; check < CheckCount; ++check)
        EXPECT_FALSE(doc.Checked(static_cast<TCheck>(check)));
    for (TShown hidden : {TShown::CyclePanel, TShown::StochasticPanel, TShown::CorrelationValue,
                          TShown::TimeCaption, TShown::GenerationTime})
        EXPECT_FALSE(doc.Shown(hidden)) << ControlName(hidden);
    // In a new window the output controls are visible though empty. A reset after a run hides them
    // instead.
    for (TShown empty : {TShown::OutputPanel, TShown::DataOutput, TShown::MeansPanel})
        EXPECT_TRUE(doc.Shown(empty)) << ControlName(empty);
    EXPECT_EQ(Panels(), "\tphi(m) = 0.435\tphi(f) = 0.400\tphi(w) = 0.975");
    EXPECT_TRUE(RunEnabled());
    ExpectResultCommands(doc, false);
    EXPECT_FALSE(doc.Modified());
    EXPECT_TRUE(user.errors.empty());
}

TEST_F(DocumentTest, PhiOutsideZeroToOneDisablesRunUntilBroughtBack)
{
    // Each edit is judged by its own range when it is left. 1.2 females pass although Males still
    // holds 1.330, and the effect shows only in the phi values.
    EXPECT_EQ(Enter(TEdit::Females, "1.2"), TExitCheck::Accepted);
    EXPECT_EQ(doc.Text(TEdit::Females), "1.200");
    EXPECT_EQ(Panels(), "\tphi(m) = 7.931\tphi(f) = 1.229\tphi(w) = 0.975");
    EXPECT_FALSE(RunEnabled());
    // Calling the run directly is refused as well, so the rule does not rest on the disabled
    // button alone.
    EXPECT_EQ(doc.EcoForm1OK().outcome, TRunOutcome::NotStarted);
    EXPECT_EQ(Enter(TEdit::Females, "2.65"), TExitCheck::Accepted);
    EXPECT_TRUE(RunEnabled());
}

// One male mating once with each of the group's females: the entered 1 for
// m is stored as 1.0000000001, so with b = n phi(m) lies a hair above 1.
TEST_F(DocumentTest, APhiThatShowsAsInRangeButIsNotIsSaidToLieJustOutside)
{
    // The check of one edit uses the texts the others hold at that moment, so the order of entry
    // is part of the setup. The assertion stops at the first refused value.
    for (const auto &[edit, text] : std::initializer_list<std::pair<TEdit, const char *>>{
             {TEdit::GroupSize, "100"}, {TEdit::Females, "20"}, {TEdit::Males, "1"},
             {TEdit::ProgenyNumber, "2"}, {TEdit::ProgenyVariance, "0"}, {TEdit::MaleProgeny, "2"},
             {TEdit::MaleProgenyVariance, "0"}, {TEdit::FemaleMates, "20"}, {TEdit::FemaleMatesVariance, "0"}})
        ASSERT_EQ(Enter(edit, text), TExitCheck::Accepted) << text;
    EXPECT_FALSE(RunEnabled());
    EXPECT_EQ(doc.PhiCaption(TPhiPanel::phimPanel), "\tphi(m) = 1.000");
    // Only the start of the number is compared, enough to show that the note has more digits than
    // the caption's 1.000.
    const std::string note = doc.PhiJustOutside(TPhiPanel::phimPanel);
    EXPECT_TRUE(note.starts_with("phi(m) lies just outside [0, 1]: 1.0000000")) << note;
    // The interval includes its ends, so an exact 1 gets no note.
    EXPECT_EQ(doc.PhiJustOutside(TPhiPanel::phiwPanel), "") << "phi(w) is exactly 1";
    EXPECT_EQ(doc.RunDisabledMessage(),
              "Run button disabled: phi(m) = 1.000, phi(f) = 0.026, phi(w) = 1.000; " + note);

    // As the Study Guide gives the example: b a little below n.
    ASSERT_EQ(Enter(TEdit::FemaleMates, "19.999"), TExitCheck::Accepted);
    // The caption is the same 1.000 as before, but the value behind it is now below 1. Run is
    // decided by the unrounded value.
    EXPECT_EQ(doc.PhiCaption(TPhiPanel::phimPanel), "\tphi(m) = 1.000");
    EXPECT_TRUE(RunEnabled());
    EXPECT_EQ(doc.PhiJustOutside(TPhiPanel::phimPanel), "");
}

// A value plainly out of range needs no more than its caption.
TEST_F(DocumentTest, APhiPlainlyOutOfRangeIsNotSaidToLieJustOutside)
{
    ASSERT_EQ(Enter(TEdit::Females, "1.2"), TExitCheck::Accepted);
    EXPECT_EQ(doc.PhiJustOutside(TPhiPanel::phimPanel), "");
    EXPECT_EQ(doc.RunDisabledMessage(), "Run button disabled: phi(m) = 7.931, phi(f) = 1.229, phi(w) = 0.975");
}

TEST_F(DocumentTest, ARejectedValueIsReportedEmptiedAndFocusedAndChangesNothingElse)
{
    // Moves the phi captions away from their defaults first. Otherwise a wrongly restored default
    // would look the same as captions left alone.
    Enter(TEdit::Females, "1.2");
    const std::string panels = Panels();
    EXPECT_EQ(Enter(TEdit::FemaleMatesVariance, "5"), TExitCheck::Rejected);
    ASSERT_EQ(user.rangeMessages.size(), 1u);
    EXPECT_EQ(user.rangeMessages[0].edit, TEdit::FemaleMatesVariance);
    EXPECT_EQ(doc.Text(TEdit::FemaleMatesVariance), "");
    EXPECT_EQ(user.focused, std::vector<TEdit>{TEdit::FemaleMatesVariance});
    EXPECT_EQ(Panels(), panels);
    EXPECT_FALSE(RunEnabled());

    // Leaving the emptied edit again fails the strict conversion, whichever edit is left.
    EXPECT_EQ(doc.sValue1Change(TEdit::GroupSize), TExitCheck::ConversionFailed);
    EXPECT_EQ(user.errors.back(), "'' is not a valid floating point value.");
}

// Texts the user entered into edits that were never left (a screen reader
// sets an edit without focusing it) are checked by Run, once.
TEST_F(DocumentTest, RunChecksEveryEnteredTextThatNoLeaveChecked)
{
    // EnterText marks the text as still to be checked, which plain SetText does not. Run therefore
    // checks these two although the focus is in Males.
    doc.EnterText(TEdit::Females, "2");
    doc.EnterText(TEdit::GroupSize, "1000");
    EXPECT_EQ(doc.EcoForm1OK(TEdit::Males).outcome, TRunOutcome::NotStarted);
    ASSERT_EQ(user.rangeMessages.size(), 1u);
    EXPECT_EQ(user.rangeMessages[0].edit, TEdit::GroupSize);
    EXPECT_EQ(doc.Text(TEdit::GroupSize), "");
    EXPECT_EQ(user.focused, std::vector<TEdit>{TEdit::GroupSize});

    // Only GroupSize is entered again. Females comes out as 2.000 too, so its pending check was
    // also completed by one of the two runs.
    doc.EnterText(TEdit::GroupSize, "50");
    EXPECT_EQ(doc.EcoForm1OK(TEdit::GroupSize).outcome, TRunOutcome::Completed);
    EXPECT_EQ(doc.Text(TEdit::GroupSize), "50.000");
    EXPECT_EQ(doc.Text(TEdit::Females), "2.000");
    EXPECT_EQ(doc.GeneEng1().Data->s[0], Real6(50));
    EXPECT_EQ(user.rangeMessages.size(), 1u);
}

TEST_F(DocumentTest, TextThatIsNoNumberStaysAndOnlyTheErrorBoxAnswers)
{
    // The strict reading for phi answers before the range check could treat the letters as 0, so
    // there is an error but no range message, and the text stays for the user to correct.
    EXPECT_EQ(Enter(TEdit::Females, "abc"), TExitCheck::ConversionFailed);
    EXPECT_EQ(user.errors, std::vector<std::string>{"'abc' is not a valid floating point value."});
    EXPECT_EQ(doc.Text(TEdit::Females), "abc");
    EXPECT_TRUE(user.focused.empty());
    EXPECT_TRUE(user.rangeMessages.empty());
    // 5 would be a valid group size, but Females still holds abc. The check fails before
    // rewriting, so the text stays 5 and does not become 5.000.
    EXPECT_EQ(Enter(TEdit::GroupSize, "5"), TExitCheck::ConversionFailed);
    EXPECT_EQ(doc.Text(TEdit::GroupSize), "5");
}

TEST_F(DocumentTest, AZeroDenominatorIsReportedWithTheEnginesMessage)
{
    for (TEdit edit : {TEdit::Females, TEdit::ProgenyNumber, TEdit::MaleProgeny}) {
        // Putting the old text back leaves only one zero in the next round. It must pass without
        // an error of its own, as the three messages below confirm.
        const std::string before = doc.Text(edit);
        EXPECT_EQ(Enter(edit, "0"), TExitCheck::FloatFailed) << ControlName(edit);
        EXPECT_EQ(doc.Text(edit), "0");
        Enter(edit, before);
    }
    EXPECT_EQ(user.errors, (std::vector<std::string>{"Floating point division by zero",
                                                     "Floating point division by zero",
                                                     "Floating point division by zero"}));
    EXPECT_TRUE(RunEnabled());
}

TEST_F(DocumentTest, ANumberTooLargeToStoreIsAnErrorAndTransfersAsZero)
{
    EXPECT_EQ(Enter(TEdit::MaleDispersal, "1e39"), TExitCheck::FloatFailed);
    EXPECT_EQ(user.errors, std::vector<std::string>{"Floating point overflow"});
    EXPECT_EQ(doc.Text(TEdit::MaleDispersal), "1e39");
    // Activation copies the form into the engine again. The transfer reads leniently, so a number
    // too large to store arrives as 0 in place of the default 1.
    doc.FormActivate();
    EXPECT_EQ(doc.GeneEng1().Data->dm[0], Real6(0));
}

TEST_F(DocumentTest, TheCheckUnderWayIgnoresExitsCausedByItsOwnMessageBox)
{
    // Starts as Accepted so that the expected NotChecked can only come from the nested call.
    TExitCheck nested = TExitCheck::Accepted;
    // Showing a message box takes the focus away and so triggers another exit. Without the guard
    // the same bad value would be reported twice.
    user.whileRangeMessageShown = [&] { nested = doc.sValue1Change(TEdit::GroupSize); };
    Enter(TEdit::GroupSize, "500");
    EXPECT_EQ(nested, TExitCheck::NotChecked);
    EXPECT_EQ(user.rangeMessages.size(), 1u);
}

TEST_F(DocumentTest, ModeBoxesShowTheirPanelsAndTheGenerationTime)
{
    // The steps switch over directly from one mode to the other and end with both off, so the
    // generation time is seen to depend on either box.
    const struct {
        bool cycles, stochastic;
    } states[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto &state : states) {
        doc.SetChecked(TCheck::CyclesCheckBox, state.cycles);
        doc.SetChecked(TCheck::StochasticCheckBox, state.stochastic);
        const bool time = state.cycles || state.stochastic;
        EXPECT_EQ(doc.Shown(TShown::CyclePanel), state.cycles);
        EXPECT_EQ(doc.Shown(TShown::StochasticPanel), state.stochastic);
        EXPECT_EQ(doc.Shown(TShown::TimeCaption), time);
        EXPECT_EQ(doc.Shown(TShown::GenerationTime), time);
        // The engine's flags follow the boxes at once, without a transfer or a run.
        EXPECT_EQ(doc.GeneEng1().CyclesOn, state.cycles);
        EXPECT_EQ(doc.GeneEng1().StochasticOn, state.stochastic);
    }
    EXPECT_EQ(doc.Text(TEdit::GenerationTime), "250");
}

TEST_F(DocumentTest, ClearingAModeBoxResetsItsPanel)
{
    doc.SetChecked(TCheck::CyclesCheckBox, true);
    doc.SetChecked(TCheck::StochasticCheckBox, true);
    doc.SetChecked(TCheck::CorrelatedCheckButton, true);
    EXPECT_TRUE(doc.Shown(TShown::CorrelationValue));
    EXPECT_TRUE(doc.GeneEng1().CorrelatedOn);
    for (TCheck check : {TCheck::CycleMCheck, TCheck::StochasticDFCheck})
        doc.SetChecked(check, true);
    // Values other than the defaults are entered so that each reset below can be seen.
    Enter(TEdit::CyclePeriod, "10");
    Enter(TEdit::StochasticVariance, "12.5");
    Enter(TEdit::CorrelationValue, "0.3");
    Enter(TEdit::GenerationTime, "100");

    // Clearing this box also unchecks the correlation box inside its panel, which in turn hides
    // the correlation value and clears the engine's flag.
    doc.SetChecked(TCheck::StochasticCheckBox, false);
    EXPECT_EQ(doc.Text(TEdit::StochasticVariance), "0.0");
    EXPECT_EQ(doc.Text(TEdit::CorrelationValue), "0.000");
    EXPECT_FALSE(doc.Checked(TCheck::CorrelatedCheckButton));
    EXPECT_FALSE(doc.Shown(TShown::CorrelationValue));
    EXPECT_FALSE(doc.GeneEng1().CorrelatedOn);
    EXPECT_FALSE(doc.Checked(TCheck::StochasticDFCheck));
    EXPECT_EQ(doc.Text(TEdit::GenerationTime), "100"); // the cycles still need it

    doc.SetChecked(TCheck::CyclesCheckBox, false);
    EXPECT_EQ(doc.Text(TEdit::CyclePeriod), "1.000");
    EXPECT_FALSE(doc.Checked(TCheck::CycleMCheck));
    // The generation time is shared by both modes and returns to 250 only when the last of them is
    // switched off.
    EXPECT_EQ(doc.Text(TEdit::GenerationTime), "250");
}

TEST_F(DocumentTest, ResetWritesTheStochasticHandlersTextOnlyWhenItsPanelWasShown)
{
    // The stochastic box was never checked, so its handler does not run and the text stays 0.
    // Below, with the box checked, the reset goes through the handler and leaves 0.0.
    doc.EcoForm1Cancel();
    EXPECT_EQ(doc.Text(TEdit::StochasticVariance), "0");
    doc.SetChecked(TCheck::StochasticCheckBox, true);
    Enter(TEdit::StochasticVariance, "12.5");
    Enter(TEdit::Females, "5");
    doc.EcoForm1Cancel();
    EXPECT_EQ(doc.Text(TEdit::StochasticVariance), "0.0");
    EXPECT_EQ(doc.Text(TEdit::Females), "2.650");
    EXPECT_FALSE(doc.Shown(TShown::StochasticPanel));
}

TEST_F(DocumentTest, ResetAfterARunEmptiesTheResultsAndDisablesTheirCommands)
{
    doc.EcoForm1OK();
    ExpectResultCommands(doc, true);
    doc.EcoForm1Cancel();
    EXPECT_EQ(doc.DataOutputText(), "");
    // The memo is hidden as well as emptied, unlike in a new window.
    for (TShown control : {TShown::OutputPanel, TShown::DataOutput, TShown::MeansPanel})
        EXPECT_FALSE(doc.Shown(control));
    ExpectResultCommands(doc, false);
    EXPECT_TRUE(RunEnabled());
    EXPECT_EQ(program.GenerationsRun, 14); // the engine keeps its results
}

// A note under the summaries says what a negative or an infinite size among
// the results means, and is there only while one is.
TEST_F(DocumentTest, ANoteExplainsNegativeAndInfiniteSizesAmongTheResults)
{
    doc.EcoForm1OK();
    EXPECT_EQ(doc.SizesNote(), "");

    // Noise in the number of females lowers Theta in some generations.
    doc.SetChecked(TCheck::StochasticCheckBox, true);
    doc.SetChecked(TCheck::StochasticNCheck, true);
    ASSERT_EQ(Enter(TEdit::StochasticVariance, "10"), TExitCheck::Accepted);
    ASSERT_EQ(doc.EcoForm1OK().outcome, TRunOutcome::Completed);
    // Only the sentence that applies is shown: negative sizes occur in this run, infinite ones do
    // not.
    EXPECT_TRUE(doc.SizesNote().starts_with("A negative effective size means")) << doc.SizesNote();
    EXPECT_EQ(doc.SizesNote().find("infinite"), std::string::npos);

    // The noise is switched off again so that no negative size adds its own sentence to the
    // expected note.
    doc.SetChecked(TCheck::StochasticCheckBox, false);
    ASSERT_EQ(Enter(TEdit::MaleDispersal, "0"), TExitCheck::Accepted);
    ASSERT_EQ(Enter(TEdit::FemaleDispersal, "0"), TExitCheck::Accepted);
    ASSERT_EQ(doc.EcoForm1OK().outcome, TRunOutcome::Completed);
    EXPECT_EQ(doc.SizesNote(), "An infinite Nea means that Alpha did not change, as when no one disperses.");

    doc.EcoForm1Cancel();
    EXPECT_FALSE(doc.Shown(TShown::MeansPanel)); // and the note with it
}

TEST_F(DocumentTest, TheMemoShowsTheReportWithoutItsLastLineBreakAndAnEditComesBackWhole)
{
    doc.EcoForm1OK();
    const std::string report = doc.DataOutputText();
    EXPECT_EQ(doc.MemoText() + '\n', report);
    // The run marked the document as modified. Clearing that lets the later check show that
    // editing the memo sets it again.
    doc.SetModified(false);

    // The line break the memo leaves out is put back, so an edited report has the same form as a
    // computed one.
    doc.SetMemoText("edited\nlines");
    EXPECT_EQ(doc.DataOutputText(), "edited\nlines\n");
    EXPECT_EQ(doc.MemoText(), "edited\nlines");
    EXPECT_TRUE(doc.Modified());

    // An empty memo gets no line break, otherwise clearing it would leave a report of one blank
    // line.
    doc.SetMemoText("");
    EXPECT_EQ(doc.DataOutputText(), "");
    EXPECT_EQ(doc.MemoText(), "");
}

TEST_F(DocumentTest, TransferCopiesTheFormIntoElementZeroAndTheSettings)
{
    Enter(TEdit::Females, "1");
    Enter(TEdit::Males, "1");
    Enter(TEdit::GroupSize, "1");
    doc.SetChecked(TCheck::StochasticCheckBox, true);
    doc.SetChecked(TCheck::StochasticMCheck, true);
    Enter(TEdit::StochasticVariance, "12.5");
    Enter(TEdit::CorrelationValue, "0.4");
    Enter(TEdit::GenerationTime, "40");
    doc.TransferToEngine();

    const GeneEng::TGeneEng &engine = doc.GeneEng1();
    // Females and Males entered as 1 reach the engine as OnePlus, while a group size of 1 stays
    // exact.
    EXPECT_EQ(engine.Data->n[0], GeneEng::OnePlus);
    EXPECT_EQ(engine.Data->m[0], GeneEng::OnePlus);
    EXPECT_EQ(engine.Data->s[0], Real6(1));
    EXPECT_EQ(engine.Data->df[0], Real6(0.02L));
    // The form holds a percentage and the engine a fraction: 12.5 becomes 0.125.
    EXPECT_EQ(engine.StochasticVariance, Real6(0.125L));
    EXPECT_TRUE(engine.StochasticM);
    EXPECT_FALSE(engine.StochasticN);
    // The limit belongs to the shared program state, not to the engine, and is taken from
    // GenerationTime because a mode box is checked.
    EXPECT_EQ(program.GenerationLimit, 40);
    // The correlation only counts while "Corr." is checked.
    EXPECT_EQ(engine.CorrelationValue, Real6(0));
    doc.SetChecked(TCheck::CorrelatedCheckButton, true);
    doc.TransferToEngine();
    EXPECT_EQ(engine.CorrelationValue, Real6(0.4L));
}

TEST_F(DocumentTest, WithoutVariationTheTransferLeavesTheLimit)
{
    Enter(TEdit::GenerationTime, "40");
    doc.TransferToEngine();
    // With neither mode on, the generation time has no use, so the 40 in the edit does not reach
    // the limit.
    EXPECT_EQ(program.GenerationLimit, 0);
}

TEST_F(DocumentTest, RunFirstCompletesTheFocusedEditsCheck)
{
    // The text is typed but the edit not left, as when Run is started from the keyboard. Naming
    // the focused edit makes the run do the missing check.
    doc.SetText(TEdit::GroupSize, "500");
    const TRunResult refused = doc.EcoForm1OK(TEdit::GroupSize);
    EXPECT_EQ(refused.outcome, TRunOutcome::NotStarted);
    EXPECT_EQ(user.rangeMessages.size(), 1u);
    EXPECT_EQ(doc.DataOutputText(), "");
    // The busy cursor is not touched when a check refuses the run.
    EXPECT_TRUE(user.cursors.empty());

    doc.SetText(TEdit::GroupSize, "20.83");
    EXPECT_EQ(doc.EcoForm1OK(TEdit::GroupSize).outcome, TRunOutcome::Completed);
    EXPECT_EQ(doc.Text(TEdit::GroupSize), "20.830");
    // The busy cursor goes on once and off once.
    EXPECT_EQ(user.cursors, (std::vector<bool>{true, false}));
}

TEST_F(DocumentTest, ALimitDoesNotStopARunWithoutVariation)
{
    // The limit of 5 is below the 14 generations needed. Without variation the run goes on until
    // it converges.
    program.GenerationLimit = 5;
    EXPECT_EQ(doc.EcoForm1OK().outcome, TRunOutcome::Completed);
    EXPECT_EQ(program.GenerationsRun, 14);
    EXPECT_TRUE(doc.GeneEng1().Converged);
}

TEST_F(DocumentTest, AnErrorBeforeTheFirstGenerationKeepsThePreviousReport)
{
    doc.EcoForm1OK();
    const std::string report = doc.DataOutputText();
    doc.SetText(TEdit::MaleProgeny, "0"); // typed, not yet checked
    // No focused edit is passed and SetText left no pending check, so the zero gets past the
    // checks and fails inside the run.
    const TRunResult failed = doc.EcoForm1OK();
    EXPECT_EQ(failed.outcome, TRunOutcome::Failed);
    EXPECT_EQ(user.errors, std::vector<std::string>{"Floating point division by zero"});
    EXPECT_EQ(doc.DataOutputText(), report);
    EXPECT_TRUE(doc.Shown(TShown::DataOutput));
    EXPECT_TRUE(doc.Shown(TShown::MeansPanel));
    EXPECT_EQ(program.GenerationsRun, 14);
    ExpectResultCommands(doc, true);
    // The cursor must be restored on the failing path too, or the window would look busy for good.
    EXPECT_EQ(user.cursors.back(), false);
}

// The report's text is made when it is first read: it must be the text of
// the run that showed it, whatever changed in between.
TEST_F(DocumentTest, AReportReadLaterIsTheOneItsRunShowed)
{
    // A second document with the same inputs has its report read right after its run and serves as
    // the reference.
    FakeDocumentUser otherUser;
    TEcoDocument shownAtOnce{otherUser, program, files};
    shownAtOnce.Ecofrom1OnCreate();
    shownAtOnce.EcoForm1OK();
    const std::string report = shownAtOnce.DataOutputText();

    doc.EcoForm1OK();
    // From here on, whatever a late report might wrongly pick up is changed: the form, the
    // separators, the shared count and the engine's own data.
    doc.SetText(TEdit::MaleProgeny, "0");
    EXPECT_EQ(doc.EcoForm1OK().outcome, TRunOutcome::Failed); // the transfer and InitRun went ahead
    doc.SetSeparators(".", ",");
    program.GenerationsRun = 3; // another window activated
    doc.GeneEng1().Data->F[1] = Real6(0.5L);
    EXPECT_EQ(doc.DataOutputText(), report);
    EXPECT_TRUE(doc.Modified());
}

TEST_F(DocumentTest, AnErrorInTheFirstGenerationsThrowsTheReportAway)
{
    doc.EcoForm1OK();
    doc.SetChecked(TCheck::CyclesCheckBox, true);
    doc.SetText(TEdit::CyclePeriod, "0"); // the cycle divides by its period
    // This failure comes after the run has begun producing results, so the earlier report is
    // dropped and its controls hidden, unlike a failure before the first generation.
    EXPECT_EQ(doc.EcoForm1OK().outcome, TRunOutcome::Failed);
    EXPECT_EQ(user.errors, std::vector<std::string>{"Floating point division by zero"});
    EXPECT_EQ(doc.DataOutputText(), "");
    EXPECT_FALSE(doc.Shown(TShown::DataOutput));
    EXPECT_FALSE(doc.Shown(TShown::MeansPanel));
    // The count is still that of the last completed run.
    EXPECT_EQ(program.GenerationsRun, 14);
}

TEST_F(DocumentTest, ActivationMirrorsTheGenerationCountOfItsDocument)
{
    doc.EcoForm1OK();
    FakeDocumentUser otherUser;
    TEcoDocument other(otherUser, program, files);
    other.Ecofrom1OnCreate();
    other.FormActivate();
    // The count in the program state is shared, so activating a document that has not run sets it
    // to 0. Going back brings its own 14 again.
    EXPECT_EQ(program.GenerationsRun, 0);
    doc.FormActivate();
    EXPECT_EQ(program.GenerationsRun, 14);
}

TEST_F(DocumentTest, TheCloseQuestionComesOnlyForAModifiedDocument)
{
    doc.SetCaption("Breeding Group Data -- 1");
    // True means that the window may close. An unmodified document gives it without a question.
    EXPECT_TRUE(doc.AskSaveFile());
    EXPECT_TRUE(user.questions.empty());
    doc.EcoForm1OK();
    EXPECT_TRUE(doc.Modified());
    // The fake user says No when no answer has been queued. No still lets the window close,
    // without saving.
    EXPECT_TRUE(doc.AskSaveFile()); // answered No
    EXPECT_EQ(user.questions, std::vector<std::string>{"Save the File Breeding Group Data -- 1"});
}

// After Yes the window may close only when the document was written.
TEST_F(DocumentTest, TheWindowStaysWhenTheSaveDoesNotComplete)
{
    doc.EcoForm1OK();

    user.answers = {true};
    EXPECT_FALSE(doc.AskSaveFile()); // Save As cancelled

    // With a file name set, saving goes to the file directly and no longer through Save As, so the
    // failure below comes from writing.
    doc.SetFileName("run.ECO");
    files.failing = TMemoryFileSystem::TStep::Write;
    user.answers = {true};
    EXPECT_FALSE(doc.AskSaveFile());
    EXPECT_EQ(user.errors, std::vector<std::string>{"Disk full"});
    // A failed save must leave the mark in place, or the next attempt to close would lose the work
    // without asking.
    EXPECT_TRUE(doc.Modified());

    // Once writing works again, the same steps save the file, clear the mark and let the window
    // close.
    files.failing.reset();
    user.answers = {true};
    EXPECT_TRUE(doc.AskSaveFile());
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(files.files.count("run.ECO"), 1u);
}

TEST(ControlNames, MapBothWays)
{
    // Going from value to name and back fails if two controls share a name or one is missing from
    // the lookup.
    for (int edit = 0; edit < EditCount; ++edit)
        EXPECT_EQ(EditNamed(ControlName(static_cast<TEdit>(edit))), static_cast<TEdit>(edit));
    for (int check = 0; check < CheckCount; ++check)
        EXPECT_EQ(CheckNamed(ControlName(static_cast<TCheck>(check))), static_cast<TCheck>(check));
    EXPECT_EQ(EditNamed("FemaleMatesVariance"), TEdit::FemaleMatesVariance);
    // An unknown name gives no value instead of some default edit.
    EXPECT_EQ(EditNamed("vb"), std::nullopt);
    EXPECT_EQ(ControlName(TCommand::BitBtn1), "BitBtn1");
    EXPECT_EQ(ControlName(TCommand::Chart1), "Chart1");
}

} // namespace
