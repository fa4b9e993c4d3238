// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GeneEng/TGeneEng.h"

using namespace GeneEng;

namespace {

// The base values as the transfer stores them for the default parameter set.
void SetDefaults(TGeneEng &engine)
{
    TGeneData &d = *engine.Data;
    d.s[0] = Real6(20.83L);
    d.n[0] = Real6(2.65L);
    d.m[0] = Real6(1.33L);
    d.k[0] = Real6(2.0L);
    d.vk[0] = Real6(1.44L);
    d.p[0] = Real6(1.6L);
    d.vp[0] = Real6(0.6L);
    d.b[0] = Real6(1.67L);
    d.vb[0] = Real6(0.67L);
    d.dm[0] = Real6(1.0L);
    d.df[0] = Real6(0.02L);
}

TEST(InitRun, DerivesGenerationZeroOfTheDefaults)
{
    TGeneEng engine;
    SetDefaults(engine);
    engine.InitRun();
    const TGeneData &d = *engine.Data;
    EXPECT_EQ(d.kp[0], Real6(1.25L));
    // The fraction shows the terms: vk + k * k - k = 1.44 + 4 - 2 = 3.44 over k * (k * n - 1) = 2
    // * 4.3 = 8.6, which gives 0.4.
    EXPECT_NEAR(d.phif[0].toDouble(), 3.44 / 8.6, 1e-11);
    // Likewise vp + p * p - p = 0.6 + 2.56 - 1.6 = 1.56 over p * (k - 1) = 1.6.
    EXPECT_NEAR(d.phiw[0].toDouble(), 1.56 / 1.6, 1e-11);
    EXPECT_NEAR(d.phim[0].toDouble(), 0.435, 0.0005);
}

TEST(InitRun, ClearsTheResultSeriesAndKeepsThePreviousParameters)
{
    TGeneEng engine;
    SetDefaults(engine);
    TGeneData &d = *engine.Data;
    // Marks the last generation, so that clearing which stops short of the end is noticed.
    for (int index : {TGeneData::zmIndex, TGeneData::FIndex, TGeneData::NeaIndex, TGeneData::Reserved14Index})
        d[index][MaxGeneration] = Real6(0.5L);
    d.phif[7] = Real6(0.25L);
    d.kp[MaxGeneration] = Real6(3.0L);
    engine.HarmNeI = Real6(4.0L);

    engine.InitRun();
    // A snapshot after the first call; the comparison at the end shows that a second call changes
    // nothing.
    const TGeneData once = d;
    engine.InitRun();

    // Both bounds are inclusive, so the reserved series in the range are cleared as well.
    for (int index = TGeneData::zmIndex; index <= TGeneData::Reserved15Index; ++index)
        for (int g = 0; g <= MaxGeneration; ++g)
            ASSERT_EQ(d[index][g], Real6()) << "series " << index << " generation " << g;
    for (int index = TGeneData::FIndex; index <= TGeneData::NeaIndex; ++index)
        for (int g = 0; g <= MaxGeneration; ++g)
            ASSERT_EQ(d[index][g], Real6()) << "series " << index << " generation " << g;
    // Parameters of later generations survive InitRun, so an entry beyond the generations computed
    // may stem from an earlier run.
    EXPECT_EQ(d.phif[7], Real6(0.25L));
    EXPECT_EQ(d.kp[MaxGeneration], Real6(3.0L));
    EXPECT_EQ(engine.HarmNeI, Real6());
    for (int index = 0; index < SeriesCount; ++index)
        EXPECT_EQ(d[index], once[index]) << "series " << index;
}

TEST(InitRun, LeavesAProbabilityAboveOneUnclamped)
{
    TGeneEng engine;
    SetDefaults(engine);
    // The numerator grows to 20 + 4 - 2 = 22 over 8.6, so phif is about 2.56 and is stored like
    // that.
    engine.Data->vk[0] = Real6(20.0L);
    engine.InitRun();
    EXPECT_GT(engine.Data->phif[0].toDouble(), 1.0);
}

// One faulty parameter set: the values laid over the defaults at generation 0, as pairs of series
// and value, and the message expected. The name becomes part of the test's name, so it must be
// unique and hold no spaces.
struct FailureCase {
    const char *name;
    std::vector<std::pair<int, Extended>> baseValues;
    const char *message;
};

class InitRunFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(InitRunFailure, RaisesAtTheZeroDenominator)
{
    const FailureCase &c = GetParam();
    TGeneEng engine;
    SetDefaults(engine);
    // A wrong kp put there on purpose: the last check can then tell that InitRun replaced it
    // before it failed.
    engine.Data->kp[0] = Real6(9.0L);
    for (const auto &[series, value] : c.baseValues)
        (*engine.Data)[series][0] = Real6(value);
    try {
        engine.InitRun();
        FAIL() << "InitRun did not fail";
    } catch (const FloatError &error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    // The steps before the fault stay done.
    EXPECT_EQ(engine.Data->kp[0], Real6(Div(engine.Data->k[0], engine.Data->p[0])));
}

// With n or k at 1 a denominator is 0 under a numerator that is not, which is a division by zero.
// With b = 1 and vb = 0 as well the numerator vanishes too, and 0 / 0 is reported as an invalid
// operation.
INSTANTIATE_TEST_SUITE_P(
    ZeroDenominators, InitRunFailure,
    testing::Values(
        FailureCase{"nIsOne", {{TGeneData::nIndex, 1.0L}}, "Floating point division by zero"},
        FailureCase{"kIsOne", {{TGeneData::kIndex, 1.0L}}, "Floating point division by zero"},
        FailureCase{"monogamousSingleFemale",
                    {{TGeneData::nIndex, 1.0L}, {TGeneData::bIndex, 1.0L}, {TGeneData::vbIndex, 0.0L}},
                    "Invalid floating point operation"}),
    [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

TEST(InitRun, OnePlusInPlaceOfOneDoesNotFail)
{
    TGeneEng engine;
    SetDefaults(engine);
    // The differences n - 1 and k - 1 are then about 1e-10: tiny, but not 0, so the quotients stay
    // finite.
    engine.Data->n[0] = OnePlus;
    engine.Data->k[0] = OnePlus;
    EXPECT_NO_THROW(engine.InitRun());
}

} // namespace
