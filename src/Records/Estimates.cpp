// SPDX-License-Identifier: GPL-3.0-or-later
#include "Estimates.h"

#include <cstdio>
#include <vector>

namespace Records {

namespace {

// Turns the counts of field groups into the base values with their observation counts, pools them
// over seasons, and words what was left out or could not be estimated. EstimateSeason gathers the
// counts of breeding groups into flat lists, which MomentsOf and Share reduce to values, left
// empty where there is nothing to divide by. SeasonNotes must be given the estimates of the same
// season it describes. The enumerators index the arrays, so their order must match that of
// Parameters in Estimates.h.
enum : std::size_t { s, n, m, k, vk, p, vp, b, vb, dm, df };

// The mean and the variance (divisor N - 1) of counts; R's mean and var.
struct TMoments {
    std::optional<double> mean;
    std::optional<double> variance;
    long count = 0;
};

// One pass sums the values and a second adds the squared deviations. For 2, 4, 6 the mean is 4,
// the squares add to 4 + 0 + 4 = 8, and the variance is 8 / 2 = 4. A single value has a mean but
// no variance, since N - 1 would be zero.
TMoments MomentsOf(const std::vector<int> &values)
{
    TMoments moments;
    moments.count = static_cast<long>(values.size());
    if (values.empty())
        return moments;
    double sum = 0;
    for (const int value : values)
        sum += value;
    const double mean = sum / static_cast<double>(values.size());
    moments.mean = mean;
    if (values.size() < 2)
        return moments;
    double squares = 0;
    for (const int value : values)
        squares += (value - mean) * (value - mean);
    moments.variance = squares / static_cast<double>(values.size() - 1);
    return moments;
}

std::optional<double> Share(long part, long whole)
{
    if (whole == 0)
        return std::nullopt;
    // Both are cast before the division, as 3 of 12 in whole numbers would give 0 and not 0.25.
    return static_cast<double>(part) / static_cast<double>(whole);
}

std::string Percent(long part, long whole)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

} // namespace

TValues ValuesOf(const TEstimates &estimates)
{
    TValues values;
    for (std::size_t i = 0; i < ParameterCount; ++i)
        values[i] = estimates[i].value;
    return values;
}

TEstimates EstimateSeason(std::span<const TGroupSample *const> groups)
{
    std::vector<int> females, males, offspringPerFemale, matesPerMale, offspringPerMating;
    long malesKnown = 0, malesElsewhere = 0, femalesKnown = 0, femalesElsewhere = 0;
    for (const TGroupSample *group : groups) {
        if (!group->Breeding())
            continue;
        females.push_back(group->females);
        males.push_back(group->males);
        offspringPerFemale.insert(offspringPerFemale.end(), group->offspringPerFemale.begin(),
                                  group->offspringPerFemale.end());
        matesPerMale.insert(matesPerMale.end(), group->matesPerMale.begin(), group->matesPerMale.end());
        offspringPerMating.insert(offspringPerMating.end(), group->offspringPerMating.begin(),
                                  group->offspringPerMating.end());
        malesKnown += group->malesNatalKnown;
        malesElsewhere += group->malesFromElsewhere;
        femalesKnown += group->femalesNatalKnown;
        femalesElsewhere += group->femalesFromElsewhere;
    }
    TEstimates estimates;
    // Groups that did not breed count among the observations only: two breeding groups of five
    // give 2 from 5. The value is present even when it is 0.
    estimates[s] = {static_cast<double>(females.size()), static_cast<long>(groups.size())};
    const auto put = [&](std::size_t mean, std::optional<std::size_t> variance, const std::vector<int> &values) {
        const TMoments moments = MomentsOf(values);
        estimates[mean] = {moments.mean, moments.count};
        if (variance)
            estimates[*variance] = {moments.variance, moments.count};
    };
    put(n, std::nullopt, females);
    put(m, std::nullopt, males);
    put(k, vk, offspringPerFemale);
    put(p, vp, offspringPerMating);
    put(b, vb, matesPerMale);
    estimates[dm] = {Share(malesElsewhere, malesKnown), malesKnown};
    estimates[df] = {Share(femalesElsewhere, femalesKnown), femalesKnown};
    return estimates;
}

// Each season weighs the same however many observations it has: means of 2 from 10 females and 4
// from 90 give 3, not 3.8. A variance is likewise the mean of the seasons' variances, not the
// variance of all counts together.
TEstimates MeanOverSeasons(std::span<const TEstimates> seasons)
{
    TEstimates pooled;
    for (std::size_t i = 0; i < ParameterCount; ++i) {
        double sum = 0;
        long count = 0;
        for (const TEstimates &season : seasons)
            if (season[i].value) {
                sum += *season[i].value;
                ++count;
                // Only seasons with a value add observations, so a season with one female counts
                // toward k but not toward vk.
                pooled[i].observations += season[i].observations;
            }
        if (count > 0)
            pooled[i].value = sum / static_cast<double>(count);
    }
    return pooled;
}

TValues MeanOverSeasons(std::span<const TValues> seasons)
{
    TValues pooled;
    for (std::size_t i = 0; i < ParameterCount; ++i) {
        double sum = 0;
        long count = 0;
        for (const TValues &season : seasons)
            if (season[i]) {
                sum += *season[i];
                ++count;
            }
        if (count > 0)
            pooled[i] = sum / static_cast<double>(count);
    }
    return pooled;
}

std::array<std::string, ParameterCount> SeasonNotes(const TSeasonSample &season, const TEstimates &estimates)
{
    std::array<std::string, ParameterCount> notes;
    long groups = 0, breeding = 0, offspring = 0, outside = 0, unknown = 0;
    for (const TGroupSample &group : season.groups) {
        ++groups;
        breeding += group.Breeding();
        offspring += group.offspring;
        // The offspring of a group that did not breed are left out as a whole, so unknown fathers
        // are counted only within breeding groups.
        if (group.Breeding())
            unknown += group.offspringFatherUnknown;
        else
            outside += group.offspring;
    }
    if (breeding < groups)
        notes[s] = std::to_string(groups - breeding) + " of " + std::to_string(groups)
                   + " groups left out: no female or no male";
    if (outside > 0)
        notes[k] = notes[vk] = std::to_string(outside) + " offspring of mothers outside the breeding groups left out";
    // The difference offspring - outside is the count in breeding groups. With 24 offspring, 4 of
    // them outside and 3 with no known father, the note reads 3 of 20 offspring (15.0 %).
    if (unknown > 0)
        notes[p] = notes[vp] = notes[b] = notes[vb] = "father unknown: " + std::to_string(unknown) + " of "
                                                      + std::to_string(offspring - outside) + " offspring ("
                                                      + Percent(unknown, offspring - outside) + ") left out";
    // Must run after the assignments above, which would overwrite what it appends; a second reason
    // follows the first after a semicolon.
    const auto missing = [&](std::size_t parameter, const std::string &why) {
        if (estimates[parameter].value)
            return;
        notes[parameter] += (notes[parameter].empty() ? "" : "; ") + why;
    };
    missing(n, "no breeding group");
    missing(m, "no breeding group");
    missing(k, "no female in a breeding group");
    missing(vk, "fewer than two females");
    missing(p, "no mating with a known father");
    missing(vp, "fewer than two matings with a known father");
    missing(b, "no male in a breeding group");
    missing(vb, "fewer than two males");
    missing(dm, "no male's natal group known");
    missing(df, "no female's natal group known");
    return notes;
}

} // namespace Records
