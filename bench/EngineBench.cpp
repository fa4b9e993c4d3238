// SPDX-License-Identifier: GPL-3.0-or-later
// The engine against the floor that its own formulas set: a run with both
// kinds of variation against the extended-precision functions it cannot
// avoid, a default run against the same formulas' multiplications and
// divisions alone.
#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include "GeneEng/GenerationLoop.h"
#include "GeneEng/UniformRandom.h"

using namespace GeneEng;

namespace {

void SetDefaults(TGeneEng &engine)
{
    TGeneData &d = *engine.Data;
    const Extended values[] = {20.83L, 2.65L, 1.33L, 2.0L, 1.44L, 1.6L, 0.6L, 1.67L, 0.67L};
    for (int i = TGeneData::sIndex; i <= TGeneData::vbIndex; ++i)
        d[i][0] = Real6(values[i]);
    d.dm[0] = Real6(1.0L);
    d.df[0] = Real6(0.02L);
}

void SetFullVariation(TGeneEng &engine)
{
    engine.CyclesOn = engine.StochasticOn = true;
    engine.CyclePeriod = Real6(20.0L); // the floor below uses the same cycle
    engine.CycleScale = Real6(0.2L);
    engine.StochasticVariance = Real6(0.1L);
    engine.CorrelationValue = Real6(0.3L);
    engine.CycleN = engine.CycleM = engine.CycleP = engine.CycleB = engine.CycleDM = engine.CycleDF = true;
    engine.StochasticN = engine.StochasticM = engine.StochasticP = engine.StochasticB = engine.StochasticDM =
        engine.StochasticDF = true;
}

void DefaultRun(benchmark::State &state)
{
    TGeneEng engine;
    SetDefaults(engine);
    for (auto _ : state) {
        engine.InitRun();
        benchmark::DoNotOptimize(RunGenerations(engine, 0).generation);
    }
}
BENCHMARK(DefaultRun);

void VariedRun250(benchmark::State &state)
{
    TGeneEng engine;
    SetDefaults(engine);
    SetFullVariation(engine);
    for (auto _ : state) {
        engine.InitRun();
        benchmark::DoNotOptimize(RunGenerations(engine, MaxGeneration).generation);
    }
}
BENCHMARK(VariedRun250);

// Per generation one sinl, and for each of n and m one logl, sqrtl and cosl,
// on the arguments the varied run gives them: its cycle and its draws.
void TranscendentalFloor250(benchmark::State &state)
{
    const Extended period = Real6(20.0L);
    TUniformRandom random;
    for (auto _ : state) {
        Extended sum = 0;
        for (int t = 1; t <= MaxGeneration; ++t) {
            sum += std::sin(t * std::numbers::pi_v<Extended> / (period * 0.5L));
            for (int varied = 0; varied < 2; ++varied) {
                const Extended u1 = random.Next(), u2 = random.Next();
                sum += std::cos(u2 * (2 * std::numbers::pi_v<Extended>)) * std::sqrt(std::log(u1) * -2);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(TranscendentalFloor250);

// The multiplications and divisions of a default run's 14 generations
// (about 45 products and 25 quotients a generation), without stores.
void ArithmeticFloorDefault(benchmark::State &state)
{
    volatile Extended seed = 0.37L;
    for (auto _ : state) {
        Extended a = seed, b = seed + 1, sum = 0;
        for (int t = 1; t <= 14; ++t) {
            for (int i = 0; i < 45; ++i)
                a = a * 1.0000001L;
            for (int i = 0; i < 25; ++i)
                b = b / 1.0000001L;
            sum += a + b;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ArithmeticFloorDefault);

} // namespace
