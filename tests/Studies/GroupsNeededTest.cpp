// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <gtest/gtest.h>

#include "StudyTesting.h"
#include "Studies/GroupsNeeded.h"
#include "Studies/Sweep.h"

namespace {

using Ecoform::TEdit;
using Studies::TNe;

// Checks the search for the smallest number of groups whose Ne reaches a target against sweeps
// that run the grid values themselves, in steps of 0.001 groups. A test usually takes its target
// from a sweep, lets the search answer, then shows that the answer reaches the target and smaller
// grid values do not. This is done for single runs, for the median of replicates, for a share of
// the replicates (the assurance) and for runs over drawn parameter sets. Exact comparisons of Ne
// need the search and the sweep to produce identical runs for the same settings.
const Studies::TStudyControl FourThreads{4, {}, {}};

// Types each text into GroupSize as the single axis of a sweep. Callers rely on the points coming
// back in the order of the texts, so that scan[i] belongs to texts[i].
std::vector<Studies::TSweepPoint> GroupsScan(const Studies::TStudyForm &form, std::vector<std::string> texts,
                                             int replicates = 1)
{
    const Studies::TSweepSettings settings{
        form, {Studies::TSweepAxis{"s", TEdit::GroupSize, "", std::move(texts)}}, replicates, {}};
    return Studies::RunSweep(settings, FourThreads).points;
}

// Both ends are included. Adding 1000 and cutting off the leading 1 keeps the zeros of the
// fraction: 7005 gives "7" and "1005", hence "7.005". The arguments must not be negative.
std::vector<std::string> GridTexts(int fromThousandths, int toThousandths)
{
    std::vector<std::string> texts;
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
            // Just under the Ne of the chosen point, so that this point reaches the target. At the
            // first point the exact value is used, which also checks that equality counts as
            // reached.
            const double target = At(scan[at].run.ne, summary) - (at == 0 ? 0 : 1e-9);
            std::size_t first = 0;
            // Needs no bound: scan[at] reaches the target, so the loop stops there at the latest.
            while (At(scan[first].run.ne, summary) < target)
                ++first;
            const auto result = Studies::RunGroupsNeeded({form, target, summary, 1}, FourThreads);
            ASSERT_TRUE(result.reached) << target;
            EXPECT_EQ(result.groups, std::stod(texts[first])) << target;
            EXPECT_EQ(result.wholeGroups, static_cast<int>(std::ceil(result.groups)));
            EXPECT_EQ(result.ne, At(scan[first].run.ne, summary));
            // Groups times the females and males of one group: the first target is met by 1 group,
            // a census of 3.98.
            EXPECT_NEAR(result.census, result.groups * (2.65 + 1.33), 1e-9);
            EXPECT_FALSE(result.beyondForm);
            EXPECT_EQ(result.note, "");
        }
}

// A run of the form with GroupSize holding a text the form's check would refuse.
Studies::TNeValues SummaryAtGroups(const std::string &groups)
{
    const auto form = StudyTesting::FormWith({{TEdit::GroupSize, groups}});
    // The axis types one value into another edit, because a sweep checks what it types. GroupSize
    // is already part of the form and so does not meet its range check.
    const Studies::TSweepSettings settings{
        form, {Studies::TSweepAxis{"df", TEdit::FemaleDispersal, "", {"0.020"}}}, 1, {}};
    return Studies::RunSweep(settings, FourThreads).points.at(0).run.ne;
}

