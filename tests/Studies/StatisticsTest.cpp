#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Studies/Statistics.h"

namespace {

using Studies::Describe;
using Studies::Quantile;
using Studies::TDistribution;

constexpr double Inf = std::numeric_limits<double>::infinity();

// quantile(c(1, 2, 3, 4, 10), c(0, .025, .25, .5, .75, .975, 1)) in R:
// 1.0 1.1 2.0 3.0 4.0 9.4 10.0.
TEST(Quantile, RDefaultTypeOnAHandCase)
{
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
    std::vector<double> x{Inf, 2, 1, 3};
    const TDistribution d = Describe(x);
    EXPECT_EQ(d.reached, 4u);
    EXPECT_EQ(d.min, 1);
    EXPECT_DOUBLE_EQ(d.median, 2.5);
    EXPECT_EQ(d.q97_5, Inf);
    EXPECT_EQ(d.max, Inf);
    EXPECT_EQ(d.mean, Inf);
    EXPECT_TRUE(std::isnan(d.sd));
}

TEST(Describe, MeanAndSampleStandardDeviation)
{
    std::vector<double> x{2, 4, 4, 4, 5, 5, 7, 9};
    const TDistribution d = Describe(x);
    EXPECT_DOUBLE_EQ(d.mean, 5);
    EXPECT_DOUBLE_EQ(d.sd, std::sqrt(32.0 / 7)); // n - 1 divisor
    std::vector<double> one{3};
    EXPECT_TRUE(std::isnan(Describe(one).sd));
    std::vector<double> none;
    EXPECT_EQ(Describe(none).reached, 0u);
    EXPECT_TRUE(std::isnan(Describe(none).mean));
}

} // namespace
