// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <limits>
#include <stop_token>
#include <vector>

#include <gtest/gtest.h>

#include "Ecoform/report/ResultsReport.h"
#include "StudyTesting.h"
#include "Studies/ReplicateValues.h"
#include "Studies/Replicates.h"

namespace {

using namespace StudyTesting;
using Studies::RunReplicates;
using Studies::TReplicatesResult;
using Studies::TReplicatesSettings;
using Studies::TRunStatus;
using Studies::TSeries;
using Studies::TStudyControl;

// Holds the replicates study to what the program itself shows. A helper presses Run repeatedly in
// one freshly started program and stores each press's summary and series, and replicate i of a
// study has to match press i. Other tests compare the study with itself, changing the number of
// threads or the memory it may use, and ask for the same figures. The rest check which progress is
// reported, that a refused form runs nothing, and that a stop request ends a study. The series
// index used here is also the number behind TSeries, so both orders have to agree.
constexpr int Series = Studies::SeriesCount;

// What pressing Run `runs` times in a freshly started program shows: each
// run's summary and its stored values of the nine series.
struct PressedRuns {
    // In press order and parallel to values: a press whose summary gives 14 generations has 14
    // rows there.
    std::vector<Studies::TRunSummary> summaries;
    std::vector<std::vector<std::array<double, Series>>> values; // [run][t - 1][series]
};

// Presses Run on the program passed in without restarting it, so the state one run leaves, such as
// how many random values it drew, carries over into the next. Restarting between presses would
// make them all begin alike.
PressedRuns PressRun(FreshProgram &program, int runs)
{
    PressedRuns pressed;
    for (int run = 0; run < runs; ++run) {
        const Ecoform::TRunResult result = program.document.EcoForm1OK();
        Studies::TRunSummary summary;
        if (result.outcome == Ecoform::TRunOutcome::Failed) {
            // A failed run leaves only its status and message here; the engine is not asked for
            // figures.
            summary.status = TRunStatus::Failed;
        } else {
            const GeneEng::TGeneEng &engine = program.document.GeneEng1();
            summary.status = result.outcome == Ecoform::TRunOutcome::Stopped ? TRunStatus::Stopped : TRunStatus::Ok;
            summary.generations = program.program.GenerationsRun;
            summary.converged = engine.Converged;
            const auto ne = Ecoform::SummaryValues(engine, summary.generations);
            summary.ne = {double(ne[0]), double(ne[1]), double(ne[2])};
        }
        summary.message = result.message;
        pressed.summaries.push_back(summary);
        std::vector<std::array<double, Series>> values;
        // Read before the next press, which runs the same engine again. The engine counts
        // generations from 1 and the rows count from 0, so generation 14 lands in values[13].
        for (int t = 1; t <= summary.generations; ++t) {
            std::array<double, Series> row{};
            for (int s = 0; s < Series; ++s)
                row[s] = (*program.document.GeneEng1().Data)[GeneEng::TGeneData::FIndex + s][t].toDouble();
            values.push_back(row);
        }
        pressed.values.push_back(std::move(values));
    }
    return pressed;
}

PressedRuns PressRun(const Studies::TStudyForm &form, int runs)
{
    FreshProgram program(form);
    return PressRun(program, runs);
}

// Leaves the control's memory limit and callbacks at their defaults, so its results can serve as
// the yardstick for runs under tighter limits.
TReplicatesResult Replicates(const Studies::TStudyForm &form, int count, unsigned threads = 1)
{
    TStudyControl control;
    control.threads = threads;
    return RunReplicates({form, count}, control);
}

void ExpectSameDistribution(const Studies::TDistribution &a, const Studies::TDistribution &b, int t, TSeries s)
{
    // Both arrays must list the figures in the same order, since a failure names a figure by its
    // position: figure 5 is the median.
    const double figuresA[] = {a.mean, a.sd, a.min, a.q2_5, a.q25, a.median, a.q75, a.q97_5, a.max};
    const double figuresB[] = {b.mean, b.sd, b.min, b.q2_5, b.q25, b.median, b.q75, b.q97_5, b.max};
    EXPECT_EQ(a.reached, b.reached) << "t " << t << " series " << static_cast<int>(s);
    for (std::size_t i = 0; i < std::size(figuresA); ++i)
        EXPECT_TRUE(SameFigure(figuresA[i], figuresB[i]))
            << "t " << t << " series " << static_cast<int>(s) << " figure " << i << ": " << figuresA[i] << " vs " << figuresB[i];
}

// Replicate i must be the i-th press of Run, also after replicates that
// stopped early and so drew fewer values than a full run.
TEST(Replicates, EachIsThePressOfRunInAFreshProgram)
{
    const Studies::TStudyForm form = StoppingForm();
    constexpr int count = 40;
    const PressedRuns pressed = PressRun(form, count);
    int stoppedBeforeLimit = 0;
    // Adds one for each run that is both stopped and shorter than 210 generations. The two asserts
    // want some such runs but not all 40: without short runs nothing would shift the later starts,
    // and without others the mix would go untested.
    for (const auto &summary : pressed.summaries)
        stoppedBeforeLimit += summary.status == TRunStatus::Stopped && summary.generations < 210;
    ASSERT_GT(stoppedBeforeLimit, 0) << "the fixture must draw fewer values in some runs";
    ASSERT_LT(stoppedBeforeLimit, count);

    for (unsigned threads : {1u, 3u}) {
        const TReplicatesResult result = Replicates(form, count, threads);
        EXPECT_TRUE(result.varied);
        ASSERT_EQ(result.replicates.size(), std::size_t{count});
        int last = 0;
        for (int i = 0; i < count; ++i) {
            const auto &got = result.replicates[i];
            const auto &want = pressed.summaries[i];
            EXPECT_EQ(got.status, want.status) << "replicate " << i + 1;
            EXPECT_EQ(got.message, want.message) << "replicate " << i + 1;
            EXPECT_EQ(got.generations, want.generations) << "replicate " << i + 1;
            EXPECT_EQ(got.ne, want.ne) << "replicate " << i + 1;
            // The longest run sets how many generations the result covers. If the longest had 200
            // generations there would be 200 * 9 = 1800 cells, the later ones describing only the
            // runs that got that far.
            last = std::max(last, want.generations);
        }

        // Every cell describes exactly the pressed runs' values.
        ASSERT_EQ(result.generations.size(), std::size_t(last) * Series);
        for (const Studies::TGenerationStatistics &cell : result.generations) {
            if (cell.t == 1 && cell.series >= TSeries::NeI)
                continue; // no size yet: see the next test
            std::vector<double> values;
            for (int i = 0; i < count; ++i)
                if (pressed.summaries[i].generations >= cell.t) {
                    const double v = pressed.values[i][cell.t - 1][static_cast<int>(cell.series)];
                    // A stored Nea above 9e29 counts as infinite in the study's cells, so it is
                    // turned into infinity before being described; otherwise the mean and the
                    // upper quantiles would differ.
                    values.push_back(cell.series == TSeries::Nea && v > 9e29 ? std::numeric_limits<double>::infinity() : v);
                }
            ExpectSameDistribution(cell.values, Studies::Describe(values), cell.t, cell.series);
        }
    }
}

// An effective size needs the change from the generation before: the
// engine's zero at generation 1 is no value to describe.
TEST(Replicates, SizesAreNotDescribedBeforeTheirFirstGeneration)
{
    // One form with variation and one without, because seven identical runs must still give a
    // defined sd at generation 2.
    for (const Studies::TStudyForm &form : {VariedForm(), Studies::DefaultStudyForm()}) {
        const TReplicatesResult result = Replicates(form, 7);
        for (const Studies::TGenerationStatistics &cell : result.generations) {
            // Relies on the cells being ordered by generation, so the first cell past generation 2
            // ends the check.
            if (cell.t > 2)
                break;
            const Studies::TDistribution &d = cell.values;
            EXPECT_EQ(d.reached, 7u);
            // The comparison relies on the sizes coming last in TSeries, from NeI on. At
            // generation 1 their figures are NaN although reached still counts all seven
            // replicates.
            const bool defined = cell.t == 2 || cell.series < TSeries::NeI;
            for (double figure : {d.mean, d.sd, d.min, d.q2_5, d.q25, d.median, d.q75, d.q97_5, d.max})
                EXPECT_EQ(std::isnan(figure), !defined)
                    << "t " << cell.t << " " << Studies::SeriesName(cell.series) << " varied " << result.varied;
        }
    }
}

TEST(Replicates, FiguresDoNotDependOnTheNumberOfThreads)
{
    const Studies::TStudyForm form = FormWith({{TEdit::StochasticVariance, "20"}, {TEdit::GenerationTime, "60"}},
                                              {TCheck::StochasticCheckBox, TCheck::StochasticNCheck});
    const TReplicatesResult one = Replicates(form, 300, 1);
    // Neither 2 nor 7 threads is a special case of the serial run, and 300 is not a multiple of 7,
    // so the work cannot be split evenly there.
    for (unsigned threads : {2u, 7u}) {
        const TReplicatesResult many = Replicates(form, 300, threads);
        ASSERT_EQ(many.generations.size(), one.generations.size());
        for (std::size_t c = 0; c < one.generations.size(); ++c)
            ExpectSameDistribution(many.generations[c].values, one.generations[c].values, one.generations[c].t,
                                   one.generations[c].series);
        for (std::size_t i = 0; i < one.replicates.size(); ++i)
            EXPECT_EQ(many.replicates[i].ne, one.replicates[i].ne) << "replicate " << i + 1;
        for (int ne = 0; ne < Studies::NeCount; ++ne) {
            EXPECT_EQ(many.summaries[ne].mean, one.summaries[ne].mean);
            EXPECT_EQ(many.summaries[ne].q97_5, one.summaries[ne].q97_5);
        }
    }
}

// Too little memory for every replicate's values at once: the replicates
// run twice, a block at a time (the first, which bounds the buckets, 1024
// wide at least), the second time from the starts the first pass found, and
// give the same figures. Runs that stop early, and a Nea that is infinite in
// every replicate, meet the buckets' edge cases.
TEST(Replicates, TwoPassesInBlocksGiveTheSameFigures)
{
    // The counts lie on both sides of the 1024 replicates the first block holds at least: 1040
    // leaves 16 for further blocks, while 150 and 60 fit into the first one.
    const struct {
        const char *name;
        Studies::TStudyForm form;
        int replicates;
        int blockReplicates;
    } cases[] = {
        {"stopping", StoppingForm(), 1040, 7},
        {"varied", VariedForm(), 1100, 16},
        {"one a block", VariedForm(), 1030, 1},
        {"one block", VariedForm(), 150, 16},
        {"no dispersal", FormWith({{TEdit::MaleDispersal, "0"}, {TEdit::FemaleDispersal, "0"},
                                   {TEdit::StochasticVariance, "10"}, {TEdit::GenerationTime, "40"}},
                                  {TCheck::StochasticCheckBox, TCheck::StochasticNCheck}),
         60, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TReplicatesResult whole = Replicates(c.form, c.replicates, 2);
        TStudyControl control;
        control.threads = 3;
        const std::size_t perReplicate =
            Studies::TReplicateValues::BytesPerReplicate(1, GeneEng::MaxGeneration);
        // The limit is stated in replicates' worth of values, each taken at the engine's longest
        // run. A block of 7 gives room for 4 * 7 = 28 replicates, far fewer than the 1040 asked
        // for.
        control.memory = 4 * perReplicate * static_cast<std::size_t>(c.blockReplicates);
        std::vector<std::size_t> progress;
        // Both passes count towards the progress, so 1040 replicates are reported out of 2080.
        // This also shows that the study really took two passes.
        const auto total = 2 * static_cast<std::size_t>(c.replicates);
        control.progress = [&](std::size_t done, std::size_t all) {
            EXPECT_EQ(all, total);
            // Appends to a plain vector without a lock, so the test depends on reports never
            // overlapping, even with three threads at work.
            progress.push_back(done);
        };
        const TReplicatesResult twice = RunReplicates({c.form, c.replicates}, control);
        ASSERT_EQ(twice.generations.size(), whole.generations.size());
        for (std::size_t cell = 0; cell < whole.generations.size(); ++cell) {
            EXPECT_EQ(twice.generations[cell].t, whole.generations[cell].t);
            ExpectSameDistribution(twice.generations[cell].values, whole.generations[cell].values,
                                   whole.generations[cell].t, whole.generations[cell].series);
        }
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(progress.back(), total);
    }
}

// The first pass runs rounds of replicates ahead of the start they are
// known to have; a guess whose start proves wrong runs again, so progress
// counts only the replicates kept after each round, never the guesses.
// With every replicate drawing as planned the rounds double, so a thousand
// replicates take a handful of reports, not one a replicate.
TEST(Replicates, ProgressCountsReplicatesKeptNotGuesses)
{
    TStudyControl control;
    control.threads = 1;
    std::vector<std::size_t> progress;
    control.progress = [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 1000u);
        progress.push_back(done);
    };
    RunReplicates({VariedForm(), 1000}, control);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1000u);
    // Rounds that start at one replicate and double reach 1 + 2 + 4 + ... + 512 = 1023 after ten
    // reports, so twelve leaves a little room and still rules out steady small rounds.
    EXPECT_LE(progress.size(), 12u);
}

