// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <sstream>
#include <stop_token>

#include <gtest/gtest.h>

#include "StudyTesting.h"
#include "Studies/Replicates.h"
#include "Studies/StudyFile.h"
#include "Studies/Sweep.h"

namespace {

using Ecoform::TCheck;
using Ecoform::TEdit;
using Studies::TRunStatus;
using Studies::TSweepAxis;
using StudyTesting::FormWith;

// Runs parameter sweeps in memory and compares their points with figures known beforehand, with
// the replicates study and with the written file. Most tests build a grid of form texts, hand it
// to RunSweep with a thread count, and read the points back by position. A text the form refuses
// has to come back as a refused point with the form's message, while settings that cannot be run
// throw before any point. Several tests repeat a sweep on other thread counts or shards, since
// neither may change a figure or a byte.
const std::string GroupsRange = "Not a Valid Number.  Must be >= 1.000 and <= 100.000";

// Builds a sweep with a single axis, so point i types texts[i] into GroupSize and a test can find
// its points by position. The last member is the shard, left at its default.
Studies::TSweepSettings SweepOfGroups(Studies::TStudyForm form, std::vector<std::string> texts, int replicates = 1)
{
    return {std::move(form), {TSweepAxis{"s", TEdit::GroupSize, "", std::move(texts)}}, replicates, {}};
}

// Sets the thread count alone. The stop token and the progress callback stay empty, so these runs
// can be neither cancelled nor watched.
Studies::TStudyControl Threads(unsigned threads) { return {threads, {}, {}}; }

TEST(SweepGrid, TheFirstAxisVariesSlowest)
{
    Studies::TSweepSettings settings;
    settings.axes = {TSweepAxis{"n", TEdit::Females, "2,3", {"2", "3"}},
                     TSweepAxis{"m", TEdit::Males, "1:1.2:0.1", {"1.000", "1.100", "1.200"}}};
    // Point numbers count from 0, with the last axis turning fastest. With 2 and 3 texts, point 4
    // is 4 / 3 = 1 on the first axis and 4 % 3 = 1 on the second, which gives "3" and "1.100".
    EXPECT_EQ(Studies::SweepPointTexts(settings, 0), (std::vector<std::string>{"2", "1.000"}));
    EXPECT_EQ(Studies::SweepPointTexts(settings, 2), (std::vector<std::string>{"2", "1.200"}));
    EXPECT_EQ(Studies::SweepPointTexts(settings, 4), (std::vector<std::string>{"3", "1.100"}));
    EXPECT_EQ(Studies::SweepPointTexts(settings, 5), (std::vector<std::string>{"3", "1.200"}));
}

TEST(Sweep, ARefusedPointCarriesTheFormsMessageAndTheSweepGoesOn)
{
    // The texts cover a value below the range, one above it, one that is no number and the lower
    // limit 1 itself, which is accepted. Good points stand between refused ones, so a refusal that
    // leaked into the next point would show.
    const auto result = Studies::RunSweep(
        SweepOfGroups(Studies::DefaultStudyForm(), {"0.5", "20.83", "150", "abc", "1"}), Threads(2));
    ASSERT_EQ(result.points.size(), 5u);
    const TRunStatus statuses[] = {TRunStatus::Refused, TRunStatus::Ok, TRunStatus::Refused, TRunStatus::Refused,
                                   TRunStatus::Ok};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto &point = result.points[i];
        EXPECT_EQ(point.index, i);
        EXPECT_EQ(point.run.status, statuses[i]) << i;
        EXPECT_EQ(point.run.message, statuses[i] == TRunStatus::Refused ? GroupsRange : "") << i;
        // Compares two truth values: a point that ran has a generation count above 0, and a
        // refused one has none.
        EXPECT_EQ(point.run.generations > 0, statuses[i] == TRunStatus::Ok) << i;
    }
    // The run of the form as it stands, and the census of its groups.
    EXPECT_EQ(result.points[1].run.generations, 14);
    EXPECT_TRUE(result.points[1].run.converged);
    // The census is groups times females plus males, here 20.83 * 3.98 = 82.9034.
    EXPECT_NEAR(result.points[1].census, 20.83 * (2.65 + 1.33), 1e-9);
    EXPECT_TRUE(std::isnan(result.points[0].census));
    EXPECT_LT(result.points[4].run.ne[0], result.points[1].run.ne[0]);
}