TEST(GroupsNeeded, GoesPastTheFormsLimitAndSaysWhenATargetIsNotReached)
{
    const Studies::TStudyForm form = Studies::DefaultStudyForm();
    // A hair above the Ne at 250.000, which therefore falls short; the next line makes sure that a
    // single step of the grid is enough to pass it, so 250.001 is the one right answer.
    const double target = SummaryAtGroups("250.000")[0] + 1e-9;
    ASSERT_GE(SummaryAtGroups("250.001")[0], target);
    const auto beyond = Studies::RunGroupsNeeded({form, target, TNe::NeI, 1}, FourThreads);
    ASSERT_TRUE(beyond.reached);
    EXPECT_TRUE(beyond.beyondForm);
    EXPECT_EQ(beyond.groups, 250.001);
    EXPECT_EQ(beyond.wholeGroups, 251);
    EXPECT_EQ(beyond.ne, SummaryAtGroups("250.001")[0]);
    // Typed into the form, the same number of groups is refused.
    EXPECT_EQ(GroupsScan(form, {"250.001"})[0].run.status, Studies::TRunStatus::Refused);

    const auto never = Studies::RunGroupsNeeded({form, 1e12, TNe::NeI, 1}, FourThreads);
    EXPECT_FALSE(never.reached);
    EXPECT_EQ(never.note, "not reached");
    // The search gives up only after trying its upper end.
    EXPECT_EQ(never.curve.back().groups, Studies::MaxGroups);
}

// With replicates the target applies to the median of the summaries.
TEST(GroupsNeeded, WithReplicatesTheMedianReachesTheTarget)
{
    const Studies::TStudyForm form = StudyTesting::VariedForm();
    constexpr int Replicates = 5;
    const auto scan = GroupsScan(form, {"7.500"}, Replicates);
    const double target = scan[0].summaries[0].median;
    const auto result = Studies::RunGroupsNeeded({form, target, TNe::NeI, Replicates}, FourThreads);
    ASSERT_TRUE(result.reached);
    // The answer and the grid value just below it. Rounding to whole thousandths keeps a product
    // such as 7499.9999 from being cut to the wrong step.
    const auto around = GroupsScan(form, GridTexts(static_cast<int>(std::lround(result.groups * 1000)) - 1,
                                                   static_cast<int>(std::lround(result.groups * 1000))),
                                   Replicates);
    EXPECT_LT(around[0].summaries[0].median, target);
    EXPECT_GE(around[1].summaries[0].median, target);
    EXPECT_EQ(result.ne, around[1].summaries[0].median);
}

} // namespace

namespace {

// Every grid value up to the answer, with the shares of the replicates below
// the target, against the search with an assurance.
TEST(GroupsNeeded, WithAnAssuranceAgreesWithABruteForceScanOfTheGrid)
{
    const Studies::TStudyForm form = StudyTesting::VariedForm();
    constexpr int Replicates = 10;
    constexpr double Assurance = 0.9;
    const double target = GroupsScan(form, {"2.500"}, Replicates)[0].summaries[0].q2_5;
    Studies::TGroupsSettings settings{form, target, TNe::NeI, Replicates};
    settings.assurance = Assurance;
    const auto result = Studies::RunGroupsNeeded(settings, FourThreads);
    ASSERT_TRUE(result.reached);
    // Keeps the scan below to at most 5000 grid values of ten replicates each.
    ASSERT_LT(result.groups, 6);

    const auto last = static_cast<int>(std::lround(result.groups * 1000));
    Studies::TSweepSettings scan{
        form, {Studies::TSweepAxis{"s", TEdit::GroupSize, "", GridTexts(1000, last)}}, Replicates, {}};
    scan.targets = {target};
    const auto points = Studies::RunSweep(scan, FourThreads).points;
    // With all ten replicates counted, 9 at or above the target are enough and 8 are not.
    const auto reaching = [](const Studies::TSweepPoint &point) {
        const Studies::TShareBelow &below = point.shortfalls.at(0).share;
        return static_cast<double>(below.counted - below.below) >= Assurance * static_cast<double>(below.counted);
    };
    // Leaves out the last point, the answer itself, which has to be the first to pass.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        ASSERT_FALSE(reaching(points[i])) << points[i].texts[0];
    EXPECT_TRUE(reaching(points.back()));
    // The 9th largest of ten is at least the target, and is the figure shown.
    EXPECT_GE(result.ne, target);
    // The 9th largest of ten is the 2nd smallest, so it cannot exceed the median.
    EXPECT_LE(result.ne, points.back().summaries[0].median);
}

TEST(GroupsNeeded, AnAssuranceOfOneHalfWithAnOddNumberOfReplicatesIsTheMedianAnswer)
{
    const Studies::TStudyForm form = StudyTesting::VariedForm();
    constexpr int Replicates = 5;
    const double target = GroupsScan(form, {"7.500"}, Replicates)[0].summaries[0].median;
    const Studies::TGroupsSettings median{form, target, TNe::NeI, Replicates};
    // Differs from the median settings in the assurance alone. Half of 5 replicates is 2.5,
    // rounded up to 3, and the third largest of five is the median, so even the curves have to
    // agree.
    Studies::TGroupsSettings half = median;
    half.assurance = 0.5;
    const auto byMedian = Studies::RunGroupsNeeded(median, FourThreads);
    const auto byHalf = Studies::RunGroupsNeeded(half, FourThreads);
    EXPECT_EQ(byHalf.groups, byMedian.groups);
    EXPECT_EQ(byHalf.ne, byMedian.ne);
    ASSERT_EQ(byHalf.curve.size(), byMedian.curve.size());
    for (std::size_t i = 0; i < byHalf.curve.size(); ++i)
        for (int ne = 0; ne < Studies::NeCount; ++ne)
            EXPECT_TRUE(StudyTesting::SameFigure(byHalf.curve[i].ne[ne], byMedian.curve[i].ne[ne]));

    // An assurance has to lie strictly between 0 and 1; both ends and NaN are refused.
    for (double outside : {0.0, 1.0, -0.5, std::nan("")}) {
        half.assurance = outside;
        EXPECT_THROW(Studies::RunGroupsNeeded(half, FourThreads), Studies::TStudyRefused) << outside;
    }
}

} // namespace

