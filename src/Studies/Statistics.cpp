// SPDX-License-Identifier: GPL-3.0-or-later
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "OrderStatistics.h"

namespace Studies {

namespace {

constexpr double NA = std::numeric_limits<double>::quiet_NaN();

// R's step from the order statistics around index = 1 + (n - 1) p.
double Interpolate(double index, double atLo, double atHi)
{
    const double lo = std::floor(index);
    if (!(index > lo) || atHi == atLo)
        return atLo;
    const double h = index - lo;
    return (1 - h) * atLo + h * atHi;
}

double IndexOf(std::size_t n, double p) { return 1 + static_cast<double>(n - 1) * p; }

// Sums in long double over four interleaved lanes, so that the additions
// do not wait on one another; the last few go to the first lane.
template <typename Term> long double SumOf(std::span<const double> values, Term term)
{
    // Four locals rather than an array, which would live in memory.
    long double a = 0, b = 0, c = 0, d = 0;
    std::size_t i = 0;
    for (; i + 4 <= values.size(); i += 4) {
        a += term(values[i]);
        b += term(values[i + 1]);
        c += term(values[i + 2]);
        d += term(values[i + 3]);
    }
    for (; i < values.size(); ++i)
        a += term(values[i]);
    return (a + b) + (c + d);
}

constexpr double Probabilities[] = {0.025, 0.25, 0.5, 0.75, 0.975};

} // namespace

long double TOrderedSum::Total() const
{
    long double a = m_lanes[0];
    for (unsigned i = 0; i < m_pendingCount; ++i)
        a += m_pending[i];
    return (a + m_lanes[1]) + (m_lanes[2] + m_lanes[3]);
}

// R's second, correcting pass is left out: the long double sum has 11 bits
// to spare, so it would change a last bit at most.
double MeanFromSum(long double sum, std::size_t n) { return static_cast<double>(sum / static_cast<long double>(n)); }

bool HasSd(std::size_t n, double mean) { return n >= 2 && std::isfinite(mean); }

// As R's var: squared deviations from the double mean, summed in long double.
double SdFromSquares(long double squares, std::size_t n)
{
    return std::sqrt(static_cast<double>(squares / static_cast<long double>(n - 1)));
}

// Only the order statistics the quantiles read: at floor and ceiling of
// each index, and the least and greatest.
std::vector<std::size_t> DescribedRanks(std::size_t n)
{
    std::vector<std::size_t> ranks{0, n - 1};
    for (double p : Probabilities) {
        const double index = IndexOf(n, p);
        ranks.push_back(static_cast<std::size_t>(std::floor(index)) - 1);
        ranks.push_back(static_cast<std::size_t>(std::ceil(index)) - 1);
    }
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    return ranks;
}

void SetOrderFigures(TDistribution &d, std::span<const std::size_t> ranks, std::span<const double> found)
{
    const std::size_t n = d.reached;
    const auto at = [&](std::size_t rank) {
        return found[static_cast<std::size_t>(std::lower_bound(ranks.begin(), ranks.end(), rank) - ranks.begin())];
    };
    const auto quantile = [&](double p) {
        const double index = IndexOf(n, p);
        return Interpolate(index, at(static_cast<std::size_t>(std::floor(index)) - 1),
                           at(static_cast<std::size_t>(std::ceil(index)) - 1));
    };
    d.min = at(0);
    d.max = at(n - 1);
    d.q2_5 = quantile(0.025);
    d.q25 = quantile(0.25);
    d.median = quantile(0.5);
    d.q75 = quantile(0.75);
    d.q97_5 = quantile(0.975);
}

double Quantile(std::span<const double> sorted, double p)
{
    if (sorted.empty())
        return NA;
    // 1-based as R counts, so that the figures agree with quantile(x, p) to the last bit.
    const double index = IndexOf(sorted.size(), p);
    const auto lo = static_cast<std::size_t>(std::floor(index));
    const auto hi = static_cast<std::size_t>(std::ceil(index));
    return Interpolate(index, sorted[lo - 1], sorted[hi - 1]);
}

TDistribution Describe(std::span<const double> values)
{
    TDistribution d;
    d.reached = values.size();
    if (values.empty()) {
        d.mean = d.sd = d.min = d.q2_5 = d.q25 = d.median = d.q75 = d.q97_5 = d.max = NA;
        return d;
    }
    const std::size_t n = values.size();
    d.mean = MeanFromSum(SumOf(values, MeanTerm), n);
    d.sd = HasSd(n, d.mean) ? SdFromSquares(SumOf(values, [&](double v) { return SquareTerm(v, d.mean); }), n) : NA;
    const std::vector<std::size_t> ranks = DescribedRanks(n);
    double found[2 * std::size(Probabilities) + 2];
    OrderStatistics(values, ranks, std::span(found, ranks.size()));
    SetOrderFigures(d, ranks, std::span(found, ranks.size()));
    return d;
}

TDistribution DescribeSame(double value, std::size_t count)
{
    if (count == 0) {
        std::vector<double> none;
        return Describe(none);
    }
    TDistribution d;
    d.reached = count;
    d.mean = d.min = d.q2_5 = d.q25 = d.median = d.q75 = d.q97_5 = d.max = value;
    d.sd = count < 2 || !std::isfinite(value) ? NA : 0;
    return d;
}

std::array<TSummaryStatistics, NeCount> SummariseRuns(std::span<const TRunSummary> runs)
{
    std::array<TSummaryStatistics, NeCount> summaries{};
    std::vector<double> values;
    values.reserve(runs.size());
    for (TNe ne : AllNe) {
        values.clear();
        for (const TRunSummary &run : runs)
            if (run.status != TRunStatus::Failed && run.status != TRunStatus::Refused)
                values.push_back(At(run.ne, ne));
        const TDistribution d = Describe(values);
        summaries[static_cast<int>(ne)] = {d.mean, d.median, d.q2_5, d.q97_5};
    }
    return summaries;
}

} // namespace Studies
