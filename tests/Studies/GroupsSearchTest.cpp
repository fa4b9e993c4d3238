// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "Studies/GroupsSearch.h"

namespace {

using Studies::TGroupsUnits;
using Studies::TNe;
using Studies::TNeValues;

// Checks the search for the number of groups on its own, with formulas in place of runs. TFakeRuns
// turns a formula of s into the evaluator that SearchGroups calls with batches of grid points, and
// counts the points asked for. The results are compared with a scan of the grid or with answers
// worked out by hand. They cover the cost of the search, the choice of summary, the curve it
// returns and its notes.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// An evaluator from a formula of s for every summary, counting its points.
struct TFakeRuns {
    std::function<double(double)> ne;
    // Counts grid points, not calls, since one call may ask for several.
    int points = 0;

    Studies::TEvaluateGroups Evaluator()
    {
        // Captures this, so the TFakeRuns object must outlive the evaluator and the counter is
        // shared by all its calls.
        return [this](std::span<const TGroupsUnits> groups) {
            std::vector<TNeValues> values;
            for (TGroupsUnits units : groups) {
                const double v = ne(static_cast<double>(units) / Studies::UnitsPerGroup);
                // In the order NeI, Net, Nea. The three differ, so a search that reads the wrong
                // one gives another answer.
                values.push_back({v, v / 2, v * 2});
                ++points;
            }
            return values;
        };
    }
};

// The first grid point from 1.000 whose summary reaches the target, one by one.
double BruteForce(const std::function<double(double)> &ne, double target, TGroupsUnits last)
{
    for (TGroupsUnits units = Studies::UnitsPerGroup; units <= last; ++units)
        if (ne(static_cast<double>(units) / Studies::UnitsPerGroup) >= target)
            return static_cast<double>(units) / Studies::UnitsPerGroup;
    // NaN equals nothing, itself included, so a target out of reach makes the comparison in the
    // test fail.
    return NaN;
}

TEST(GroupsSearch, FindsTheBruteForceAnswerWithFewRuns)
{
    const std::function<double(double)> curves[] = {
        [](double s) { return 4.2 * s; },
        [](double s) { return 3 * s - 0.01 * s * s / (1 + s); },
        [](double s) { return std::floor(s * 7) / 2; }, // plateaus: the first grid point of a step
    };
    // On the stepped curve a target of 50 needs floor(7 * s) = 100, so s = 14.286 is the first
    // grid point. The target 420 takes the other two curves past 100 groups, where beyondForm must
    // be set, but keeps them under the 200 that BruteForce scans.
    for (const auto &curve : curves)
        for (double target : {3.0, 50.0, 97.0, 420.0}) {
            TFakeRuns runs{curve};
            const auto result = Studies::SearchGroups(target, TNe::NeI, runs.Evaluator());
            const double expected = BruteForce(curve, target, 200 * Studies::UnitsPerGroup);
            ASSERT_TRUE(result.reached) << target;
            EXPECT_EQ(result.groups, expected) << target;
            EXPECT_EQ(result.wholeGroups, static_cast<int>(std::ceil(expected))) << target;
            EXPECT_EQ(result.ne, curve(expected));
            EXPECT_EQ(result.beyondForm, expected > 100);
            EXPECT_TRUE(result.monotone);
            EXPECT_EQ(result.note, "");
            // The scan visits up to about 140000 points for the same answer.
            EXPECT_LT(runs.points, 100);
        }
}

TEST(GroupsSearch, TheChosenSummaryDecides)
{
    TFakeRuns runs{[](double s) { return 10 * s; }};
    EXPECT_EQ(Studies::SearchGroups(50, TNe::Net, runs.Evaluator()).groups, 10);  // Net is half
    EXPECT_EQ(Studies::SearchGroups(50, TNe::Nea, runs.Evaluator()).groups, 2.5); // Nea twice
}

TEST(GroupsSearch, TheCurveHoldsEveryPointAscending)
{
    TFakeRuns runs{[](double s) { return s; }};
    // The target falls between the grid points 33.333 and 33.334, and the upper one is the first
    // to reach it.
    const auto result = Studies::SearchGroups(33.3335, TNe::NeI, runs.Evaluator());
    EXPECT_EQ(result.groups, 33.334);
    // Equal counts mean that no point is asked for twice.
    ASSERT_EQ(result.curve.size(), static_cast<std::size_t>(runs.points));
    for (std::size_t i = 1; i < result.curve.size(); ++i)
        EXPECT_LT(result.curve[i - 1].groups, result.curve[i].groups);
    EXPECT_EQ(result.curve.front().groups, 1);
    // The range is covered to its end even though the answer lies near 33, which is what lets the
    // search notice a later fall.
    EXPECT_EQ(result.curve.back().groups, Studies::MaxGroups);
}

TEST(GroupsSearch, PlainNotesWhereThereIsNoAnswer)
{
    struct TCase {
        std::function<double(double)> ne;
        double target;
        bool reached;
        double groups;
        const char *note;
    };
    // Where the target is not reached, groups stays 0. A target below the size at one group gives
    // 1, the smallest answer. An infinite size counts as reaching the target. Both notes can apply
    // at once and are then joined with a semicolon.
    const TCase cases[] = {
        {[](double s) { return s; }, 1e6, false, 0, "not reached"},
        {[](double s) { return s; }, 0.5, true, 1, ""},
        {[](double s) { return s < 20 ? s : 20 - s / 1000; }, 1e6, false, 0, "not reached; not monotone in s"},
        // A dip after the crossing: the first crossing, and the warning.
        {[](double s) { return s > 3000 && s < 5000 ? 1 : s; }, 10, true, 10, "not monotone in s"},
        // Failed runs (NaN) count as falling short and do not break monotony.
        {[](double s) { return s < 30 ? NaN : s; }, 10, true, 30, ""},
        {[](double s) { return s < 150.25 ? 1 : INFINITY; }, 1e9, true, 150.25, ""},
    };
    for (const auto &c : cases) {
        TFakeRuns runs{c.ne};
        const auto result = Studies::SearchGroups(c.target, TNe::NeI, runs.Evaluator());
        EXPECT_EQ(result.reached, c.reached) << c.note;
        EXPECT_EQ(result.groups, c.groups) << c.note;
        EXPECT_EQ(result.note, c.note);
    }
}

} // namespace
