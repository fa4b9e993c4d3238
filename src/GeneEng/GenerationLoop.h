// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TGeneEng.h"

namespace GeneEng {

// The effective sizes come from the change since the generation before, so
// the first generation has none: its series hold 0.
constexpr int FirstSizeGeneration = 2;

struct GenerationLoopResult {
    int generation = 0;                 // the generation the results reach
    std::optional<std::string> stopped; // the error that ended a kept run early
};

// Computes generations 1, 2, ... on an engine after InitRun until generation
// 250, equilibrium or generationLimit, then the harmonic means.
//
// When the correlations saturate, NeI or Net divide by zero after many good
// generations; an error at generation 4 or later therefore ends the run at
// the generation before, with its results kept and the error's message in
// `stopped`. Any other error propagates.
GenerationLoopResult RunGenerations(TGeneEng &engine, int generationLimit);

// "Run stopped after generation 213: Floating point division by zero" for a
// run that `stopped`.
std::string StopMessage(const GenerationLoopResult &result);

// The last generation RunGenerations can reach with this limit.
int LastGeneration(int generationLimit);

// The draws RunGenerations takes from the engine's random source when the
// run is not stopped early and draws no zero: two for each stochastically
// varied size in each generation.
std::uint64_t PlannedDraws(const TGeneEng &engine, int generationLimit);

} // namespace GeneEng
