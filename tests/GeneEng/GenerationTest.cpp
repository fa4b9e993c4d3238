// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "GeneEng/GenerationLoop.h"
#include "GeneEng/UniformRandom.h"

using namespace GeneEng;

namespace {

// The default parameter set as the transfer stores it.
class Generations : public testing::Test {
protected:
    void SetUp() override
    {
        base(TGeneData::sIndex, 20.83L);
        base(TGeneData::nIndex, 2.65L);
        base(TGeneData::mIndex, 1.33L);
        base(TGeneData::kIndex, 2.0L);
        base(TGeneData::vkIndex, 1.44L);
        base(TGeneData::pIndex, 1.6L);
        base(TGeneData::vpIndex, 0.6L);
        base(TGeneData::bIndex, 1.67L);
        base(TGeneData::vbIndex, 0.67L);
        base(TGeneData::dmIndex, 1.0L);
        base(TGeneData::dfIndex, 0.02L);
    }

    // Element 0 of a series holds the base value from which the later generations are computed.
    // The value is rounded to Real6 on the way in, so expectations have to start from the rounded
    // value too.
    void base(int series, Extended value) { (*engine.Data)[series][0] = Real6(value); }

    // Turns variation on, but varies nothing by itself: a test also sets CycleN, CycleM and the
    // like to choose the parameters that follow the cycle.
    void cycle(Extended period, Extended scale)
    {
        engine.CyclesOn = true;
        engine.CyclePeriod = Real6(period);
        engine.CycleScale = Real6(scale);
    }

    // InitRun has to come before the loop, also when an engine is run a second time. A limit of 0
    // sets no limit below MaxGeneration.
    GenerationLoopResult run(int limit = 0)
    {
        engine.InitRun();
        return RunGenerations(engine, limit);
    }

