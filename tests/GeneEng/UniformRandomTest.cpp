// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GeneEng/UniformRandom.h"

namespace {

// Pins the random source to exact numbers: each draw multiplies the 32-bit state by 134775813,
// adds 1, flips the top bit and divides by 2^32. The other tests check that a new source restarts
// the sequence, that Skip lands where single draws do, and that two sources share no state.
TEST(UniformRandom, ReferenceSequenceFromItsFixedStart)
{
    GeneEng::TUniformRandom source;
    // States 1, 134775814 and 134775813 * 134775814 + 1 (mod 2^32).
    EXPECT_EQ(source.Next(), (1.0L + 2147483648.0L) / 4294967296.0L);
    EXPECT_EQ(source.Next(), (134775814.0L + 2147483648.0L) / 4294967296.0L);
    const std::uint32_t third = 134775813u * 134775814u + 1u;
    // With the top bit set, the flip subtracts 2^31 instead of adding it, the branch the first two
    // draws do not take.
    ASSERT_TRUE(third & 0x80000000u);
    EXPECT_EQ(source.Next(), (static_cast<GeneEng::Extended>(third) - 2147483648.0L) / 4294967296.0L);
    EXPECT_NEAR(static_cast<double>((third - 2147483648.0L) / 4294967296.0L), 0.361, 0.001);
}

TEST(UniformRandom, ResetStartsTheSequenceAgain)
{
    GeneEng::TUniformRandom source;
    const GeneEng::Extended first = source.Next();
    source.Next();
    source = GeneEng::TUniformRandom();
    EXPECT_EQ(source.Next(), first);
}

} // namespace

namespace {

TEST(UniformRandom, SkipEqualsThatManyDraws)
{
    for (const std::uint64_t draws : {0u, 1u, 2u, 3u, 1000u, 65537u}) {
        GeneEng::TUniformRandom drawn(12345u), skipped(12345u);
        for (std::uint64_t i = 0; i < draws; ++i)
            drawn.Next();
        // Zero draws must leave the state alone.
        skipped.Skip(draws);
        EXPECT_EQ(skipped.State(), drawn.State()) << draws << " draws";
    }
    // The full period of 2^32 comes back to the start.
    GeneEng::TUniformRandom source(7u);
    // The count needs 64 bits; in 32 it would wrap to 0.
    source.Skip(std::uint64_t{1} << 32);
    EXPECT_EQ(source.State(), 7u);
}

TEST(UniformRandom, SourcesAreIndependentValues)
{
    GeneEng::TUniformRandom first, second;
    const GeneEng::Extended draw = first.Next();
    // Had the two shared a state, this would be the second number of the sequence.
    EXPECT_EQ(second.Next(), draw);
    EXPECT_EQ(first, second);
}

} // namespace
