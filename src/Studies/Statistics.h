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

// Describe's sums, taken one term at a time in the values' order: the same
// lanes, the same order of additions within each, so the same long double.
class TOrderedSum {
public:
    void Add(long double term)
    {
        if (m_pendingCount < 3) {
            m_pending[m_pendingCount++] = term;
            return;
        }
        m_lanes[0] += m_pending[0];
        m_lanes[1] += m_pending[1];
        m_lanes[2] += m_pending[2];
        m_lanes[3] += term;
        m_pendingCount = 0;
    }
    // Add(term(v)) for each value in turn, with the lanes in registers.
    template <typename Term> void AddEach(std::span<const double> values, Term term)
    {
        std::size_t i = 0;
        while (m_pendingCount != 0 && i < values.size())
            Add(term(values[i++]));
        long double a = m_lanes[0], b = m_lanes[1], c = m_lanes[2], d = m_lanes[3];
        for (; i + 4 <= values.size(); i += 4) {
            a += term(values[i]);
            b += term(values[i + 1]);
            c += term(values[i + 2]);
            d += term(values[i + 3]);
        }
        m_lanes[0] = a;
        m_lanes[1] = b;
        m_lanes[2] = c;
        m_lanes[3] = d;
        for (; i < values.size(); ++i)
            Add(term(values[i]));
    }
    long double Total() const;

private:
    long double m_lanes[4] = {0, 0, 0, 0};
    long double m_pending[3] = {0, 0, 0};
    unsigned m_pendingCount = 0;
};

// The parts of Describe, for figures gathered without holding every value:
// the term of a value in the mean's sum and in the sd's, the figures from
// those sums, and the order statistics its quantiles read.
inline long double MeanTerm(double value) { return static_cast<long double>(value); }
inline long double SquareTerm(double value, double mean)
{
    const double deviation = value - mean;
    return static_cast<long double>(deviation * deviation);
}
double MeanFromSum(long double sum, std::size_t n);
// NaN (NA) where Describe gives it: fewer than two values, or a mean that is not finite.
bool HasSd(std::size_t n, double mean);
double SdFromSquares(long double squares, std::size_t n);
// Ascending and without repeats; 0 and n - 1 among them.
std::vector<std::size_t> DescribedRanks(std::size_t n);
// `found`: the value at each of DescribedRanks(n).
void SetOrderFigures(TDistribution &d, std::span<const std::size_t> ranks, std::span<const double> found);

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
