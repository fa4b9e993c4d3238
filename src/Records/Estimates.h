// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "Ecoform/form/FormControls.h"
#include "SeasonSample.h"

namespace Records {

// The eleven base values of the form, in its order: the parameters the
// records estimate, each known by its edit (and so by its symbol).
constexpr std::array Parameters = {
    Ecoform::TEdit::GroupSize,      Ecoform::TEdit::Females,           Ecoform::TEdit::Males,
    Ecoform::TEdit::ProgenyNumber,  Ecoform::TEdit::ProgenyVariance,   Ecoform::TEdit::MaleProgeny,
    Ecoform::TEdit::MaleProgenyVariance, Ecoform::TEdit::FemaleMates,  Ecoform::TEdit::FemaleMatesVariance,
    Ecoform::TEdit::MaleDispersal,  Ecoform::TEdit::FemaleDispersal,
};
constexpr std::size_t ParameterCount = Parameters.size();

// An estimate and the number of observations it was made from (groups,
// females, matings, males, breeders whose natal group is known). No value
// where there is nothing to estimate from: a mean of none, a variance of
// fewer than two.
struct TEstimate {
    std::optional<double> value;
    long observations = 0;
};
using TEstimates = std::array<TEstimate, ParameterCount>;
using TValues = std::array<std::optional<double>, ParameterCount>;

TValues ValuesOf(const TEstimates &estimates);

// One season's estimates from its groups (a group may come more than once,
// as a resample draws it):
//   s      the breeding groups;
//   n, m   the mean females and males per breeding group;
//   k, vk  the mean and variance of the offspring per female of those groups;
//   p, vp  the mean and variance of the offspring per mating;
//   b, vb  the mean and variance of the mates per male of those groups;
//   dm, df the share of males, females, born in another group among those
//          whose natal group is known.
// Variances have the divisor N - 1.
TEstimates EstimateSeason(std::span<const TGroupSample *const> groups);

// The estimates over several seasons: each the mean of the seasons that
// have one, its observations those seasons' together.
TEstimates MeanOverSeasons(std::span<const TEstimates> seasons);
TValues MeanOverSeasons(std::span<const TValues> seasons);

// What a season's estimates leave out or cannot give, by parameter: groups
// without a female or a male, offspring of unknown fathers, values missing.
std::array<std::string, ParameterCount> SeasonNotes(const TSeasonSample &season, const TEstimates &estimates);

} // namespace Records
