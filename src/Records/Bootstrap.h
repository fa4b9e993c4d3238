// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "Estimates.h"
#include "SeasonSample.h"

namespace Records {

constexpr int DefaultResamples = 1000;
constexpr int MostResamples = 1000000;
constexpr std::uint64_t DefaultSeed = 1;

// The random source of the bootstrap: xoshiro256** seeded by splitmix64,
// with its own draw of an index, so that a seed gives the same resamples on
// every machine and with every standard library.
class TBootstrapRandom {
public:
    explicit TBootstrapRandom(std::uint64_t seed);
    // Uniform on 0 .. count - 1; count > 0.
    std::size_t Below(std::size_t count);

private:
    std::uint64_t Next();
    std::uint64_t m_state[4];
};

// The standard deviation (divisor N - 1) of a parameter's resamples that
// have a value, and how many do; no value with fewer than two.
struct TStandardError {
    std::optional<double> value;
    long resamples = 0;
};

// The spread of one parameter's resamples, gathered as they come, so that
// a million resamples of many seasons take no room.
class TSpread {
public:
    void Add(const std::optional<double> &value);
    TStandardError Error() const;

private:
    long m_count = 0;
    double m_mean = 0;
    double m_squares = 0; // of the deviations from the mean
};
using TSpreads = std::array<TSpread, ParameterCount>;

struct TBootstrap {
    // [resample][parameter]: of the estimates over the seasons, which draws
    // seasons when there are several, and in each season drawn its groups.
    std::vector<TValues> overSeasons;
    // [season][parameter]: each season's groups drawn on their own.
    std::vector<TSpreads> perSeason;
};

// Resamples of the seasons' groups, with replacement, as many as a season
// has; with several seasons, the seasons too, and in each season drawn its
// groups afresh.
// A stop asked for ends it between resamples, with those drawn so far.
TBootstrap RunBootstrap(std::span<const TSeasonSample> seasons, int resamples, std::uint64_t seed,
                        std::stop_token stop = {});

TStandardError StandardError(std::span<const TValues> resamples, std::size_t parameter);

} // namespace Records
