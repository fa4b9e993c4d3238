#pragma once

#include <array>
#include <string>
#include <vector>

#include "GeneEng/TGeneEng.h"

namespace Ecoform {

// The report lines of generations 1 .. generationsRun: an empty line, the
// header, one tab-separated row per generation.
std::vector<std::string> ReportLines(const GeneEng::TGeneEng &engine, int generationsRun,
                                     const std::string &thousands, const std::string &decimal);

// NeIharm, Netharm and Neaharm: the final sizes of a run at equilibrium,
// otherwise the harmonic means.
std::array<std::string, 3> SummaryCaptions(const GeneEng::TGeneEng &engine, int generationsRun);

} // namespace Ecoform
