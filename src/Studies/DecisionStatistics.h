// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "RunSummary.h"

namespace Studies {

// The share of runs whose summary lies below a target, with the Wilson score
// interval of 95 % for it. NaN values (failed runs) are not counted; an
// infinite size lies below no target. NaN throughout when nothing counted.
struct TShareBelow {
    std::size_t below = 0, counted = 0;
    double share = 0, low = 0, high = 0;
};
TShareBelow ShareBelow(std::span<const double> values, double target);

// The share of runs below a target, for one of the sizes.
struct TShortfall {
    double target = 0;
    TNe summary = TNe::NeI;
    TShareBelow share;
};

// Target by target, NeI Net Nea within each: the shares of the runs that
// neither failed nor were refused.
std::vector<TShortfall> Shortfalls(std::span<const double> targets, std::span<const TRunSummary> runs);
// The same of the summaries of runs, NaN where one failed.
std::vector<TShortfall> Shortfalls(std::span<const double> targets, std::span<const TNeValues> runs);

// Throws TStudyRefused for a target that is not a finite number.
void CheckTargets(std::span<const double> targets);

// The largest size that at least a share `assurance` (0 < A < 1) of the
// summaries reach: the ceil(A n)-th largest of the n that are not NaN. A
// target is reached with assurance A where this lies at or above it; with
// A = 0.5 and n odd it is the median. NaN for none.
double AssuredSize(std::span<const double> values, double assurance);

// The Wilson score interval at 95 % for `successes` out of `trials`.
struct TInterval {
    double low = 0, high = 0;
};
TInterval WilsonInterval(std::size_t successes, std::size_t trials);

// Ranks 1 .. n of values, ties sharing their mean rank, as R's rank().
std::vector<double> Ranks(std::span<const double> values);

// The partial rank correlation coefficient of each input column with the
// output: the correlation of the ranks of input j and of the output once
// the ranks of the other inputs are accounted for linearly, as R's
// pcor() of the rank table gives it. inputs[j][i] is input j of
// observation i. NaN for a column that does not vary, or for all when the
// output does not or the observations are too few.
std::vector<double> PartialRankCorrelations(const std::vector<std::vector<double>> &inputs,
                                            std::span<const double> output);

} // namespace Studies