namespace {

// The share of the drawn sets' runs at s that reach the target, as an
// uncertainty study of the form with s typed in finds it.
double ShareReaching(const Studies::TUncertaintySettings &draws, const std::string &groups, double target)
{
    // Works on a copy, so the caller's draws can be used again at another number of groups.
    Studies::TUncertaintySettings at = draws;
    at.form = StudyTesting::FormWith({{TEdit::GroupSize, groups}});
    at.targets = {target};
    const Studies::TShareBelow below = Studies::RunUncertainty(at, FourThreads).statistics.shortfalls.at(0).share;
    // A run exactly at the target counts as reaching it, since the share holds those strictly
    // below.
    return 1 - below.share;
}

TEST(GroupsNeeded, OverDrawnSetsTheAssuranceAppliesToTheRunsOfEverySet)
{
    Studies::TUncertaintySettings draws;
    draws.varied = {std::get<Studies::TVariedValue>(Studies::ParseVariedValue("n=uniform(2.3,3)"))};
    // An odd number, so that the median is one of the runs. For 90 % at least 19 of the 21 must
    // reach the target, as 18 are only 85.7 %.
    draws.draws = 21;
    Studies::TGroupsSettings settings{Studies::DefaultStudyForm(), 50, TNe::NeI, 1};
    settings.draws = draws;
    settings.assurance = 0.9;
    const auto assured = Studies::RunGroupsNeeded(settings, FourThreads);
    ASSERT_TRUE(assured.reached);
    // At the answer 90 % of the draws reach 50, one step of the grid below not.
    const auto units = static_cast<int>(std::lround(assured.groups * 1000));
    const std::vector<std::string> around = GridTexts(units - 1, units);
    EXPECT_LT(ShareReaching(draws, around[0], 50), 0.9);
    EXPECT_GE(ShareReaching(draws, around[1], 50), 0.9);

    // One half of an odd number of runs is their median, the answer without an assurance.
    settings.assurance = 0.5;
    const auto half = Studies::RunGroupsNeeded(settings, FourThreads);
    settings.assurance.reset();
    const auto median = Studies::RunGroupsNeeded(settings, FourThreads);
    EXPECT_EQ(half.groups, median.groups);
    EXPECT_LT(median.groups, assured.groups);

    // The number of groups itself cannot be drawn.
    settings.draws->varied.push_back(std::get<Studies::TVariedValue>(Studies::ParseVariedValue("s=normal(2)")));
    EXPECT_THROW(Studies::RunGroupsNeeded(settings, FourThreads), Studies::TStudyRefused);
}

} // namespace
