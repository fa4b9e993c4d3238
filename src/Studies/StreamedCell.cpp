// SPDX-License-Identifier: GPL-3.0-or-later
#include "StreamedCell.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Studies {

namespace {

// About this many buckets: a few thousand values of a million to a bucket.
constexpr std::size_t MostBounds = 1023;
// The bounds come from this many values of the sample at most, evenly
// spaced in it: each bucket then holds a few of them.
constexpr std::size_t MostSampled = 4096;
constexpr std::size_t NoWanted = std::numeric_limits<std::size_t>::max();

} // namespace

void TStreamedCell::SetBounds(std::span<const double> sample)
{
    const std::size_t stride = (sample.size() + MostSampled - 1) / MostSampled;
    std::vector<double> sorted;
    sorted.reserve(sample.size() / std::max<std::size_t>(stride, 1) + 1);
    for (std::size_t i = 0; i < sample.size(); i += stride)
        sorted.push_back(sample[i]);
    std::sort(sorted.begin(), sorted.end());
    m_bounds.clear();
    const std::size_t taken = std::min(MostBounds, sorted.size());
    for (std::size_t j = 0; j < taken; ++j) {
        const double bound = sorted[(j * sorted.size()) / taken];
        if (m_bounds.empty() || bound != m_bounds.back())
            m_bounds.push_back(bound);
    }
    m_counts.assign(2 * m_bounds.size() + 1, 0);
}

// The first bound not below the value by a search without branches, which
// a value of a random sample would mispredict half the time.
std::size_t TStreamedCell::BucketOf(double value) const
{
    const std::size_t size = m_bounds.size();
    if (size == 0)
        return 0;
    const double *base = m_bounds.data();
    for (std::size_t length = size; length > 1;) {
        const std::size_t half = length / 2;
        base += half & (std::size_t{0} - static_cast<std::size_t>(base[half - 1] < value));
        length -= half;
    }
    const auto p = static_cast<std::size_t>(base - m_bounds.data()) + (*base < value ? 1 : 0);
    return p < size && m_bounds[p] == value ? 2 * p + 1 : 2 * p;
}

// BucketOf for several values side by side: each step of one search waits
// on its load, and the searches of other values fill that wait.
void TStreamedCell::CountBuckets(std::span<const double> values)
{
    constexpr std::size_t Side = 8;
    const std::size_t size = m_bounds.size();
    std::size_t i = 0;
    if (size > 0)
        for (; i + Side <= values.size(); i += Side) {
            const double *base[Side];
            for (std::size_t s = 0; s < Side; ++s)
                base[s] = m_bounds.data();
            for (std::size_t length = size; length > 1;) {
                const std::size_t half = length / 2;
                // A mask rather than a choice, which the compiler would make a branch.
                for (std::size_t s = 0; s < Side; ++s)
                    base[s] += half & (std::size_t{0} - static_cast<std::size_t>(base[s][half - 1] < values[i + s]));
                length -= half;
            }
            for (std::size_t s = 0; s < Side; ++s) {
                const double value = values[i + s];
                const auto p = static_cast<std::size_t>(base[s] - m_bounds.data()) + (*base[s] < value ? 1 : 0);
                ++m_counts[p < size && m_bounds[p] == value ? 2 * p + 1 : 2 * p];
            }
        }
    for (; i < values.size(); ++i)
        ++m_counts[BucketOf(values[i])];
}

void TStreamedCell::Count(std::span<const double> values)
{
    if (values.empty())
        return;
    if (m_n == 0)
        m_least = m_greatest = values[0];
    m_sum.AddEach(values, MeanTerm);
    for (const double value : values) {
        m_least = value < m_least ? value : m_least;
        m_greatest = value > m_greatest ? value : m_greatest;
    }
    CountBuckets(values);
    m_n += values.size();
}

void TStreamedCell::EndCount()
{
    if (m_n == 0)
        return;
    m_mean = MeanFromSum(m_sum.Total(), m_n);
    m_ranks = DescribedRanks(m_n);
    m_found.assign(m_ranks.size(), 0);
    m_wantedOfRank.assign(m_ranks.size(), NoWanted);
    m_offsetOfRank.assign(m_ranks.size(), 0);
    std::size_t bucket = 0, before = 0; // values in the buckets before `bucket`
    for (std::size_t r = 0; r < m_ranks.size(); ++r) {
        const std::size_t rank = m_ranks[r];
        if (rank == 0 || rank == m_n - 1) {
            m_found[r] = rank == 0 ? m_least : m_greatest;
            continue;
        }
        while (before + m_counts[bucket] <= rank)
            before += m_counts[bucket++];
        if (bucket % 2 == 1) {
            m_found[r] = m_bounds[bucket / 2];
            continue;
        }
        if (m_wanted.empty() || m_wanted.back().bucket != bucket) {
            m_wanted.push_back({bucket, {}});
            m_wanted.back().values.reserve(m_counts[bucket]);
        }
        m_wantedOfRank[r] = m_wanted.size() - 1;
        m_offsetOfRank[r] = rank - before;
    }
}

void TStreamedCell::Keep(std::span<const double> values)
{
    if (HasSd(m_n, m_mean))
        m_squares.AddEach(values, [mean = m_mean](double v) { return SquareTerm(v, mean); });
    // Bucket 2p holds the values between bounds p - 1 and p, open at both
    // ends but where there is no bound.
    const std::size_t size = m_bounds.size();
    for (TWanted &wanted : m_wanted) {
        const std::size_t p = wanted.bucket / 2;
        const double low = p == 0 ? -std::numeric_limits<double>::infinity() : m_bounds[p - 1];
        const double high = p == size ? std::numeric_limits<double>::infinity() : m_bounds[p];
        const bool fromLowest = p == 0, toHighest = p == size;
        for (const double value : values)
            if ((value > low || fromLowest) && (value < high || toHighest))
                wanted.values.push_back(value);
    }
}

TDistribution TStreamedCell::Describe()
{
    if (m_n == 0)
        return Studies::Describe({});
    TDistribution d;
    d.reached = m_n;
    d.mean = m_mean;
    d.sd = HasSd(m_n, m_mean) ? SdFromSquares(m_squares.Total(), m_n) : std::numeric_limits<double>::quiet_NaN();
    for (const TWanted &wanted : m_wanted)
        if (wanted.values.size() != m_counts[wanted.bucket])
            throw std::logic_error("a replicate gave other values when it ran again");
    for (std::size_t r = 0; r < m_ranks.size(); ++r) {
        if (m_wantedOfRank[r] == NoWanted)
            continue;
        std::vector<double> &values = m_wanted[m_wantedOfRank[r]].values;
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(m_offsetOfRank[r]);
        std::nth_element(values.begin(), at, values.end());
        m_found[r] = *at;
    }
    SetOrderFigures(d, m_ranks, m_found);
    return d;
}

} // namespace Studies
