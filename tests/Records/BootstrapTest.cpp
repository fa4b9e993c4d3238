// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <gtest/gtest.h>

#include "Records/Bootstrap.h"
#include "Records/Sha256.h"
#include "RecordsTesting.h"

namespace Records {
namespace {

// Two groups of one season: G1 with one female and two offspring, G2 with
// one female and none; k is 1, and its resamples are 2, 1 or 0 with
// chances 1/4, 1/2, 1/4: a standard error of sqrt(1/2).
const std::string Breeders = "season,group,id,sex\nS,G1,F1,F\nS,G1,M1,M\nS,G2,F2,F\nS,G2,M2,M\n";
const std::string Offspring = "season,mother,father\nS,F1,M1\nS,F1,M1\n";

TRecordsImport Imported(int resamples, std::uint64_t seed)
{
    TRecordsRequest request;
    request.resamples = resamples;
    request.seed = seed;
    return std::move(std::get<TRecordsImport>(ImportTexts(Breeders, Offspring, request)));
}

TEST(Bootstrap, StandardErrorOfTheGroupsDrawn)
{
    const TRecordsImport import = Imported(20000, 3);
    EXPECT_NEAR(*RowOf(import, "k", "S").standardError, std::sqrt(0.5), 0.01);
    // Every group has one female and one male: n never moves.
    EXPECT_EQ(*RowOf(import, "n", "S").standardError, 0);
    // b is 1, 1/2 or 0 as the resample holds M1 twice, once or not at all.
    EXPECT_NEAR(*RowOf(import, "b", "S").standardError, std::sqrt(0.125), 0.01);
}

TEST(Bootstrap, TheSeedDecidesTheResamples)
{
    const TRecordsImport first = Imported(200, 11);
    const TRecordsImport again = Imported(200, 11);
    const TRecordsImport other = Imported(200, 12);
    EXPECT_EQ(first.bootstrap.overSeasons, again.bootstrap.overSeasons);
    EXPECT_NE(first.bootstrap.overSeasons, other.bootstrap.overSeasons);
    // One season: the resamples over seasons are the season's own.
    for (const char *parameter : {"k", "b", "p"})
        EXPECT_EQ(RowOf(first, parameter, "S").standardError, RowOf(first, parameter, "all").standardError);
}

TEST(Bootstrap, ResamplesWithoutAValueAreLeftOutAndSaid)
{
    // A resample of G2 twice has no mating, so no p.
    const TRecordsImport import = Imported(400, 5);
    const TEstimateRow &p = RowOf(import, "p", "S");
    EXPECT_TRUE(p.standardError);
    EXPECT_NE(p.note.find("se from "), std::string::npos) << p.note;
    EXPECT_NE(p.note.find(" of 400 resamples"), std::string::npos) << p.note;
}

TEST(Bootstrap, NoResamplesNoStandardErrors)
{
    const TRecordsImport import = Imported(0, 1);
    EXPECT_FALSE(RowOf(import, "k", "all").standardError);
    EXPECT_TRUE(import.bootstrap.overSeasons.empty());
}

TEST(Bootstrap, DrawsAreEvenAndStayInRange)
{
    TBootstrapRandom random(42);
    std::array<int, 3> seen{};
    for (int i = 0; i < 30000; ++i)
        ++seen.at(random.Below(3));
    for (const int count : seen)
        EXPECT_NEAR(count, 10000, 400);
    EXPECT_EQ(random.Below(1), 0u);
}

TEST(Sha256, KnownDigests)
{
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the block of the last bytes.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

} // namespace
} // namespace Records