TEST(Replicates, WithoutVariationEveryReplicateIsTheSameRun)
{
    const Studies::TStudyForm form = Studies::DefaultStudyForm();
    const TReplicatesResult result = Replicates(form, 5);
    const PressedRuns pressed = PressRun(form, 1);
    EXPECT_FALSE(result.varied);
    // 20.83 * 3.98 = 82.9034.
    EXPECT_NEAR(result.census, 20.83 * (2.65 + 1.33), 1e-6);
    for (const auto &replicate : result.replicates) {
        EXPECT_EQ(replicate.generations, pressed.summaries[0].generations);
        EXPECT_TRUE(replicate.converged);
        EXPECT_EQ(replicate.ne, pressed.summaries[0].ne);
    }
    // The last cell is the last series of the last generation, which is why it must be Nea and why
    // index 8 of the pressed row is its counterpart.
    const auto &cell = result.generations.back();
    EXPECT_EQ(cell.t, pressed.summaries[0].generations);
    EXPECT_EQ(cell.series, TSeries::Nea);
    EXPECT_EQ(cell.values.reached, 5u);
    EXPECT_EQ(cell.values.sd, 0);
    EXPECT_EQ(cell.values.q2_5, pressed.values[0].back()[8]);
    EXPECT_EQ(result.summaries[0].median, pressed.summaries[0].ne[0]);
}

