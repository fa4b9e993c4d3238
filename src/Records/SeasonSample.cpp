// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeasonSample.h"

#include <map>
#include <utility>

namespace Records {

namespace {

// Where a breeder's contributions go: its group's sample and its place there.
struct TPlace {
    // A position and not a pointer, since the season's vector of groups may move its elements as
    // it grows.
    std::size_t group;
    std::size_t index; // among the group's females or males
};

} // namespace

// Works in three passes: place and count the breeders, size the counters for each of them, then
// hand out the offspring. The at() lookups throw unless every breeder's season is listed and every
// mother and known father is a breeder of the offspring's season.
std::vector<TSeasonSample> SeasonSamples(const TFieldRecords &records)
{
    std::vector<TSeasonSample> samples;
    std::map<std::string, std::size_t> seasonIndex;
    for (const std::string &season : records.seasons) {
        seasonIndex.emplace(season, samples.size());
        samples.push_back({season, {}});
    }

    using TKey = std::pair<std::string, std::string>; // season, id
    std::map<TKey, TPlace> places;
    std::map<TKey, std::size_t> groupIndex; // season, group
    for (const TBreeder &breeder : records.breeders) {
        TSeasonSample &season = samples[seasonIndex.at(breeder.season)];
        // The size before the push is the position the new group will take.
        const auto [at, added] = groupIndex.try_emplace({breeder.season, breeder.group}, season.groups.size());
        if (added) {
            TGroupSample group;
            group.group = breeder.group;
            season.groups.push_back(std::move(group));
        }
        TGroupSample &group = season.groups[at->second];
        const bool female = breeder.sex == TSex::Female;
        // The count so far is the breeder's index, so it must be read before the increment below:
        // the first female gets 0.
        places.emplace(TKey{breeder.season, breeder.id},
                       TPlace{at->second, static_cast<std::size_t>(female ? group.females : group.males)});
        ++(female ? group.females : group.males);
        if (breeder.natalGroup) {
            const bool elsewhere = *breeder.natalGroup != breeder.group;
            ++(female ? group.femalesNatalKnown : group.malesNatalKnown);
            (female ? group.femalesFromElsewhere : group.malesFromElsewhere) += elsewhere;
        }
    }
    for (TSeasonSample &season : samples)
        for (TGroupSample &group : season.groups) {
            // Filled with zeros, so a breeder without offspring or mates still counts as one with
            // none.
            group.offspringPerFemale.assign(static_cast<std::size_t>(group.females), 0);
            group.matesPerMale.assign(static_cast<std::size_t>(group.males), 0);
        }

    // Matings in the order they are first seen, for a sample that reads
    // the same whatever the ids are.
    std::map<std::pair<TKey, std::string>, std::pair<std::size_t, std::size_t>> matings; // -> group, index
    for (const TOffspring &offspring : records.offspring) {
        TSeasonSample &season = samples[seasonIndex.at(offspring.season)];
        const TPlace mother = places.at({offspring.season, offspring.mother});
        TGroupSample &group = season.groups[mother.group];
        // Both totals are raised before the breeding test, so they include offspring that the
        // other counters leave out.
        ++group.offspring;
        group.offspringFatherUnknown += !offspring.father;
        if (!group.Breeding())
            continue;
        ++group.offspringPerFemale[mother.index];
        if (!offspring.father)
            continue;
        // Three offspring of one pair make one mating with the count 3, and the father gains one
        // mate, not three.
        const auto [at, added] = matings.try_emplace({{offspring.season, offspring.mother}, *offspring.father},
                                                     mother.group, group.offspringPerMating.size());
        if (added) {
            group.offspringPerMating.push_back(0);
            // The father may belong to another group: his mate is counted there, while the mating
            // stays with the mother's group.
            const TPlace father = places.at({offspring.season, *offspring.father});
            ++season.groups[father.group].matesPerMale[father.index];
        }
        ++group.offspringPerMating[at->second.second];
    }
    return samples;
}

} // namespace Records
