// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrderStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Studies {

namespace {

// The finite values are spread over equal buckets between their least and
// greatest, about this many values to a bucket; a rank then lies in a known
// bucket, and only that bucket's few values need ordering.
constexpr std::size_t ValuesPerBucket = 8;
constexpr std::size_t MostBuckets = 4096; // within 16 bits, with one more for the rest

// Few values, or many ranks, are ordered directly.
constexpr std::size_t FewValues = 128;
constexpr std::size_t MostRanks = 16;

void BySelection(std::span<const double> values, std::span<const std::size_t> ranks, std::span<double> found)
{
    // Kept from call to call: a sweep describes a few values at each of
    // many points.
    thread_local std::vector<double> copy;
    copy.assign(values.begin(), values.end());
    if (copy.size() <= FewValues) {
        std::sort(copy.begin(), copy.end());
        for (std::size_t r = 0; r < ranks.size(); ++r)
            found[r] = copy[ranks[r]];
        return;
    }
    auto from = copy.begin();
    for (std::size_t r = 0; r < ranks.size(); ++r) {
        const auto at = copy.begin() + static_cast<std::ptrdiff_t>(ranks[r]);
        if (at >= from) {
            std::nth_element(from, at, copy.end());
            from = at + 1;
        }
        found[r] = *at;
    }
}

} // namespace

void OrderStatistics(std::span<const double> values, std::span<const std::size_t> ranks, std::span<double> found)
{
    const std::size_t n = values.size();
    // The least and greatest in a pass without branches; infinities and
    // NaN, which only some cells hold, are counted in a second one.
    double lows[4], highs[4];
    std::fill(std::begin(lows), std::end(lows), std::numeric_limits<double>::infinity());
    std::fill(std::begin(highs), std::end(highs), -std::numeric_limits<double>::infinity());
    bool unordered = false;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t lane = 0; lane < 4; ++lane) {
            const double v = values[i + lane];
            lows[lane] = v < lows[lane] ? v : lows[lane];
            highs[lane] = v > highs[lane] ? v : highs[lane];
            unordered |= v != v;
        }
    for (; i < n; ++i) {
        lows[0] = std::min(lows[0], values[i]);
        highs[0] = std::max(highs[0], values[i]);
        unordered |= values[i] != values[i];
    }
    double low = std::min(std::min(lows[0], lows[1]), std::min(lows[2], lows[3]));
    double high = std::max(std::max(highs[0], highs[1]), std::max(highs[2], highs[3]));
    const bool ordered = !unordered;
    std::size_t below = 0, above = 0; // -Inf and +Inf
    if (ordered && !(std::isfinite(low) && std::isfinite(high))) {
        low = std::numeric_limits<double>::infinity();
        high = -low;
        for (double v : values) {
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            } else {
                ++(v > 0 ? above : below);
            }
        }
    }
    const bool allFinite = below == 0 && above == 0;
    const std::size_t buckets = std::min(MostBuckets, n / ValuesPerBucket + 1);
    const double scale = static_cast<double>(buckets) / (high - low);
    if (n <= FewValues || ranks.size() > MostRanks || !ordered || !std::isfinite(scale) || !(scale > 0)) {
        // All finite values equal or none, too few to spread, or a span the
        // buckets cannot divide.
        if (ordered && !(high > low) && n > FewValues) {
            for (std::size_t r = 0; r < ranks.size(); ++r)
                found[r] = ranks[r] < below ? -std::numeric_limits<double>::infinity()
                           : ranks[r] >= n - above ? std::numeric_limits<double>::infinity()
                                                   : low;
            return;
        }
        BySelection(values, ranks, found);
        return;
    }

    // x -> bucket is monotone, being built of rounded monotone steps, so a
    // bucket holds exactly the ranks its count says.
    const auto bucketOf = [low, scale, buckets](double v) {
        return std::min(buckets - 1, static_cast<std::size_t>((v - low) * scale));
    };
    // Each value's bucket is found once and kept for the pass that gathers
    // the wanted buckets; a value that is not finite goes to one past them.
    thread_local std::vector<std::uint16_t> bucketOfValue;
    bucketOfValue.resize(n);
    std::vector<std::uint32_t> counts(buckets + 2, 0);
    if (allFinite)
        for (std::size_t i = 0; i < n; ++i)
            ++counts[(bucketOfValue[i] = static_cast<std::uint16_t>(bucketOf(values[i]))) + 1];
    else
        for (std::size_t i = 0; i < n; ++i)
            ++counts[(bucketOfValue[i] = static_cast<std::uint16_t>(std::isfinite(values[i]) ? bucketOf(values[i])
                                                                                          : buckets)) + 1];
    for (std::size_t b = 1; b <= buckets; ++b)
        counts[b] += counts[b - 1]; // counts[b]: finite values in buckets before b

    // The buckets the ranks fall in, and where each one's values go.
    std::vector<std::uint8_t> wanted(buckets + 1, 0);
    std::size_t finiteRank[MostRanks];
    std::size_t bucketOfRank[MostRanks];
    for (std::size_t r = 0; r < ranks.size(); ++r) {
        if (ranks[r] < below || ranks[r] >= n - above)
            continue;
        finiteRank[r] = ranks[r] - below;
        bucketOfRank[r] = static_cast<std::size_t>(
            std::upper_bound(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(buckets) + 1, finiteRank[r]) -
            counts.begin() - 1);
        wanted[bucketOfRank[r]] = 1;
    }
    std::vector<std::size_t> next(buckets, 0);
    std::size_t gathered = 0;
    for (std::size_t b = 0; b < buckets; ++b)
        if (wanted[b]) {
            next[b] = gathered;
            gathered += counts[b + 1] - counts[b];
        }
    std::vector<double> chosen(gathered);
    std::vector<std::size_t> start(next);
    for (std::size_t i = 0; i < n; ++i)
        if (wanted[bucketOfValue[i]])
            chosen[next[bucketOfValue[i]]++] = values[i];

    for (std::size_t r = 0; r < ranks.size(); ++r) {
        if (ranks[r] < below) {
            found[r] = -std::numeric_limits<double>::infinity();
        } else if (ranks[r] >= n - above) {
            found[r] = std::numeric_limits<double>::infinity();
        } else {
            const std::size_t b = bucketOfRank[r];
            const auto first = chosen.begin() + static_cast<std::ptrdiff_t>(start[b]);
            const auto last = chosen.begin() + static_cast<std::ptrdiff_t>(next[b]);
            const auto at = first + static_cast<std::ptrdiff_t>(finiteRank[r] - counts[b]);
            std::nth_element(first, at, last);
            found[r] = *at;
        }
    }
}

} // namespace Studies