    // Declared before d, which is bound to its data when the fixture is constructed.
    TGeneEng engine;
    TGeneData &d = *engine.Data;
};

TEST_F(Generations, DefaultRunReachesEquilibriumAtGeneration14)
{
    const GenerationLoopResult result = run();
    EXPECT_EQ(result.generation, 14);
    EXPECT_FALSE(result.stopped);
    EXPECT_TRUE(engine.Converged);
    EXPECT_EQ(d.GenCount, 14);

    // Generation 1 is the starting point: Real6() is zero, so there is no inbreeding, no Alpha and
    // no NeI yet.
    EXPECT_EQ(d.F[1], Real6());
    EXPECT_EQ(d.Alpha[1], Real6());
    EXPECT_EQ(d.NeI[1], Real6());
    const Extended phif = d.phif[1], phiw = d.phiw[1], phim = d.phim[1];
    // Worked out in Extended from the stored values and rounded once at the end; rounding in
    // between could change the last bit.
    EXPECT_EQ(d.Theta[1], Real6(((phiw + 1) * phif + phim * (1 - phif)) * 1 / 8));
    EXPECT_NEAR(d.Theta[1].toDouble(), 0.131, 0.0005);
    EXPECT_NEAR(d.Fis[14].toDouble(), -0.18, 0.001);

    // Figures of an independent implementation, to the last bit.
    EXPECT_EQ(d.Theta[14].toDouble(), 0.20931949306122988);
    // Exact comparison is sound here because the 40-bit significand of a Real6 fits a double
    // without loss.
    EXPECT_EQ(d.NeI[14].toDouble(), 94.822555214865133);
    EXPECT_EQ(d.Nea[14].toDouble(), 94.822555221151561);
    EXPECT_EQ(engine.HarmNet.toDouble(), 88.98764811665751);
}

TEST_F(Generations, WithoutVariationEveryGenerationHoldsTheBaseValues)
{
    const int reached = run().generation;
    // The series are held to their base up to the generation reached, whereas zn and zm below must
    // be zero over the whole array, beyond the end of the run as well.
    for (int index : {TGeneData::sIndex, TGeneData::nIndex, TGeneData::mIndex, TGeneData::kIndex,
                      TGeneData::pIndex, TGeneData::bIndex, TGeneData::kpIndex, TGeneData::dmIndex,
                      TGeneData::dfIndex})
        for (int t = 1; t <= reached; ++t)
            ASSERT_EQ(d[index][t], d[index][0]) << "series " << index << " generation " << t;
    for (int t = 0; t <= MaxGeneration; ++t) {
        ASSERT_EQ(d.zn[t], Real6());
        ASSERT_EQ(d.zm[t], Real6());
    }
}

TEST_F(Generations, NoDispersalKeepsAlphaAtZeroAndNeaInfinite)
{
    base(TGeneData::dmIndex, 0);
    base(TGeneData::dfIndex, 0);
    cycle(4, 0); // variation on without a varied parameter: the run lasts to its limit
    const GenerationLoopResult result = run(40);
    ASSERT_EQ(result.generation, 40);
    for (int t = 1; t <= 40; ++t)
        ASSERT_EQ(d.Alpha[t], Real6());
    // Starts at 2, as generation 1 is only the starting point. An infinite size is kept as the
    // Real6 nearest to 1e30, which lies just under it.
    for (int t = 2; t <= 40; ++t)
        ASSERT_EQ(d.Nea[t].toDouble(), 9.9999999999953474e29);
    EXPECT_NEAR(engine.HarmNea.toDouble() / 1e30, 1.0, 1e-9);
    EXPECT_FALSE(engine.Converged);
}

TEST_F(Generations, CycleBelowOneAddsATenBillionth)
{
    base(TGeneData::nIndex, 1.1L);
    // At period 4 the sine is 1 in generation 1, so the factor is -0.2 and n becomes 1.1 * 0.8 =
    // 0.88, which is below 1.
    cycle(4, -0.2L);
    engine.CycleN = true;
    engine.InitRun();
    engine.ComputeParameters(1);
    EXPECT_EQ(engine.CycleFactor, Real6(-0.2L));
    // The product is rounded to Real6 before the small amount is added, and the sum is rounded
    // again. Doing it in one step could give another last bit.
    const Real6 shrunk(0.8L * Extended(Real6(1.1L)));
    EXPECT_EQ(d.n[1], Real6(Extended(shrunk) + 1e-10L));
    EXPECT_LT(d.n[1].toDouble(), 1.0);
    // The result stays near 0.88 and is not lifted to just above 1.
    EXPECT_NE(d.n[1], OnePlus);
    engine.ComputeParameters(2);
    // In generation 3 the sine is -1 and the factor +0.2, so n is 1.1 * 1.2 = 1.32. The tolerance
    // is there because pi, and with it the sine, is rounded.
    engine.ComputeParameters(3);
    EXPECT_NEAR(engine.CycleFactor.toDouble(), 0.2, 1e-12);
    EXPECT_NEAR(d.n[3].toDouble(), 1.32, 1e-11);
}

// The cycle's sines are kept per period: a period changed between runs, or
// back again, gives each generation the sine of its own period, as the
// formula gives it; a period of 0 still fails at its first generation.
TEST_F(Generations, TheCycleFactorFollowsThePeriodOfEachRun)
{
    // 4 appears twice with another period in between, so sines left over from 7.25 would be
    // noticed.
    for (const Extended period : {4.0L, 7.25L, 4.0L, 0.001L, 250.0L}) {
        cycle(period, 0.3L);
        engine.InitRun();
        for (int t = 1; t <= MaxGeneration; ++t) {
            engine.ComputeParameters(t);
            // The period is rounded to Real6 first, as the engine holds it: 0.001 is not exact in
            // either format, and the sine of a large argument would show the difference.
            const Extended sine = std::sin(t * std::numbers::pi_v<Extended> / (Extended(Real6(period)) * 0.5L));
            ASSERT_EQ(engine.CycleFactor, Real6(sine * Extended(Real6(0.3L)))) << "period " << double(period) << ", t " << t;
        }
    }
    // InitRun accepts the period of 0; the error comes only when the first generation is computed.
    cycle(0, 0.3L);
    engine.InitRun();
    EXPECT_THROW(engine.ComputeParameters(1), FloatError);
}

TEST_F(Generations, DispersalFollowsTheChangeOfMales)
{
    base(TGeneData::dmIndex, 0.5L);
    cycle(4, 0.1L); // sin(pi / 2) at generation 1: m rises by 10 %
    engine.CycleM = true;
    engine.CycleDM = true;
    engine.InitRun();
    engine.ComputeParameters(1);
    // With a factor of 0.1, dm goes from 0.5 to 0.6; a plain rise of 10 % would give 0.55.
    EXPECT_NEAR(d.dm[1].toDouble(), 0.6, 1e-11);

    cycle(4, 0.6L); // a rise of more than 50 % is limited to 1
    // Generation 1 can be computed again without InitRun, because it starts from the base in
    // element 0 and not from its own earlier result.
    engine.ComputeParameters(1);
    EXPECT_EQ(d.dm[1], Real6(1.0L));

    base(TGeneData::dmIndex, 1.0L); // min(dm, 1 - dm) = 0: no change
    engine.ComputeParameters(1);
    EXPECT_EQ(d.dm[1], Real6(1.0L));
}

TEST_F(Generations, VariationRunsStopAtTheirLimit)
{
    // A varied run does not count as converged, so only the limit or MaxGeneration ends it.
    cycle(10, 0.1L);
    engine.CycleN = true;
    EXPECT_EQ(run(100).generation, 100);
    EXPECT_FALSE(engine.Converged);
    EXPECT_EQ(run(0).generation, MaxGeneration);
    EXPECT_EQ(d.GenCount, MaxGeneration);
}

TEST_F(Generations, ZeroStochasticVarianceStillDrawsTwoNumbersAGeneration)
{
    engine.StochasticOn = true;
    engine.StochasticN = true;
    engine.CorrelationValue = Real6(0.5L);
    ASSERT_EQ(run(10).generation, 10);
    for (int t = 0; t <= 10; ++t)
        ASSERT_EQ(d.zn[t], Real6());
    EXPECT_EQ(d.n[10], d.n[0]);
    // Taken before the generator is replaced: it is the first number the run did not use. A new
    // generator that has skipped 20 numbers, two for each of the 10 generations, must give the
    // same one.
    const Extended next = engine.Random().Next();
    engine.Random() = TUniformRandom();
    for (int draw = 0; draw < 20; ++draw)
        engine.Random().Next();
    EXPECT_EQ(engine.Random().Next(), next);
}

TEST_F(Generations, AZeroFirstDrawIsDrawnAgain)
{
    // The inverse of the multiplier modulo 2^32, by Newton's iteration.
    std::uint32_t inverse = 134775813u;
    // Each step doubles the number of correct low bits. An odd number is its own inverse modulo 8,
    // so the count goes 3, 6, 12, 24, 48 and passes 32 within the five steps.
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 134775813u * inverse;
    // The generator steps by state * 134775813 + 1, so this is the state whose successor is
    // 0x80000000, where the next number is 0.
    const std::uint32_t beforeZero = (0x80000000u - 1u) * inverse;
    engine.Random() = TUniformRandom(beforeZero);
    ASSERT_EQ(engine.Random().Next(), 0.0L);

    // Seeded again because the check above has used up the zero.
    engine.Random() = TUniformRandom(beforeZero);
    const Real6 afterRedraw = engine.NormalDeviate(Real6(), Real6(-1.0L));
    // Starting right after the zero must give the same deviate, which shows that the zero was
    // dropped and the following numbers were used.
    engine.Random() = TUniformRandom(0x80000000u);
    EXPECT_EQ(afterRedraw, engine.NormalDeviate(Real6(), Real6(-1.0L)));
}

TEST_F(Generations, SaturatedCorrelationsKeepTheGoodGenerations)
{
    // A single-female group whose correlations saturate: NeI divides by zero at generation 125.
    base(TGeneData::sIndex, 13.265L);
    // The smallest step above 1 used here is the value of OnePlus, in n, m and b alike.
    base(TGeneData::nIndex, 1.0000000001000444L);
    base(TGeneData::mIndex, 1.0000000001000444L);
    base(TGeneData::kIndex, 3.197L);
    base(TGeneData::vkIndex, 0);
    base(TGeneData::pIndex, 1.0L);
    base(TGeneData::vpIndex, 1.356L);
    base(TGeneData::bIndex, 1.0000000001000444L);
    base(TGeneData::vbIndex, 0);
    base(TGeneData::dmIndex, 0);
    base(TGeneData::dfIndex, 0);
    // A scale of 0 leaves the parameters unchanged, but with variation on the run does not end by
    // converging and can reach the failure.
    cycle(73.224L, 0);
    engine.CycleM = true;
    engine.CycleDM = true;
    engine.CycleDF = true;

    const GenerationLoopResult result = run(0);
    // The last good generation is counted, not the one that failed, and the harmonic means below
    // are still formed from the 124 that were kept.
    EXPECT_EQ(result.generation, 124);
    EXPECT_EQ(result.stopped, "Floating point division by zero");
    EXPECT_EQ(d.GenCount, 124);
    EXPECT_FALSE(engine.Converged);
    EXPECT_EQ(engine.HarmNeI.toDouble(), 2.0329538037840393);
    EXPECT_EQ(engine.HarmNet.toDouble(), 1.9801594089949504);
}

TEST_F(Generations, EarlyErrorsEndTheRun)
{
    cycle(0, 0.1L);
    try {
        // An error in the first generation leaves the loop as an exception, unlike a later one,
        // which is reported in the stopped member of the result.
        run(10);
        FAIL() << "a cycle period of 0 did not fail";
    } catch (const FloatError &error) {
        EXPECT_STREQ(error.what(), "Floating point division by zero");
    }
}

TEST_F(Generations, HarmonicMeansNeedAThirdGeneration)
{
    // A recognisable value set beforehand: with one or two generations it must stay as it is,
    // neither cleared nor computed.
    engine.HarmNeI = Real6(1.5L);
    for (int T : {1, 2}) {
        EXPECT_NO_THROW(engine.ComputeHarmonicMeans(T));
        EXPECT_EQ(engine.HarmNeI, Real6(1.5L));
    }
}

TEST_F(Generations, HarmonicMeansFromTheStoredSizes)
{
    const int reached = run(0).generation;
    const Real6 fromRun[] = {engine.HarmNeI, engine.HarmNet, engine.HarmNea};
    // Means recomputed from the stored series must equal, bit for bit, those the run left behind.
    engine.HarmonicMeansFromSeries(reached);
    EXPECT_EQ(engine.HarmNeI, fromRun[0]);
    EXPECT_EQ(engine.HarmNet, fromRun[1]);
    EXPECT_EQ(engine.HarmNea, fromRun[2]);

    // Only Net is changed, yet the means of the other sizes are cleared as well.
    d.Net[5] = Real6(); // a loaded size of 0: no means
    engine.HarmonicMeansFromSeries(reached);
    EXPECT_EQ(engine.HarmNeI, Real6());
    EXPECT_EQ(engine.HarmNea, Real6());
}

} // namespace