TEST(Sweep, RunErrorsAndEarlyStopsAreReportedWithTheirMessages)
{
    // The cycle divides by its period: every run fails, refused points stay refused.
    const auto failing = Studies::RunSweep(
        SweepOfGroups(FormWith({{TEdit::CyclePeriod, "0"}}, {TCheck::CyclesCheckBox}), {"0", "5"}), Threads(1));
    EXPECT_EQ(failing.points[0].run.status, TRunStatus::Refused);
    EXPECT_EQ(failing.points[1].run.status, TRunStatus::Failed);
    EXPECT_EQ(failing.points[1].run.message, "Floating point division by zero");

    // One group: the correlations saturate and the run stops early.
    const auto stopping = Studies::RunSweep(
        SweepOfGroups(FormWith({{TEdit::CyclePeriod, "4"}}, {TCheck::CyclesCheckBox}), {"1", "20.830"}), Threads(2));
    // A stopped run differs from a failed one in that it got through some generations first. It
    // keeps their count, and the message names the same generation.
    EXPECT_EQ(stopping.points[0].run.status, TRunStatus::Stopped);
    EXPECT_EQ(stopping.points[0].run.message, "Run stopped after generation 213: Floating point division by zero");
    EXPECT_EQ(stopping.points[0].run.generations, 213);
    EXPECT_EQ(stopping.points[1].run.status, TRunStatus::Ok);
}

