// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "StudyTesting.h"
#include "Studies/PointRunner.h"

namespace {

using namespace StudyTesting;
using Studies::TPointRunner;
using Studies::TRunStatus;
using Studies::TTypedValue;

// What the window shows when the same values are typed and each edit left.
std::optional<std::string> WindowMessage(FreshProgram &program, const std::vector<TTypedValue> &typed)
{
    program.user.rangeMessages.clear();
    program.user.errors.clear();
    for (const TTypedValue &value : typed) {
        program.document.SetText(value.edit, value.text);
        if (program.document.sValue1Change(value.edit) != Ecoform::TExitCheck::Accepted)
            break;
    }
    if (!program.user.rangeMessages.empty())
        return program.user.rangeMessages.back().text;
    if (!program.user.errors.empty())
        return program.user.errors.back();
    if (!program.document.Enabled(Ecoform::TCommand::BitBtn1))
        return program.document.RunDisabledMessage();
    return std::nullopt;
}

std::optional<std::string> WindowMessage(const std::vector<TTypedValue> &typed)
{
    FreshProgram program(Studies::DefaultStudyForm());
    return WindowMessage(program, typed);
}

TEST(PointRunner, TypesValuesInOrderAndRefusesWithTheFormsOwnMessage)
{
    const std::vector<std::vector<TTypedValue>> cases = {
        {{TEdit::Females, "5"}, {TEdit::Males, "4"}},  // accepted: Males may reach the new Females
        {{TEdit::Males, "4"}, {TEdit::Females, "5"}},  // refused: Males above the Females of the moment
        {{TEdit::GroupSize, "100.0005"}},              // above the range
        {{TEdit::Females, "abc"}},                     // no number
        {{TEdit::ProgenyVariance, "40"}},              // above k^2 (n - 1)
        {{TEdit::GenerationTime, "2"}},                // below the three generations a run needs
    };
    TPointRunner runner;
    for (const auto &typed : cases) {
        const std::optional<std::string> refusal = runner.Prepare(Studies::DefaultStudyForm(), typed);
        EXPECT_EQ(refusal, WindowMessage(typed)) << typed.front().text;
    }
    EXPECT_FALSE(runner.Prepare(Studies::DefaultStudyForm(), cases[0]));
    EXPECT_EQ(runner.Text(TEdit::Males), "4.000");
    EXPECT_NEAR(runner.Census(), 20.83 * 9, 1e-6); // of the stored values
    EXPECT_TRUE(runner.Prepare(Studies::DefaultStudyForm(), cases[1]));
}

// The points of a sweep of two edits, one after another on one runner, the
// first value often the last one's: each is what the window shows for it,
// also after a first value its check refused and where the second's range
// depends on the first.
TEST(PointRunner, PointAfterPointIsEachAsTheWindowHasIt)
{
    std::vector<std::vector<TTypedValue>> points;
    for (const char *females : {"5", "0", "5", "2.5", "abc", "2.5"})
        for (const char *males : {"4", "6", "2.5", "1"})
            points.push_back({{TEdit::Females, females}, {TEdit::Males, males}});
    TPointRunner runner;
    for (const auto &typed : points) {
        FreshProgram window(Studies::DefaultStudyForm());
        const std::optional<std::string> expected = WindowMessage(window, typed);
        EXPECT_EQ(runner.Prepare(Studies::DefaultStudyForm(), typed), expected) << typed[0].text << " " << typed[1].text;
        for (int edit = 0; edit < Ecoform::EditCount; ++edit)
            EXPECT_EQ(runner.Text(TEdit(edit)), window.document.Text(TEdit(edit))) << typed[0].text << " " << typed[1].text;
        if (!expected) {
            window.document.TransferToEngine();
            EXPECT_EQ(runner.Census(), window.document.GeneEng1().Data->s[0].toDouble()
                                           * (window.document.GeneEng1().Data->n[0].toDouble()
                                              + window.document.GeneEng1().Data->m[0].toDouble()));
        }
    }
}

// A loaded form that no check can read as a whole is taken as Run takes it;
// a value typed into it meets the check the window's typing meets, which
// fails while the form stays unreadable and passes once the value mends it.
TEST(PointRunner, ALoadedFormIsTakenAsRunTakesItAndTypingIsCheckedAsInTheWindow)
{
    FreshProgram loaded(Studies::DefaultStudyForm());
    LoadRefusedVarianceFile(loaded);
    const Studies::TStudyForm form = Studies::StudyFormOf(loaded.document);
    const std::vector<std::vector<TTypedValue>> cases = {
        {},
        {{TEdit::GroupSize, "5"}},
        {{TEdit::FemaleMatesVariance, "0.5"}},
        {{TEdit::FemaleMatesVariance, "9"}},
        {{TEdit::FemaleMatesVariance, "0.5"}, {TEdit::GroupSize, "5"}},
    };
    TPointRunner runner;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        FreshProgram window(Studies::DefaultStudyForm());
        LoadRefusedVarianceFile(window);
        const std::optional<std::string> expected = WindowMessage(window, cases[i]);
        EXPECT_EQ(runner.Prepare(form, cases[i]), expected) << "case " << i;
        for (int edit = 0; edit < Ecoform::EditCount; ++edit)
            EXPECT_EQ(runner.Text(TEdit(edit)), window.document.Text(TEdit(edit))) << "case " << i << " edit " << edit;
    }
    EXPECT_EQ(WindowMessage(loaded, cases[1]), "'' is not a valid floating point value.");
    EXPECT_EQ(runner.Prepare(form, cases[2]), std::nullopt);
}

