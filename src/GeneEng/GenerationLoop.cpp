// SPDX-License-Identifier: GPL-3.0-or-later
#include "GenerationLoop.h"

namespace GeneEng {

namespace {
// At least three generations must be complete for a failed run to be kept: an error at 4 keeps 3.
constexpr int FirstKeptFailure = 4;
}

GenerationLoopResult RunGenerations(TGeneEng &engine, int generationLimit)
{
    engine.Converged = false;
    int t = 0;
    try {
        // The limit is tested for equality after t has reached 1, so 0 or a negative limit never
        // matches and the run may go on to MaxGeneration.
        do {
            ++t;
            engine.ComputeParameters(t);
            engine.ComputePhi(t);
            engine.ComputeCorrelations(t);
            engine.ComputeFixation(t);
            if (t >= FirstSizeGeneration)
                engine.ComputeEffectiveSizes(t);
        } while (t != MaxGeneration && !engine.Converged && t != generationLimit);
    } catch (const FloatError &error) {
        if (t < FirstKeptFailure)
            throw;
        // Generation t may be half written, so the results end at the one before it.
        const int kept = t - 1;
        engine.Converged = false;
        engine.Data->GenCount = static_cast<std::int16_t>(kept);
        engine.HarmonicMeansFromSeries(kept);
        return {kept, std::string(error.what())};
    }
    // Outside the try block: an error here propagates however many generations succeeded.
    engine.ComputeHarmonicMeans(t);
    return {t, std::nullopt};
}

std::string StopMessage(const GenerationLoopResult &result)
{
    return "Run stopped after generation " + std::to_string(result.generation) + ": " + result.stopped.value_or("");
}

int LastGeneration(int generationLimit)
{
    return generationLimit >= 1 && generationLimit < MaxGeneration ? generationLimit : MaxGeneration;
}

std::uint64_t PlannedDraws(const TGeneEng &engine, int generationLimit)
{
    if (!engine.StochasticOn)
        return 0;
    const int generations = LastGeneration(generationLimit);
    // Each flag counts as 0 or 1. With both set and a limit of 100, the result is 2 * 2 * 100 =
    // 400.
    const int sizes = int{engine.StochasticN} + int{engine.StochasticM};
    return std::uint64_t{2} * static_cast<std::uint64_t>(sizes) * static_cast<std::uint64_t>(generations);
}

} // namespace GeneEng
