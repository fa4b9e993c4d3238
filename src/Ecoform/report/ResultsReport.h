// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "GeneEng/TGeneEng.h"

namespace Ecoform {

// The nine series the report shows, F .. Nea, in its column order.
constexpr int ReportSeriesCount = 9;
using TReportSeries = std::array<GeneEng::Series, ReportSeriesCount>;
TReportSeries ReportSeriesOf(const GeneEng::TGeneEng &engine);

// Appends the report lines of generations 1 .. generationsRun, each ended
// by '\n': an empty line, the header, one tab-separated row per generation.
void AppendReport(std::string &out, const TReportSeries &series, int generationsRun, const std::string &thousands,
                  const std::string &decimal);

// The engine's 1e30 for an infinite Nea (anything above 9e29), which the
// report shows as "Infinity". Inline: a replicates study asks it of every
// stored Nea.
inline bool IsInfiniteSize(GeneEng::Extended size) { return size > 9e29L; }

// NeI, Net and Nea as outputs for other programs give them: the final sizes
// of a run at equilibrium, otherwise the harmonic means; a size the report
// would call "Infinity" is +infinity, also a harmonic mean of the marker,
// which the captions show as its long number.
std::array<GeneEng::Extended, 3> SummaryValues(const GeneEng::TGeneEng &engine, int generationsRun);

// NeIharm, Netharm and Neaharm.
std::array<std::string, 3> SummaryCaptions(const GeneEng::TGeneEng &engine, int generationsRun);

} // namespace Ecoform