// A form that no check could read as a whole still runs when Run would.
TEST(Replicates, ALoadedDocumentRunsAsItsRunButtonWould)
{
    FreshProgram program(Studies::DefaultStudyForm());
    LoadRefusedVarianceFile(program);
    // The form is taken from the loaded document before any press on it, so the study and the
    // presses below start from the same state.
    const TReplicatesResult result = Replicates(Studies::StudyFormOf(program.document), 4, 2);
    const PressedRuns pressed = PressRun(program, 4);
    ASSERT_TRUE(result.varied);
    ASSERT_EQ(result.replicates.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(result.replicates[i].generations, pressed.summaries[i].generations) << i;
        EXPECT_EQ(result.replicates[i].ne, pressed.summaries[i].ne) << i;
    }
    // Without a difference between the presses, the comparison above could not tell replicates in
    // the wrong order.
    EXPECT_NE(pressed.summaries[0].ne, pressed.summaries[1].ne);
}

TEST(Replicates, ARefusedFormRunsNothing)
{
    // phi(f) above 1 disables Run.
    const auto disabled = FormWith({{TEdit::ProgenyVariance, "40.000"}});
    EXPECT_THROW(
        try { Replicates(disabled, 3); } catch (const Studies::TStudyRefused &refused) {
            // rfind with position 0 tests only the start of the message, since the phi value after
            // it is not fixed here. The rethrow lets EXPECT_THROW see the exception.
            EXPECT_EQ(std::string(refused.what()).rfind("Run button disabled: phi(m) = ", 0), 0u) << refused.what();
            throw;
        },
        Studies::TStudyRefused);
    EXPECT_THROW(Replicates(Studies::DefaultStudyForm(), 0), Studies::TStudyRefused);
}

TEST(Replicates, ACancelledStudyThrows)
{
    std::stop_source stop;
    TStudyControl control;
    control.threads = 2;
    control.stop = stop.get_token();
    std::size_t reports = 0;
    // Asks for the stop from inside the first report. One report in all shows that no further
    // round was reported after the request, long before 100000 replicates.
    control.progress = [&](std::size_t, std::size_t) {
        ++reports;
        stop.request_stop();
    };
    const Studies::TStudyForm form = FormWith({{TEdit::StochasticVariance, "20"}},
                                              {TCheck::StochasticCheckBox, TCheck::StochasticNCheck});
    EXPECT_THROW(RunReplicates({form, 100000}, control), Studies::TStudyCancelled);
    EXPECT_EQ(reports, 1u);
}

} // namespace
