// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <gtest/gtest.h>

#include "StudyTesting.h"
#include "Studies/GroupsNeeded.h"
#include "Studies/Sweep.h"

namespace {

using Ecoform::TEdit;
using Studies::TNe;

// Checks the search for the smallest number of groups whose effective size reaches a target, using
// real runs of the form. Sweeps over the group size give the expected answers: a scan of the whole
// grid from 1 to 4 groups, single runs beyond the form's limit, and the two grid points around an
// answer found with replicates. Many comparisons are exact, so a sweep and the search must give
// the same figure for the same group size.
const Studies::TStudyControl FourThreads{4, {}, {}};

// Sweeps the group size alone and returns one point for each text, in the order of the texts; the
// tests use that to go from an index to a text.
std::vector<Studies::TSweepPoint> GroupsScan(const Studies::TStudyForm &form, std::vector<std::string> texts,
                                             int replicates = 1)
{
    const Studies::TSweepSettings settings{
        form, {Studies::TSweepAxis{"s", TEdit::GroupSize, "", std::move(texts)}}, replicates, {}};
    return Studies::RunSweep(settings, FourThreads).points;
}

std::vector<std::string> GridTexts(int fromThousandths, int toThousandths)
{
    std::vector<std::string> texts;
    // Adding 1000 and cutting off the first digit keeps the leading zeros: 1005 gives "1" and
    // "1005" without its 1, so "1.005".
    for (int units = fromThousandths; units <= toThousandths; ++units)
        texts.push_back(std::to_string(units / 1000) + "." + std::to_string(1000 + units % 1000).substr(1));
    return texts;
}

// Every grid value from 1 to 4 groups, one by one, against the search.
TEST(GroupsNeeded, AgreesWithABruteForceScanOfTheGrid)
{
    const Studies::TStudyForm form = Studies::DefaultStudyForm();
    const std::vector<std::string> texts = GridTexts(1000, 4000);
    const auto scan = GroupsScan(form, texts);
    for (TNe summary : {TNe::NeI, TNe::Nea})
        for (std::size_t at : {0u, 1u, 1234u, 2999u}) {
            // Index 1234 stands for 2.234 groups. The target lies a little below the size there,
            // so that point reaches it; at index 0 it is the size itself, which shows that
            // equality counts as reached.
            const double target = At(scan[at].run.ne, summary) - (at == 0 ? 0 : 1e-9);
            std::size_t first = 0;
            // Needs no bound: the target comes from a point of this scan, so the loop stops there
            // at the latest.
            while (At(scan[first].run.ne, summary) < target)
                ++first;
            const auto result = Studies::RunGroupsNeeded({form, target, summary, 1}, FourThreads);
            ASSERT_TRUE(result.reached) << target;
            EXPECT_EQ(result.groups, std::stod(texts[first])) << target;
            EXPECT_EQ(result.wholeGroups, static_cast<int>(std::ceil(result.groups)));
            EXPECT_EQ(result.ne, At(scan[first].run.ne, summary));
            // The census counts the n = 2.65 females and m = 1.33 males of each group, so 2.234
            // groups make about 8.89.
            EXPECT_NEAR(result.census, result.groups * (2.65 + 1.33), 1e-9);
            EXPECT_FALSE(result.beyondForm);
            EXPECT_EQ(result.note, "");
        }
}

// A run of the form with GroupSize holding a text the form's check would refuse.
Studies::TNeValues SummaryAtGroups(const std::string &groups)
{
    const auto form = StudyTesting::FormWith({{TEdit::GroupSize, groups}});
    // The group size sits in the form and not on the axis, because the sweep refuses an axis text
    // beyond the limit. The axis only repeats the default 0.020 of df and so gives a single point.
    const Studies::TSweepSettings settings{
        form, {Studies::TSweepAxis{"df", TEdit::FemaleDispersal, "", {"0.020"}}}, 1, {}};
    return Studies::RunSweep(settings, FourThreads).points.at(0).run.ne;
}

TEST(GroupsNeeded, GoesPastTheFormsLimitAndSaysWhenATargetIsNotReached)
{
    const Studies::TStudyForm form = Studies::DefaultStudyForm();
    // Just above the size at 250.000, so the answer must be a later grid point. The next line
    // makes sure that one step of 0.001 is enough.
    const double target = SummaryAtGroups("250.000")[0] + 1e-9;
    ASSERT_GE(SummaryAtGroups("250.001")[0], target);
    const auto beyond = Studies::RunGroupsNeeded({form, target, TNe::NeI, 1}, FourThreads);
    ASSERT_TRUE(beyond.reached);
    EXPECT_TRUE(beyond.beyondForm);
    EXPECT_EQ(beyond.groups, 250.001);
    // Rounded up, because a quarter of a thousand groups falls just short of the target.
    EXPECT_EQ(beyond.wholeGroups, 251);
    EXPECT_EQ(beyond.ne, SummaryAtGroups("250.001")[0]);
    // Typed into the form, the same number of groups is refused.
    EXPECT_EQ(GroupsScan(form, {"250.001"})[0].run.status, Studies::TRunStatus::Refused);

    const auto never = Studies::RunGroupsNeeded({form, 1e12, TNe::NeI, 1}, FourThreads);
    EXPECT_FALSE(never.reached);
    EXPECT_EQ(never.note, "not reached");
    // The search gives up only after trying the largest number of groups.
    EXPECT_EQ(never.curve.back().groups, Studies::MaxGroups);
}

// With replicates the target applies to the median of the summaries.
TEST(GroupsNeeded, WithReplicatesTheMedianReachesTheTarget)
{
    const Studies::TStudyForm form = StudyTesting::VariedForm();
    constexpr int Replicates = 5;
    const auto scan = GroupsScan(form, {"7.500"}, Replicates);
    // The middle one of five NeI values, so the answer cannot lie far from 7.5 groups.
    const double target = scan[0].summaries[0].median;
    const auto result = Studies::RunGroupsNeeded({form, target, TNe::NeI, Replicates}, FourThreads);
    ASSERT_TRUE(result.reached);
    // Sweeps the answer and the grid point before it: the first must miss the target and the
    // second reach it. Rounding to whole thousandths removes the binary error of groups * 1000.
    const auto around = GroupsScan(form, GridTexts(static_cast<int>(std::lround(result.groups * 1000)) - 1,
                                                   static_cast<int>(std::lround(result.groups * 1000))),
                                   Replicates);
    EXPECT_LT(around[0].summaries[0].median, target);
    EXPECT_GE(around[1].summaries[0].median, target);
    // Holds only if the search and the sweep draw the same random numbers for each replicate.
    EXPECT_EQ(result.ne, around[1].summaries[0].median);
}

} // namespace
