// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "RunSummary.h"

namespace Studies {

// R's default quantile (type 7) of values sorted ascending (+Inf last):
// with R's own arithmetic, so that the figures agree to the last bit.
// NaN for no values.
double Quantile(std::span<const double> sorted, double p);

// The distribution of one figure over the runs that produced it. NaN stands
// for NA: sd with fewer than two values, everything with none; a mean over
// a +Inf is +Inf and its sd NA.
struct TDistribution {
    std::size_t reached = 0;
    double mean = 0, sd = 0, min = 0, q2_5 = 0, q25 = 0, median = 0, q75 = 0, q97_5 = 0, max = 0;
};

// The mean and sd from sums in long double, as R's mean() and sd() form
// them but for R's correction pass (a last bit may differ from R's).
TDistribution Describe(std::span<const double> values);

// Describe of `count` copies of one value, without the copies: the mean of
// equal values is the value itself (their sum is exact in a long double for
// up to 2^24 copies of a stored value), the sd 0.
TDistribution DescribeSame(double value, std::size_t count);

// What a study reports of a summary over replicates.
struct TSummaryStatistics {
    double mean = 0, median = 0, q2_5 = 0, q97_5 = 0;
};

// Over the runs that were not failed; NaN when every one failed.
std::array<TSummaryStatistics, NeCount> SummariseRuns(std::span<const TRunSummary> runs);

} // namespace Studies
