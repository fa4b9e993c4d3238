// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecisionStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "StudyControl.h"

namespace Studies {

namespace {

// Computes how often sizes fall short of a target, which size a wanted share of runs reaches, and
// how strongly each input goes with an output. NaN has two meanings here: in the values it marks a
// run without a result, and in what is returned it says there was nothing to compute from. Both
// Shortfalls end in ShareBelow, which takes its bounds from WilsonInterval.
// PartialRankCorrelations ranks the columns, correlates the ranks and inverts that matrix. No
// state is kept between calls.
constexpr double NA = std::numeric_limits<double>::quiet_NaN();
// qnorm(0.975)
constexpr double Z95 = 1.959963984540054;

using TMatrix = std::vector<std::vector<double>>;

// The inverse of a symmetric positive definite matrix by Gauss-Jordan with
// partial pivoting; nothing when it is singular.
std::optional<TMatrix> Inverse(TMatrix a)
{
    // The matrix is taken by value because it is reduced in place to the identity, while the same
    // row steps turn the identity into the inverse.
    const std::size_t n = a.size();
    TMatrix inverse(n, std::vector<double>(n, 0));
    for (std::size_t i = 0; i < n; ++i)
        inverse[i][i] = 1;
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < n; ++row)
            if (std::fabs(a[row][column]) > std::fabs(a[pivot][column]))
                pivot = row;
        // The pivot is the largest entry left in its column, so if even that is nearly 0 the
        // column depends on earlier ones. The fixed bound suits correlations, whose size is at
        // most about 1.
        if (std::fabs(a[pivot][column]) < 1e-12)
            return std::nullopt;
        std::swap(a[pivot], a[column]);
        std::swap(inverse[pivot], inverse[column]);
        // A copy is needed: the loop sets a[column][column] to 1 on its way, and the later entries
        // would then be divided by 1. The factor below is copied for the same reason.
        const double scale = a[column][column];
        for (std::size_t k = 0; k < n; ++k) {
            a[column][k] /= scale;
            inverse[column][k] /= scale;
        }
        for (std::size_t row = 0; row < n; ++row) {
            if (row == column || a[row][column] == 0)
                continue;
            const double factor = a[row][column];
            for (std::size_t k = 0; k < n; ++k) {
                a[row][k] -= factor * a[column][k];
                inverse[row][k] -= factor * inverse[column][k];
            }
        }
    }
    return inverse;
}

// Both spans must be equally long and neither constant, or the division is 0 by 0; the caller
// tests that with Varies first.
double Correlation(std::span<const double> x, std::span<const double> y)
{
    const double n = static_cast<double>(x.size());
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n;
    const double my = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

bool Varies(std::span<const double> values)
{
    // If no neighbours differ, all values are equal, so one pass is enough. Empty and single-value
    // columns do not vary.
    return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) != values.end();
}

} // namespace

TInterval WilsonInterval(std::size_t successes, std::size_t trials)
{
    if (trials == 0)
        return {NA, NA};
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double z2 = Z95 * Z95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    // For 0 of 10, centre and half are both about 0.139, giving 0 to 0.278. Their difference may
    // miss 0 by a rounding error, which is why the ends are set outright below.
    const double half = Z95 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // At 0 and 1 the interval touches its end exactly.
    return {successes == 0 ? 0 : centre - half, successes == trials ? 1 : centre + half};
}

TShareBelow ShareBelow(std::span<const double> values, double target)
{
    TShareBelow share;
    for (double value : values) {
        // NaN must be skipped before counting: it compares as not below, and would pass for a run
        // that reached the target.
        if (std::isnan(value))
            continue;
        ++share.counted;
        // The comparison is strict, so a size equal to the target has reached it.
        share.below += value < target;
    }
    if (share.counted == 0) {
        share.share = share.low = share.high = NA;
        return share;
    }
    share.share = static_cast<double>(share.below) / static_cast<double>(share.counted);
    const TInterval interval = WilsonInterval(share.below, share.counted);
    share.low = interval.low;
    share.high = interval.high;
    return share;
}

std::vector<TShortfall> Shortfalls(std::span<const double> targets, std::span<const TNeValues> runs)
{
    std::vector<TShortfall> shortfalls;
    // One buffer serves all passes; transform overwrites every element for each target and size.
    std::vector<double> values(runs.size());
    for (double target : targets)
        for (TNe ne : AllNe) {
            std::ranges::transform(runs, values.begin(), [&](const TNeValues &run) { return At(run, ne); });
            shortfalls.push_back({target, ne, ShareBelow(values, target)});
        }
    return shortfalls;
}

