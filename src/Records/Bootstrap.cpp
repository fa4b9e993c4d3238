// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bootstrap.h"

#include <cmath>
#include <limits>

namespace Records {

namespace {

// Measures how far the season estimates scatter when their groups are drawn again with
// replacement. RunBootstrap adds each resample's values to a running spread per season and
// parameter, but keeps the values over the seasons whole, in the form StandardError reads. One
// seeded generator serves the draws in a fixed order, so adding or moving a draw changes the
// results for a given seed.
std::uint64_t SplitMix(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// k must lie from 1 to 63, as a shift by 64 is undefined.
std::uint64_t Rotated(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

TValues ResampleSeason(const TSeasonSample &season, TBootstrapRandom &random, std::vector<const TGroupSample *> &drawn)
{
    // The caller's buffer is reused; it points into season and may hold a group several times.
    drawn.clear();
    for (std::size_t i = 0; i < season.groups.size(); ++i)
        drawn.push_back(&season.groups[random.Below(season.groups.size())]);
    return ValuesOf(EstimateSeason(drawn));
}

} // namespace

TBootstrapRandom::TBootstrapRandom(std::uint64_t seed)
{
    // SplitMix advances seed and maps different inputs to different words, so the state is never
    // all zero, where Next would return zero for ever.
    for (std::uint64_t &word : m_state)
        word = SplitMix(seed);
}

std::uint64_t TBootstrapRandom::Next()
{
    const std::uint64_t result = Rotated(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotated(m_state[3], 45);
    return result;
}

std::size_t TBootstrapRandom::Below(std::size_t count)
{
    // Draws from the part of the range that count divides evenly, so that
    // every index is equally likely.
    const std::uint64_t bound = static_cast<std::uint64_t>(count);
    // This is 2^64 modulo count, which must not be zero: for 3 it is 1, so only x = 0 is drawn
    // again.
    const std::uint64_t rejected = (std::numeric_limits<std::uint64_t>::max() - bound + 1) % bound;
    for (;;)
        if (const std::uint64_t x = Next(); x >= rejected)
            return static_cast<std::size_t>(x % bound);
}

void TSpread::Add(const std::optional<double> &value)
{
    if (!value)
        return;
    ++m_count;
    const double deviation = *value - m_mean;
    m_mean += deviation / static_cast<double>(m_count);
    // One factor uses the old mean, the other the new: 2, 4, 6 give sums of 0, 2, 8 and an error
    // of sqrt(8 / 2) = 2.
    m_squares += deviation * (*value - m_mean);
}

TStandardError TSpread::Error() const
{
    TStandardError error{std::nullopt, m_count};
    if (m_count >= 2)
        error.value = std::sqrt(m_squares / static_cast<double>(m_count - 1));
    return error;
}

TBootstrap RunBootstrap(std::span<const TSeasonSample> seasons, int resamples, std::uint64_t seed,
                        std::stop_token stop)
{
    TBootstrap bootstrap;
    bootstrap.perSeason.resize(seasons.size());
    if (seasons.empty())
        return bootstrap;
    TBootstrapRandom random(seed);
    std::vector<const TGroupSample *> drawn;
    std::vector<TValues> seasonsDrawn;
    // A stop takes effect between resamples, so what is returned holds whole ones only, perhaps
    // fewer than asked for.
    for (int r = 0; r < resamples && !stop.stop_requested(); ++r) {
        TValues season;
        for (std::size_t i = 0; i < seasons.size(); ++i) {
            season = ResampleSeason(seasons[i], random, drawn);
            for (std::size_t parameter = 0; parameter < ParameterCount; ++parameter)
                bootstrap.perSeason[i][parameter].Add(season[parameter]);
        }
        // With one season there is no choice of seasons to vary, so its own resample serves.
        if (seasons.size() == 1) {
            bootstrap.overSeasons.push_back(season);
            continue;
        }
        seasonsDrawn.clear();
        // A season drawn twice has its groups drawn anew each time, so scatter between and within
        // seasons both count.
        for (std::size_t i = 0; i < seasons.size(); ++i)
            seasonsDrawn.push_back(ResampleSeason(seasons[random.Below(seasons.size())], random, drawn));
        bootstrap.overSeasons.push_back(MeanOverSeasons(seasonsDrawn));
    }
    return bootstrap;
}

TStandardError StandardError(std::span<const TValues> resamples, std::size_t parameter)
{
    TSpread spread;
    for (const TValues &values : resamples)
        spread.Add(values[parameter]);
    return spread.Error();
}

} // namespace Records