// Without dispersal Nea is infinite: a run at equilibrium ends on the
// engine's marker, a varied run's harmonic mean of markers comes out near
// 1e30. Both are Inf, as the report's threshold reads them.
TEST(PointRunner, SummariseAsTheCaptionsWithInfinityAsInf)
{
    const std::pair<Studies::TStudyForm, bool> cases[] = {
        {FormWith({{TEdit::MaleDispersal, "0.000"}, {TEdit::FemaleDispersal, "0.000"}}), true},
        {FormWith({{TEdit::MaleDispersal, "0.000"}, {TEdit::FemaleDispersal, "0.000"},
                   {TEdit::StochasticVariance, "40.0"}, {TEdit::GenerationTime, "60"}},
                  {TCheck::StochasticCheckBox, TCheck::StochasticMCheck}),
         false},
    };
    for (const auto &[form, converged] : cases) {
        TPointRunner runner;
        ASSERT_FALSE(runner.Prepare(form));
        GeneEng::TUniformRandom random;
        const Studies::TRunSummary run = runner.Run(random);
        EXPECT_EQ(run.status, TRunStatus::Ok);
        EXPECT_EQ(run.converged, converged);
        EXPECT_NEAR(run.ne[0], 3.870, 2e-3);
        EXPECT_EQ(run.ne[2], std::numeric_limits<double>::infinity()) << run.ne[2];
        EXPECT_EQ(random == GeneEng::TUniformRandom(), converged); // nothing drawn without variation
    }
}

// A run of two generations cannot form its harmonic means: the error box's
// text, nothing kept.
TEST(PointRunner, AFailedRunCarriesTheErrorBoxText)
{
    FreshProgram program(FormWith({{TEdit::GenerationTime, "3"}}, {TCheck::CyclesCheckBox}));
    TPointRunner runner;
    ASSERT_FALSE(runner.Prepare(FormWith({{TEdit::GenerationTime, "3"}}, {TCheck::CyclesCheckBox})));
    GeneEng::TUniformRandom random;
    const Studies::TRunSummary run = runner.Run(random);
    const Ecoform::TRunResult pressed = program.document.EcoForm1OK();
    if (pressed.outcome == Ecoform::TRunOutcome::Failed) {
        EXPECT_EQ(run.status, TRunStatus::Failed);
        EXPECT_EQ(run.message, pressed.message);
        EXPECT_TRUE(std::isnan(run.ne[0]));
    } else {
        EXPECT_EQ(run.status, TRunStatus::Ok);
        EXPECT_EQ(run.generations, 3);
    }
}

// The reference sequence's 2^31-th draw is exactly 0: as a first draw of a
// deviate it is drawn again, so such a run takes one draw more than planned.
TEST(PointRunner, DrawsAsTheProgramsSourceAcrossARedrawnZero)
{
    const Studies::TStudyForm form = FormWith({{TEdit::StochasticVariance, "20"}, {TEdit::GenerationTime, "10"}},
                                              {TCheck::StochasticCheckBox, TCheck::StochasticNCheck});
    constexpr std::uint64_t beforeZero = (std::uint64_t{1} << 31) - 1;
    GeneEng::TUniformRandom zeroNext = Studies::RandomAtDraw(beforeZero + 1);
    ASSERT_EQ(zeroNext.State(), 0x80000000u);

    TPointRunner runner;
    ASSERT_FALSE(runner.Prepare(form));
    ASSERT_EQ(runner.PlannedDraws(), 20u);
    GeneEng::TUniformRandom random = Studies::RandomAtDraw(beforeZero);
    const Studies::TRunSummary run = runner.Run(random);

    FreshProgram program(form);
    program.program.Random = Studies::RandomAtDraw(beforeZero);
    ASSERT_EQ(program.document.EcoForm1OK().outcome, Ecoform::TRunOutcome::Completed);
    EXPECT_EQ(random, program.program.Random);
    EXPECT_EQ(random, Studies::RandomAtDraw(beforeZero + 21));
    EXPECT_EQ(run.generations, 10);
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(runner.Data().n[t], program.document.GeneEng1().Data->n[t]) << t;
}

} // namespace
