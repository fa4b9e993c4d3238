#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// R's mean: a long double sum, then its correction by the mean deviation.
double MeanOf(std::span<const double> values)
{
    const auto n = static_cast<long double>(values.size());
    long double sum = 0;
    for (double v : values)
        sum += v;
    long double mean = sum / n;
    if (std::isfinite(static_cast<double>(mean))) {
        long double deviation = 0;
        for (double v : values)
            deviation += v - mean;
        mean += deviation / n;
    }
    return static_cast<double>(mean);
}

// R's var: squared deviations from the double mean, summed in long double.
double SdOf(std::span<const double> values, double mean)
{
    long double squares = 0;
    for (double v : values) {
        const double deviation = v - mean;
        squares += deviation * deviation;
    }
    return std::sqrt(static_cast<double>(squares / static_cast<long double>(values.size() - 1)));
}

constexpr double Probabilities[] = {0.025, 0.25, 0.5, 0.75, 0.975};

} // namespace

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

TDistribution Describe(std::vector<double> &values)
{
    TDistribution d;
    d.reached = values.size();
    if (values.empty()) {
        d.mean = d.sd = d.min = d.q2_5 = d.q25 = d.median = d.q75 = d.q97_5 = d.max = NA;
        return d;
    }
    const std::size_t n = values.size();
    d.mean = MeanOf(values);
    d.sd = n < 2 || !std::isfinite(d.mean) ? NA : SdOf(values, d.mean);

    // Only the order statistics the quantiles read are put in place: the
    // ones at floor and ceiling of each index, found left to right, each
    // search within what lies right of the last.
    std::size_t ranks[2 * std::size(Probabilities) + 2] = {0, n - 1};
    std::size_t count = 2;
    for (double p : Probabilities) {
        const double index = IndexOf(n, p);
        ranks[count++] = static_cast<std::size_t>(std::floor(index)) - 1;
        ranks[count++] = static_cast<std::size_t>(std::ceil(index)) - 1;
    }
    std::sort(ranks, ranks + count);
    const std::size_t *unique = std::unique(ranks, ranks + count);
    auto from = values.begin();
    for (const std::size_t *rank = ranks; rank != unique; ++rank) {
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(*rank);
        std::nth_element(from, at, values.end());
        from = at + 1;
    }
    const auto quantile = [&](double p) {
        const double index = IndexOf(n, p);
        return Interpolate(index, values[static_cast<std::size_t>(std::floor(index)) - 1],
                           values[static_cast<std::size_t>(std::ceil(index)) - 1]);
    };
    d.min = values.front();
    d.max = values.back();
    d.q2_5 = quantile(0.025);
    d.q25 = quantile(0.25);
    d.median = quantile(0.5);
    d.q75 = quantile(0.75);
    d.q97_5 = quantile(0.975);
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
