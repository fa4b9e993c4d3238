// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Studies/OrderStatistics.h"
#include "Studies/Statistics.h"
#include "Studies/StreamedCell.h"

namespace {

using Studies::Describe;
using Studies::Quantile;
using Studies::TDistribution;

// Checks the figures that summarise a set of values, each against something independent: quantiles
// and moments against results worked out by hand, order statistics against a full sort, and the
// streamed cell against Describe over the whole set. The inputs lean on the awkward cases: ties,
// infinities, one value or none, and ranges whose width overflows a double. Random inputs come
// from generators with a fixed seed.
constexpr double Inf = std::numeric_limits<double>::infinity();

// quantile(c(1, 2, 3, 4, 10), c(0, .025, .25, .5, .75, .975, 1)) in R:
// 1.0 1.1 2.0 3.0 4.0 9.4 10.0.
TEST(Quantile, RDefaultTypeOnAHandCase)
{
    // The position of a quantile is (n - 1) * p, counted from 0. For p = 0.025 it is 0.1, giving 1
    // + 0.1 * (2 - 1) = 1.1; for p = 0.975 it is 3.9, giving 4 + 0.9 * (10 - 4) = 9.4.
    const std::vector<double> x{1, 2, 3, 4, 10};
    const std::pair<double, double> cases[] = {{0, 1},   {0.025, 1.1}, {0.25, 2},  {0.5, 3},
                                               {0.75, 4}, {0.975, 9.4}, {1, 10}};
    for (const auto &[p, expected] : cases)
        EXPECT_DOUBLE_EQ(Quantile(x, p), expected) << "p = " << p;
    // Between two values of an even count.
    EXPECT_DOUBLE_EQ(Quantile(std::vector<double>{1, 2, 4, 8}, 0.5), 3);
    // No values give NaN, not zero and not an error.
    EXPECT_TRUE(std::isnan(Quantile(std::vector<double>{}, 0.5)));
}

TEST(Quantile, AnInfiniteValueSortsLastAndOnlyReachesTheQuantilesBesideIt)
{
    // Sorted, this is 1, 2, 3, Inf. The median lies at position 1.5, between 2 and 3, and stays
    // finite; q97.5 lies at 2.925, between 3 and Inf, and becomes infinite.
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
    // The sum is 40 over 8 values, and the squared deviations 9 + 1 + 1 + 1 + 0 + 0 + 4 + 16 make
    // 32. A single value has a divisor of 0, so its sd is NaN.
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

namespace {

// Against a full sort, on inputs that take each of its ways: spread, tied,
// clustered with outliers, infinite, equal, and spans too wide to divide.
TEST(OrderStatistics, AgreeWithASortedCopy)
{
    std::mt19937_64 random(7);
    std::normal_distribution<double> normal(0.15, 0.02);
    std::vector<std::vector<double>> cases;
    // Exactly eight cases follow; a ninth needs a larger reserve, because spread is still read
    // after later cases are added.
    cases.reserve(8); // the references below stay valid
    auto &spread = cases.emplace_back(10000);
    for (double &v : spread)
        v = normal(random);
    auto &tied = cases.emplace_back(5000);
    // Rounds to multiples of 0.005, so 5000 draws share a few dozen values.
    for (double &v : tied)
        v = std::round(normal(random) * 200) / 200;
    auto &outliers = cases.emplace_back(3000, 1.0);
    outliers[17] = 1e12;
    outliers[2999] = -5;
    outliers[100] = 1 + 1e-12;
    auto &infinite = cases.emplace_back(spread.begin(), spread.begin() + 1000);
    for (std::size_t i = 0; i < 300; ++i)
        infinite[i * 3] = Inf;
    cases.emplace_back(500, 2.5);
    cases.emplace_back(500, Inf);
    auto &wide = cases.emplace_back(400, 1e-300);
    // The span from -1e308 to 1e308 is 2e308, which overflows to infinity.
    wide[3] = -1e308;
    wide[9] = 1e308;
    cases.push_back({3, 1, 2});

    for (std::size_t c = 0; c < cases.size(); ++c) {
        std::vector<double> sorted = cases[c];
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        // Small cases repeat ranks, so they are sorted and made unique: for three values the list
        // shrinks to 0, 1, 2. A case needs at least three values, since with two the rank n / 2 +
        // 1 would lie past the end.
        std::vector<std::size_t> ranks{0, 1, n / 40, n / 4, n / 2, n / 2 + 1, (3 * n) / 4, n - 2, n - 1};
        std::sort(ranks.begin(), ranks.end());
        ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
        std::vector<double> found(ranks.size());
        Studies::OrderStatistics(cases[c], ranks, found);
        for (std::size_t r = 0; r < ranks.size(); ++r)
            EXPECT_EQ(found[r], sorted[ranks[r]]) << "case " << c << " rank " << ranks[r];
    }
}

} // namespace

namespace {

// Values met a block at a time, twice, give Describe's figures to the bit:
// spread or bunched, with ties that fill whole buckets, with infinities,
// with blocks that sample the spread well or hardly at all.
TEST(StreamedCell, GivesDescribesFiguresInTwoPasses)
{
    std::mt19937_64 random(7);
    std::normal_distribution<double> normal(94.8, 1.8);
    std::vector<std::pair<const char *, std::vector<double>>> cases;
    std::vector<double> spread(5000), bunched(5000), heavy(3000), withInf(2000), few{3.5, 1.25};
    for (double &v : spread)
        v = normal(random);
    for (double &v : bunched)
        v = static_cast<double>(random() % 5) * 0.5; // five values, each many times
    for (double &v : heavy)
        v = std::exp(normal(random) / 10); // a long upper tail
    for (double &v : withInf)
        v = random() % 3 == 0 ? Inf : normal(random);
    cases = {{"spread", spread}, {"bunched", bunched}, {"heavy tail", heavy}, {"with Inf", withInf}, {"few", few},
             {"one", {2.0}}, {"none", {}}};
    for (const auto &[name, values] : cases)
        for (const std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
            SCOPED_TRACE(std::string(name) + ", blocks of " + std::to_string(block));
            Studies::TStreamedCell cell;
            // Hands out the same values in the same order on both passes; the last block may be
            // shorter, as with 2 values in a block of 7.
            const auto blocks = [&](auto visit) {
                for (std::size_t first = 0; first < values.size(); first += block)
                    visit(std::span(values).subspan(first, std::min(block, values.size() - first)));
            };
            bool firstBlock = true;
            blocks([&](std::span<const double> part) {
                // The bounds come from the first block alone, so with blocks of one they rest on a
                // single value and later values fall outside them.
                if (std::exchange(firstBlock, false))
                    cell.SetBounds(part);
                cell.Count(part);
            });
            // With no values the visitor is never called, yet the cell still needs bounds before
            // EndCount.
            if (firstBlock)
                cell.SetBounds({});
            cell.EndCount();
            // The second pass may start only after EndCount, and Describe only after the second
            // pass.
            blocks([&](std::span<const double> part) { cell.Keep(part); });
            const TDistribution streamed = cell.Describe();
            const TDistribution whole = Describe(values);
            const double a[] = {streamed.mean, streamed.sd, streamed.min, streamed.q2_5, streamed.q25,
                                streamed.median, streamed.q75, streamed.q97_5, streamed.max};
            const double b[] = {whole.mean, whole.sd, whole.min, whole.q2_5, whole.q25,
                                whole.median, whole.q75, whole.q97_5, whole.max};
            EXPECT_EQ(streamed.reached, whole.reached);
            for (std::size_t f = 0; f < std::size(a); ++f)
                EXPECT_TRUE((std::isnan(a[f]) && std::isnan(b[f])) || a[f] == b[f])
                    << "figure " << f << ": " << a[f] << " vs " << b[f];
        }
}

} // namespace
