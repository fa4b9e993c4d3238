#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Studies {

namespace {

constexpr double NA = std::numeric_limits<double>::quiet_NaN();

} // namespace

double Quantile(std::span<const double> sorted, double p)
{
    if (sorted.empty())
        return NA;
    // R's own steps and order of operations, 1-based as R counts, so that
    // the figures agree with quantile(x, p) to the last bit.
    const double index = 1 + static_cast<double>(sorted.size() - 1) * p;
    const double lo = std::floor(index);
    const double hi = std::ceil(index);
    const double atLo = sorted[static_cast<std::size_t>(lo) - 1];
    const double atHi = sorted[static_cast<std::size_t>(hi) - 1];
    if (!(index > lo) || atHi == atLo)
        return atLo;
    const double h = index - lo;
    return (1 - h) * atLo + h * atHi;
}

TDistribution Describe(std::vector<double> &values)
{
    TDistribution d;
    d.reached = values.size();
    if (values.empty()) {
        d.mean = d.sd = d.min = d.q2_5 = d.q25 = d.median = d.q75 = d.q97_5 = d.max = NA;
        return d;
    }
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (double v : values)
        sum += v;
    const double n = static_cast<double>(values.size());
    d.mean = sum / n;
    if (values.size() < 2 || !std::isfinite(d.mean)) {
        d.sd = NA;
    } else {
        double squares = 0;
        for (double v : values)
            squares += (v - d.mean) * (v - d.mean);
        d.sd = std::sqrt(squares / (n - 1));
    }
    d.min = values.front();
    d.max = values.back();
    d.q2_5 = Quantile(values, 0.025);
    d.q25 = Quantile(values, 0.25);
    d.median = Quantile(values, 0.5);
    d.q75 = Quantile(values, 0.75);
    d.q97_5 = Quantile(values, 0.975);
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
