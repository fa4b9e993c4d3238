// SPDX-License-Identifier: GPL-3.0-or-later
#include "StreamedCell.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Studies {

namespace {

// About this many buckets: a few thousand values of a million to a bucket.
constexpr std::size_t MostBounds = 1023;
constexpr std::size_t NoWanted = std::numeric_limits<std::size_t>::max();

} // namespace

void TStreamedCell::SetBounds(std::span<const double> sample)
{
    std::vector<double> sorted(sample.begin(), sample.end());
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

std::size_t TStreamedCell::BucketOf(double value) const
{
    const auto p = static_cast<std::size_t>(std::lower_bound(m_bounds.begin(), m_bounds.end(), value) - m_bounds.begin());
    return p < m_bounds.size() && m_bounds[p] == value ? 2 * p + 1 : 2 * p;
}

void TStreamedCell::Count(std::span<const double> values)
{
    if (values.empty())
        return;
    if (m_n == 0)
        m_least = m_greatest = values[0];
    for (const double value : values) {
        m_sum.Add(MeanTerm(value));
        m_least = std::min(m_least, value);
        m_greatest = std::max(m_greatest, value);
        ++m_counts[BucketOf(value)];
    }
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
        for (const double value : values)
            m_squares.Add(SquareTerm(value, m_mean));
    if (m_wanted.empty())
        return;
    for (const double value : values) {
        const std::size_t bucket = BucketOf(value);
        for (TWanted &wanted : m_wanted)
            if (wanted.bucket == bucket)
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
