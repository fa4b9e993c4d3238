// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "FieldRecords.h"

namespace Records {

// One group of one season as the estimators see it: what each of its
// breeders contributes. A group is a breeding group, one of the model's s,
// when it has at least one female and one male; only breeding groups count
// towards n, m, k, b, dm and df.
struct TGroupSample {
    std::string group;
    int females = 0;
    int males = 0;
    bool Breeding() const { return females > 0 && males > 0; }

    std::vector<int> offspringPerFemale; // each female's offspring, 0 for none
    std::vector<int> matesPerMale;       // each male's mates, 0 for none
    // Each mating of one of this group's females with a known father: its offspring.
    std::vector<int> offspringPerMating;

    int malesNatalKnown = 0;
    int malesFromElsewhere = 0; // of those, born in another group
    int femalesNatalKnown = 0;
    int femalesFromElsewhere = 0;

    // Of this group's mothers; all are left out of k, p and b in a group that is not breeding.
    int offspring = 0;
    int offspringFatherUnknown = 0;
};

struct TSeasonSample {
    std::string season;
    std::vector<TGroupSample> groups; // in the order the breeders file first names them
};

// The samples of the records' seasons, in their order. A mating is a
// mother and a father with at least one offspring together in the season,
// counted where the mother is when her group is breeding.
std::vector<TSeasonSample> SeasonSamples(const TFieldRecords &records);

} // namespace Records