TEST(Sweep, TwoEditsAreTypedInTheirOrderAndAShardRunsItsOwnPoints)
{
    Studies::TSweepSettings settings;
    settings.form = Studies::DefaultStudyForm();
    // Males may not exceed Females: whether 3 males are refused depends on
    // the Females typed before them.
    settings.axes = {TSweepAxis{"n", TEdit::Females, "", {"2", "4"}},
                     TSweepAxis{"Males", TEdit::Males, "", {"1", "3", "1.5"}}};
    // Shard 2 of 4 takes the points whose number leaves 1 when divided by 4. Of the six points 0
    // to 5 these are 1 and 5, which lie under different Females texts.
    settings.shard = {2, 4};
    const auto result = Studies::RunSweep(settings, Threads(3));
    ASSERT_EQ(result.points.size(), 2u);
    // The index is the point's place in the whole grid and not in the shard, so rows from several
    // shards can be put back in order.
    EXPECT_EQ(result.points[0].index, 1u);
    EXPECT_EQ(result.points[0].texts, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(result.points[0].run.status, TRunStatus::Refused);
    // The upper limit 2.000 in the message is the Females text of this same point, which shows
    // that Females was typed before Males was checked.
    EXPECT_EQ(result.points[0].run.message, "Not a Valid Number.  Must be >= 1.000 and <= 2.000");
    EXPECT_EQ(result.points[1].index, 5u);
    EXPECT_EQ(result.points[1].texts, (std::vector<std::string>{"4", "1.5"}));
    EXPECT_EQ(result.points[1].run.status, TRunStatus::Ok);
    EXPECT_NEAR(result.points[1].census, 20.83 * (4 + 1.5), 1e-9);
}

// Every point meets the random numbers of a freshly started program: at the
// base values its replicates are the replicates study's, also where runs
// stop early and so draw fewer values than planned.
TEST(Sweep, EachPointsReplicatesAreThePressesOfRunInAFreshProgram)
{
    constexpr int Replicates = 6;
    // The second member is the group size the form already holds, so typing it leaves the form's
    // values as they are and the replicates study can serve as the reference.
    for (const auto &[form, base] : {std::pair{StudyTesting::VariedForm(), "20.830"},
                                     std::pair{StudyTesting::StoppingForm(), "1.000"}}) {
        const auto replicates = Studies::RunReplicates({form, Replicates}, Threads(1));
        for (unsigned threads : {1u, 4u}) {
            // The size 10 comes first so that random numbers carried over from one point to the
            // next would spoil the second. The base is listed twice because both of its points
            // must start from the same random state.
            const auto sweep = Studies::RunSweep(SweepOfGroups(form, {"10", base, base}, Replicates), Threads(threads));
            for (std::size_t point : {1u, 2u})
                for (int ne = 0; ne < Studies::NeCount; ++ne) {
                    // Compared exactly, without a tolerance: the same draws in the same order must
                    // give the same bits on one thread and on four.
                    EXPECT_EQ(sweep.points[point].summaries[ne].mean, replicates.summaries[ne].mean) << base;
                    EXPECT_EQ(sweep.points[point].summaries[ne].median, replicates.summaries[ne].median) << base;
                    EXPECT_EQ(sweep.points[point].summaries[ne].q97_5, replicates.summaries[ne].q97_5) << base;
                }
            // The point's own run shows the effective sizes of its first replicate, while its
            // status and message below come from the first replicate that stopped.
            EXPECT_EQ(sweep.points[1].run.ne, replicates.replicates[0].ne);
            EXPECT_NE(sweep.points[0].summaries[0].mean, sweep.points[1].summaries[0].mean);
            // How many stopped, and the message names the replicate it is from.
            ASSERT_TRUE(sweep.points[1].counts);
            EXPECT_EQ(*sweep.points[1].counts, Studies::CountEnds(replicates.replicates));
            EXPECT_EQ(replicates.counts, Studies::CountEnds(replicates.replicates));
            // Finds the first stopped replicate by its status. VariedForm may have none, so the
            // end iterator has to be tested before the message is read.
            const auto stopped = std::ranges::find(replicates.replicates, TRunStatus::Stopped, &Studies::TRunSummary::status);
            if (stopped != replicates.replicates.end()) {
                EXPECT_EQ(sweep.points[1].run.status, TRunStatus::Stopped);
                // Replicates are numbered from 1 in the message: one found at position 2 is
                // reported as "replicate 3: " followed by its own message.
                EXPECT_EQ(sweep.points[1].run.message, "replicate " +
                                                           std::to_string(stopped - replicates.replicates.begin() + 1) +
                                                           ": " + stopped->message);
            }
        }
    }
    // The fixture that stops must show it.
    const auto stopping = Studies::RunReplicates({StudyTesting::StoppingForm(), Replicates}, Threads(1));
    // Some of the six replicates must stop and some must not. If none or all of them did, the
    // comparison above would not cover replicates that end in different ways.
    EXPECT_GT(stopping.counts->stopped, 0u);
    EXPECT_LT(stopping.counts->stopped, std::size_t{Replicates});
}

// Written as it runs, batch by batch from the worker threads, a sweep is
// the file of its whole result: over many batches, with refused points,
// replicates, shards and one that holds no point.
TEST(Sweep, WrittenAsItRunsItIsTheFileOfItsResult)
{
    const auto written = [](const Studies::TSweepSettings &settings, unsigned threads) {
        // Starts with text already in the string, to show that RunSweepInto appends to it and
        // leaves what is there alone.
        std::string text = "before\n";
        Studies::RunSweepInto(text, settings, Threads(threads));
        return text;
    };
    // The reference: the whole result is held in memory, computed on one thread, and written in
    // one go.
    const auto whole = [](const Studies::TSweepSettings &settings) {
        std::ostringstream out;
        Studies::WriteSweep(out, Studies::RunSweep(settings, Threads(1)));
        return out.str();
    };
    std::vector<std::string> groups;
    // Every seventh point, starting with number 3, gets "0" and is refused, 57 of the 400. The
    // others cycle through the sizes 1 to 50, for example "5" at i = 4.
    for (int i = 0; i < 400; ++i)
        groups.push_back(i % 7 == 3 ? "0" : std::to_string(1 + i % 50));
    auto many = SweepOfGroups(Studies::DefaultStudyForm(), groups);
    auto replicated = SweepOfGroups(StudyTesting::VariedForm(), {"5", "0", "20.830", "7"}, 3);
    auto sharded = many;
    sharded.shard = {2, 3};
    auto empty = SweepOfGroups(Studies::DefaultStudyForm(), {"5", "6"});
    // Two points have the numbers 0 and 1, while shard 3 of 3 would begin with number 2, so it
    // holds none.
    empty.shard = {3, 3};
    for (const auto *settings : {&many, &replicated, &sharded, &empty}) {
        const std::string expected = whole(*settings);
        for (unsigned threads : {1u, 3u})
            EXPECT_EQ(written(*settings, threads), "before\n" + expected) << threads;
    }
    // Makes sure the long sweep does contain refused rows; otherwise the comparison above would
    // not cover them.
    EXPECT_NE(whole(many).find("\trefused\t"), std::string::npos);
    const std::string header = whole(empty);
    EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 37); // the '#' lines and the header row alone

    // Refused before any point: nothing is written.
    auto disabled = SweepOfGroups(FormWith({{TEdit::ProgenyVariance, "30"}}), {"5"});
    std::string text;
    EXPECT_THROW(Studies::RunSweepInto(text, disabled, Threads(2)), Studies::TStudyRefused);
    EXPECT_EQ(text, "");
}

