// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "Studies/OrderStatistics.h"
#include "Studies/Statistics.h"

namespace {

using Studies::Describe;
using Studies::Quantile;
using Studies::TDistribution;

// Checks the quantiles, the mean and the sample deviation on cases small enough to work out by
// hand, and the selection of order statistics against a full sort. The hand cases fix the rule of
// interpolation and what empty, single and infinite input gives.
constexpr double Inf = std::numeric_limits<double>::infinity();

// quantile(c(1, 2, 3, 4, 10), c(0, .025, .25, .5, .75, .975, 1)) in R:
// 1.0 1.1 2.0 3.0 4.0 9.4 10.0.
TEST(Quantile, RDefaultTypeOnAHandCase)
{
    // The position in the sorted values is (n - 1) * p counted from 0. For p = 0.025 it is 0.1,
    // giving 1 + 0.1 * (2 - 1) = 1.1; for p = 0.975 it is 3.9, giving 4 + 0.9 * (10 - 4) = 9.4.
    const std::vector<double> x{1, 2, 3, 4, 10};
    const std::pair<double, double> cases[] = {{0, 1},   {0.025, 1.1}, {0.25, 2},  {0.5, 3},
                                               {0.75, 4}, {0.975, 9.4}, {1, 10}};
    for (const auto &[p, expected] : cases)
        EXPECT_DOUBLE_EQ(Quantile(x, p), expected) << "p = " << p;
    // Between two values of an even count.
    EXPECT_DOUBLE_EQ(Quantile(std::vector<double>{1, 2, 4, 8}, 0.5), 3);
    EXPECT_TRUE(std::isnan(Quantile(std::vector<double>{}, 0.5)));
}

TEST(Quantile, AnInfiniteValueSortsLastAndOnlyReachesTheQuantilesBesideIt)
{
    // Given out of order on purpose. The median lies at position 1.5, between 2 and 3; q97.5 lies
    // at 2.925, between 3 and infinity, and so is infinite.
    std::vector<double> x{Inf, 2, 1, 3};
    const TDistribution d = Describe(x);
    EXPECT_EQ(d.reached, 4u);
    EXPECT_EQ(d.min, 1);
    EXPECT_DOUBLE_EQ(d.median, 2.5);
    EXPECT_EQ(d.q97_5, Inf);
    EXPECT_EQ(d.max, Inf);
    EXPECT_EQ(d.mean, Inf);
    // The deviation of an infinite value from an infinite mean is Inf - Inf, which is NaN.
    EXPECT_TRUE(std::isnan(d.sd));
}

TEST(Describe, MeanAndSampleStandardDeviation)
{
    std::vector<double> x{2, 4, 4, 4, 5, 5, 7, 9};
    const TDistribution d = Describe(x);
    EXPECT_DOUBLE_EQ(d.mean, 5);
    // The squared deviations from 5 are 9, 1, 1, 1, 0, 0, 4 and 16, together 32.
    EXPECT_DOUBLE_EQ(d.sd, std::sqrt(32.0 / 7)); // n - 1 divisor
    std::vector<double> one{3};
    // One value leaves a divisor of n - 1 = 0, so there is no deviation to report.
    EXPECT_TRUE(std::isnan(Describe(one).sd));
    std::vector<double> none;
    EXPECT_EQ(Describe(none).reached, 0u);
    EXPECT_TRUE(std::isnan(Describe(none).mean));
}

} // namespace

namespace {

// Against a full sort, on inputs that take each of its ways: spread, tied,
// clustered with outliers, infinite, equal, and spans too wide to divide.
TEST(OrderStatistics, AgreeWithASortedCopy)
{
    std::mt19937_64 random(7);
    std::normal_distribution<double> normal(0.15, 0.02);
    std::vector<std::vector<double>> cases;
    cases.reserve(8); // the references below stay valid
    auto &spread = cases.emplace_back(10000);
    for (double &v : spread)
        v = normal(random);
    // Rounding to steps of 0.005 leaves few distinct values among 5000, hence long runs of ties.
    auto &tied = cases.emplace_back(5000);
    for (double &v : tied)
        v = std::round(normal(random) * 200) / 200;
    auto &outliers = cases.emplace_back(3000, 1.0);
    // The two extremes stretch the span so far that an even division of it would put nearly all
    // values together, while 1 + 1e-12 must still be told from 1.
    outliers[17] = 1e12;
    outliers[2999] = -5;
    outliers[100] = 1 + 1e-12;
    auto &infinite = cases.emplace_back(spread.begin(), spread.begin() + 1000);
    // Sets 300 of the 1000 values to infinity, so ranks from 700 on, the upper quartile among
    // them, are infinite.
    for (std::size_t i = 0; i < 300; ++i)
        infinite[i * 3] = Inf;
    cases.emplace_back(500, 2.5);
    cases.emplace_back(500, Inf);
    auto &wide = cases.emplace_back(400, 1e-300);
    // The span from -1e308 to 1e308 is 2e308, which overflows a double to infinity.
    wide[3] = -1e308;
    wide[9] = 1e308;
    cases.push_back({3, 1, 2});

    for (std::size_t c = 0; c < cases.size(); ++c) {
        std::vector<double> sorted = cases[c];
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        std::vector<std::size_t> ranks{0, 1, n / 40, n / 4, n / 2, n / 2 + 1, (3 * n) / 4, n - 2, n - 1};
        // Small inputs repeat ranks: for n = 3 the list is 0, 1, 0, 0, 1, 2, 2, 1, 2 and becomes
        // 0, 1, 2. The n - 2 above needs at least two values.
        std::sort(ranks.begin(), ranks.end());
        ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
        std::vector<double> found(ranks.size());
        // The sorted reference was copied beforehand, so the comparison holds even if the call
        // reorders its input.
        Studies::OrderStatistics(cases[c], ranks, found);
        for (std::size_t r = 0; r < ranks.size(); ++r)
            EXPECT_EQ(found[r], sorted[ranks[r]]) << "case " << c << " rank " << ranks[r];
    }
}

} // namespace