std::vector<TShortfall> Shortfalls(std::span<const double> targets, std::span<const TRunSummary> runs)
{
    std::vector<TNeValues> values;
    values.reserve(runs.size());
    // Runs with other statuses go on even if one of their sizes is NaN; ShareBelow then leaves
    // them out for that size alone.
    for (const TRunSummary &run : runs)
        if (run.status != TRunStatus::Failed && run.status != TRunStatus::Refused)
            values.push_back(run.ne);
    return Shortfalls(targets, values);
}

void CheckTargets(std::span<const double> targets)
{
    // No value compares below a NaN target, and every finite one lies below positive infinity, so
    // either would give a share that looks real but says nothing.
    for (double target : targets)
        if (!std::isfinite(target))
            throw TStudyRefused("A target Ne must be a number");
}

double AssuredSize(std::span<const double> values, double assurance)
{
    std::vector<double> known;
    // Besides not counting, NaN has no place in an order, which nth_element relies on.
    std::ranges::copy_if(values, std::back_inserter(known), [](double v) { return !std::isnan(v); });
    if (known.empty())
        return NA;
    // A n is formed in binary: 0.9 * 10 must count as 9.
    const double wanted = std::ceil(assurance * static_cast<double>(known.size()) - 1e-9);
    // The clamp keeps the rank between 1 and n, so that rank - 1 is a valid index. For assurance
    // 0.5 and 5 values, 2.5 rounds up to rank 3, the median.
    const auto rank = static_cast<std::size_t>(std::clamp(wanted, 1.0, static_cast<double>(known.size())));
    // Descending order makes the rank count from the largest. Only the element at rank - 1 is sure
    // to be in its final place, which is all that is read.
    std::ranges::nth_element(known, known.begin() + static_cast<std::ptrdiff_t>(rank - 1), std::greater<>());
    return known[rank - 1];
}

std::vector<double> Ranks(std::span<const double> values)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    // Indexes are sorted instead of values, so that each rank can be written back to its value's
    // own position. The values must not hold NaN, which < cannot order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    // Each pass takes one run of equal values. For 3, 1, 3, 8 the sorted indexes are 1, 0, 2, 3;
    // the two 3s stand at first = 1 and last = 2 and share (1 + 2 + 2) / 2 = 2.5, so the ranks are
    // 2.5, 1, 2.5, 4.
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first;
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]])
            ++last;
        // Ranks first + 1 .. last + 1 share their mean.
        const double shared = (static_cast<double>(first + last) + 2) / 2;
        for (std::size_t k = first; k <= last; ++k)
            ranks[order[k]] = shared;
        first = last + 1;
    }
    return ranks;
}

std::vector<double> PartialRankCorrelations(const std::vector<std::vector<double>> &inputs,
                                            std::span<const double> output)
{
    std::vector<double> result(inputs.size(), NA);
    const std::size_t n = output.size();
    // Two inputs need at least 5 observations. Constant inputs count towards this bound although
    // they are dropped afterwards.
    if (n < inputs.size() + 3 || !Varies(output))
        return result;
    // Only the inputs that vary take part: a constant one explains nothing.
    std::vector<std::size_t> taking;
    std::vector<std::vector<double>> ranks;
    for (std::size_t j = 0; j < inputs.size(); ++j)
        if (Varies(inputs[j])) {
            // Remembers the original column, because positions in ranks shift once a constant
            // input is left out.
            taking.push_back(j);
            ranks.push_back(Ranks(inputs[j]));
        }
    // The output goes last; the index y below depends on it.
    ranks.push_back(Ranks(output));
    // With nothing to account for, the plain rank correlation, also where it
    // is a perfect 1 that leaves the matrix below nothing to invert.
    if (taking.size() == 1) {
        result[taking[0]] = Correlation(ranks[0], ranks[1]);
        return result;
    }
    const std::size_t size = ranks.size();
    // The fill of 1 supplies the diagonal, so only pairs above it are computed and then mirrored.
    TMatrix correlations(size, std::vector<double>(size, 1));
    for (std::size_t a = 0; a < size; ++a)
        for (std::size_t b = a + 1; b < size; ++b)
            correlations[a][b] = correlations[b][a] = Correlation(ranks[a], ranks[b]);
    const std::optional<TMatrix> precision = Inverse(correlations);
    // Inputs whose ranks agree or run exactly opposite make the matrix singular; their shares
    // cannot be told apart, so every result stays NaN.
    if (!precision)
        return result;
    const std::size_t y = size - 1;
    // The partial correlation is the negated entry of the inverse, scaled by its diagonal. For
    // just two columns correlated at 0.5 the inverse holds 1.333 and -0.667, and 0.667 / 1.333
    // gives 0.5 back. If no input varied, the loop does not run and all stay NaN.
    for (std::size_t k = 0; k < taking.size(); ++k)
        result[taking[k]] = -(*precision)[k][y] / std::sqrt((*precision)[k][k] * (*precision)[y][y]);
    return result;
}

} // namespace Studies