TEST(Sweep, RefusesSettingsItCannotRunAndStopsWhenAsked)
{
    auto settings = SweepOfGroups(Studies::DefaultStudyForm(), {"5"});
    // The faults are set one at a time, and each is put right before the next, so that a throw can
    // be laid to a single cause: no replicates, then a shard number above the shard count, then
    // the same edit on two axes.
    settings.replicates = 0;
    EXPECT_THROW(Studies::RunSweep(settings, Threads(1)), Studies::TStudyRefused);
    settings.replicates = 1;
    settings.shard = {3, 2};
    EXPECT_THROW(Studies::RunSweep(settings, Threads(1)), Studies::TStudyRefused);
    settings.shard = {};
    settings.axes.push_back(settings.axes.front());
    EXPECT_THROW(Studies::RunSweep(settings, Threads(1)), Studies::TStudyRefused);
    // More points than one process holds, unless they are split into shards.
    const std::vector<std::string> many(10'000, "5");
    // Two axes of 10,000 texts make 100,000,000 points. The shard is left at its default, so a
    // single process would have to hold them all.
    Studies::TSweepSettings huge{Studies::DefaultStudyForm(),
                                 {TSweepAxis{"s", TEdit::GroupSize, "", many}, TSweepAxis{"n", TEdit::Females, "", many}},
                                 1,
                                 {}};
    EXPECT_THROW(Studies::RunSweep(huge, Threads(1)), Studies::TStudyRefused);
    // The base form itself: Run is disabled when phi leaves [0, 1].
    auto disabled = SweepOfGroups(FormWith({{TEdit::ProgenyVariance, "30"}}), {"5"});
    EXPECT_THROW(Studies::RunSweep(disabled, Threads(1)), Studies::TStudyRefused);

    std::stop_source stop;
    // The stop is asked for before the sweep starts, which makes the outcome independent of
    // timing. A cancelled sweep throws and returns no partial result.
    stop.request_stop();
    EXPECT_THROW(Studies::RunSweep(SweepOfGroups(Studies::DefaultStudyForm(), {"5"}), {1, stop.get_token(), {}}),
                 Studies::TStudyCancelled);
}

TEST(Sweep, ReportsProgressUpToItsPoints)
{
    for (int replicates : {1, 3}) {
        // The callback appends to this plain vector without a lock, so the test relies on the
        // study not calling it from two threads at once.
        std::vector<std::size_t> done;
        const Studies::TStudyControl control{2, {}, [&](std::size_t d, std::size_t total) {
                                                 // The total counts points and not runs: it stays 70
                                                 // with three replicates, although 210 runs are made.
                                                 EXPECT_EQ(total, 70u);
                                                 done.push_back(d);
                                             }};
        Studies::RunSweep(SweepOfGroups(StudyTesting::VariedForm(), std::vector<std::string>(70, "5"), replicates),
                          control);
        // At least three reports are asked for, so a single report at the end would not do. The
        // sort check allows a figure to be repeated but not to fall, and the last report has to
        // reach the total.
        ASSERT_GT(done.size(), 2u) << replicates;
        EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
        EXPECT_EQ(done.back(), 70u);
    }
}

} // namespace
