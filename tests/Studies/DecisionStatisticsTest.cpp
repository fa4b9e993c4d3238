// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Studies/DecisionStatistics.h"

namespace {

using Studies::ShareBelow;
using Studies::WilsonInterval;

// Compares the statistics functions with figures worked out by hand or taken from tables. NaN
// stands for an unknown value and is left out of shares and sizes, while infinity is a known value
// above the finite ones and keeps its place in counts and ranks. Where nothing is left to count or
// correlate, the result has to be NaN rather than zero.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NA = std::numeric_limits<double>::quiet_NaN();

// The Wilson score intervals at 95 % of the textbooks' tables.
TEST(WilsonInterval, AgreesWithPublishedIntervals)
{
    struct Case {
        std::size_t successes, trials;
        double low, high;
    };
    const Case cases[] = {
        {3, 10, 0.1078, 0.6032},
        {0, 10, 0.0, 0.2775},
        {10, 10, 0.7225, 1.0},
        {50, 100, 0.4038, 0.5962},
        {1, 1000, 0.00018, 0.00565},
    };
    for (const Case &c : cases) {
        const Studies::TInterval interval = WilsonInterval(c.successes, c.trials);
        // Half a unit of the fourth decimal, the rounding of the four-decimal figures above.
        EXPECT_NEAR(interval.low, c.low, 5e-5) << c.successes << " of " << c.trials;
        EXPECT_NEAR(interval.high, c.high, 5e-5) << c.successes << " of " << c.trials;
    }
    EXPECT_TRUE(std::isnan(WilsonInterval(0, 0).low));
}

TEST(ShareBelow, CountsStrictlyBelowLeavesOutNAAndNeverCountsInfinity)
{
    // Of the 11 values NA drops out, leaving 10. Inf stays among them without being below, and so
    // does 50, which equals the limit.
    const std::vector<double> values{10, 49.9, 50, NA, 60, Inf, 20, 80, 90, 45, 100};
    const Studies::TShareBelow share = ShareBelow(values, 50);
    EXPECT_EQ(share.counted, 10u);
    EXPECT_EQ(share.below, 4u); // 10, 49.9, 20, 45
    EXPECT_DOUBLE_EQ(share.share, 0.4);
    // Compared exactly: the bounds of the share are the Wilson interval of the same 4 of 10.
    const Studies::TInterval interval = WilsonInterval(4, 10);
    EXPECT_EQ(share.low, interval.low);
    EXPECT_EQ(share.high, interval.high);
    EXPECT_TRUE(std::isnan(ShareBelow(std::vector<double>{NA}, 50).share));
}

TEST(Ranks, TiesShareTheirMeanRankAsRsRank)
{
    // In order 1 1 3 4 4 5 Inf: the ones hold places 1 and 2 and get 1.5 each, the fours places 4
    // and 5 and get 4.5.
    const std::vector<double> ranks = Studies::Ranks(std::vector<double>{3, 1, 4, 1, 5, Inf, 4});
    EXPECT_EQ(ranks, (std::vector<double>{3, 1.5, 4.5, 1.5, 6, 7, 4.5}));
}

// Two inputs without ties: Spearman's rho from the squared rank
// differences, then the closed form of a first-order partial correlation.
TEST(PartialRankCorrelations, AgreeWithTheClosedFormForTwoInputs)
{
    const std::vector<std::vector<double>> inputs{{0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, {20, 10, 40, 30, 60, 50}};
    // Ranks 1 3 2 5 4 6; the largest is infinite.
    const std::vector<double> output{100, 300, 200, 500, 400, Inf};
    // 1 - 6 sum(d^2) / (n (n^2 - 1)) with sum(d^2) = 6, 4 and 18.
    const double r12 = 29.0 / 35, r1y = 31.0 / 35, r2y = 17.0 / 35;
    const double first = (r1y - r12 * r2y) / std::sqrt((1 - r12 * r12) * (1 - r2y * r2y));
    const double second = (r2y - r12 * r1y) / std::sqrt((1 - r12 * r12) * (1 - r1y * r1y));
    const std::vector<double> prcc = Studies::PartialRankCorrelations(inputs, output);
    ASSERT_EQ(prcc.size(), 2u);
    EXPECT_NEAR(prcc[0], first, 1e-12);
    EXPECT_NEAR(prcc[1], second, 1e-12);
    // The second input's plain rho is +17/35, but about -0.955 with the first held fixed, so plain
    // rank correlations would fail both bounds.
    EXPECT_GT(prcc[0], 0.98);
    EXPECT_LT(prcc[1], -0.95);
}

TEST(PartialRankCorrelations, AConstantColumnOrOutputHasNone)
{
    const std::vector<double> output{1, 2, 3, 4, 5, 6};
    // The second column's ranks differ from the output's by 5, 3, 1, 1, 4 and 4; the squares add
    // up to 68, so rho is about -0.943.
    const std::vector<double> prcc =
        Studies::PartialRankCorrelations({{1, 1, 1, 1, 1, 1}, {6, 5, 4, 3, 1, 2}}, output);
    EXPECT_TRUE(std::isnan(prcc[0]));
    // With the constant left out, one input against the output: Spearman's rho.
    EXPECT_NEAR(prcc[1], 1 - 6.0 * 68 / (6 * 35), 1e-12);
    for (double each : Studies::PartialRankCorrelations({{1, 2, 3, 4, 5, 6}}, std::vector<double>(6, 7.0)))
        EXPECT_TRUE(std::isnan(each));
}

} // namespace

namespace {

TEST(AssuredSize, IsTheLargestSizeThatTheShareAskedReaches)
{
    const std::vector<double> values{5, 1, 9, NA, 3, 7, Inf, 2, 8, 4, 6};
    // Ten known values: 90 % of them reach 2, half of them 6, 10 % Inf.
    EXPECT_EQ(Studies::AssuredSize(values, 0.9), 2);
    EXPECT_EQ(Studies::AssuredSize(values, 0.5), 6);
    EXPECT_EQ(Studies::AssuredSize(values, 0.1), Inf);
    // 91 % of ten is 9.1 values, rounded up to all ten, so only the smallest will do.
    EXPECT_EQ(Studies::AssuredSize(values, 0.91), 1);
    // Five values: one half is the median.
    EXPECT_EQ(Studies::AssuredSize(std::vector<double>{4, 1, 5, 2, 3}, 0.5), 3);
    EXPECT_TRUE(std::isnan(Studies::AssuredSize(std::vector<double>{NA}, 0.5)));
}

} // namespace
