// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "GeneEng/TGeneEng.h"

namespace Ecoform {

// The User's Guide section that says what such sizes mean, and the words of
// a link to it.
inline constexpr char UnusualSizesSection[] = "unusual-sizes";
inline constexpr char UnusualSizesLink[] = "What these sizes mean";

// Effective sizes that are no number of animals: a correlation that fell
// gives a negative size, an Alpha that did not change an infinite Nea.
struct TUnusualSizes {
    bool negative = false;
    bool infinite = false;

    void Add(GeneEng::Extended size);
    bool Any() const { return negative || infinite; }
};

// What a note beside them says, one sentence for each kind; empty for none.
std::string UnusualSizesNote(TUnusualSizes sizes);

// The sizes the report shows: generations 2 .. generationsRun and the summaries.
TUnusualSizes ReportedUnusualSizes(const GeneEng::TGeneEng &engine, int generationsRun);

// The correlation whose change a series of effective sizes, by the name a
// chart gives it (NeI, Net, Nea), is formed from; empty for any other series.
std::string_view CorrelationOfSize(std::string_view series);

struct ChartContent;
// The effective sizes a chart shows, between its generation limits.
TUnusualSizes ChartedUnusualSizes(const ChartContent &content);

} // namespace Ecoform
