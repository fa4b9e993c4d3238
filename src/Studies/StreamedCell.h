// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Statistics.h"

namespace Studies {

// One cell of a study too large to hold every value: Describe's figures of
// values met a block at a time, in their order, twice. The first pass sums
// them for the mean, finds the least and greatest and counts them into
// buckets; the second sums the squared deviations for the sd and keeps
// only the values of the buckets that hold the ranks the quantiles read.
// The buckets are bounded by values of a sample, so that each holds about
// as many values, whatever their spread; a bound that many values share is
// a bucket of its own, whose values need not be kept.
class TStreamedCell {
public:
    // Before the first pass: the bounds, from a sample of the cell's values.
    void SetBounds(std::span<const double> sample);
    void Count(std::span<const double> values); // first pass
    void EndCount();                            // decides what the second pass keeps
    void Keep(std::span<const double> values);  // second pass, the same values in the same order
    TDistribution Describe();
    std::size_t Reached() const { return m_n; }

private:
    std::size_t BucketOf(double value) const;
    void CountBuckets(std::span<const double> values);

    // Bucket 2p: the values between bound p - 1 and bound p; bucket 2p + 1:
    // the values equal to bound p.
    std::vector<double> m_bounds; // ascending, without repeats
    std::vector<std::uint32_t> m_counts;
    std::size_t m_n = 0;
    TOrderedSum m_sum, m_squares;
    double m_mean = 0;
    double m_least = 0, m_greatest = 0;

    struct TWanted {
        std::size_t bucket;
        std::vector<double> values;
    };
    std::vector<TWanted> m_wanted;
    std::vector<std::size_t> m_ranks;
    std::vector<double> m_found;            // at m_ranks, where known after the first pass
    std::vector<std::size_t> m_wantedOfRank; // index into m_wanted, or none
    std::vector<std::size_t> m_offsetOfRank; // within its bucket
};

} // namespace Studies
