// SPDX-License-Identifier: GPL-3.0-or-later
// Each estimator on small records worked out by hand.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "RecordsTesting.h"

namespace Records {
namespace {

// Season A, by hand. Groups: G1 females F1, F2 and males M1, M2; G2 female
// F3 and male M3; G3 female F4 alone, so no breeding group. Offspring: F1
// with M1 three, F1 with M2 one, F2 none, F3 with M3 two and one of an
// unknown father, F4 with M3 one.
//   s = 2 (of 3 groups); n = m = (2 + 1) / 2 = 1.5
//   k over F1, F2, F3 = 4, 0, 3: mean 7/3, var ((5/3)^2 + (7/3)^2 + (2/3)^2) / 2 = 13/3
//   matings F1-M1 3, F1-M2 1, F3-M3 2: p = 2, vp = (1 + 1 + 0) / 2 = 1
//   mates of M1, M2, M3 = 1, 1, 1 (F4's group is not breeding): b = 1, vb = 0
//   natal known: M1 elsewhere, M3 at home: dm = 1/2; F1 at home, F2 elsewhere: df = 1/2
const std::string SeasonA = "A,G1,F1,F,G1\nA,G1,F2,F,G2\nA,G1,M1,M,G2\nA,G1,M2,M,\n"
                            "A,G2,F3,F,\nA,G2,M3,M,G2\nA,G3,F4,F,G3\n";
const std::string OffspringA = "A,F1,M1\nA,F1,M1\nA,F1,M1\nA,F1,M2\nA,F3,M3\nA,F3,M3\nA,F3,\nA,F4,M3\n";
// Season B: one group, F1 and M1 with two offspring: nothing to take a
// variance of, no natal group known.
const std::string SeasonB = "B,G1,F1,F,\nB,G1,M1,M,\n";
const std::string OffspringB = "B,F1,M1\nB,F1,M1\n";
// Season C: one group, females F1 and F2 without offspring, male M1 born elsewhere.
const std::string SeasonC = "C,G7,F1,F,\nC,G7,F2,F,\nC,G7,M1,M,G1\n";

constexpr const char *BreedersHeader = "season,group,id,sex,natal_group\n";
constexpr const char *OffspringHeader = "season,mother,father\n";

struct TExpected {
    const char *symbol;
    std::optional<double> estimate;
    long observations;
    const char *note; // a part of the row's note
};

void ExpectRows(const TRecordsImport &import, std::string_view season, std::initializer_list<TExpected> expected)
{
    for (const TExpected &each : expected) {
        SCOPED_TRACE(std::string(each.symbol) + " in " + std::string(season));
        const TEstimateRow &row = RowOf(import, each.symbol, season);
        ASSERT_EQ(row.estimate.has_value(), each.estimate.has_value());
        if (each.estimate) {
            EXPECT_NEAR(*row.estimate, *each.estimate, 1e-12);
        }
        EXPECT_EQ(row.observations, each.observations);
        EXPECT_NE(row.note.find(each.note), std::string::npos) << row.note;
    }
}

TRecordsImport Imported(const std::string &breeders, const std::string &offspring, TRecordsRequest request = {})
{
    request.resamples = 0;
    auto result = ImportTexts(BreedersHeader + breeders, OffspringHeader + offspring, request);
    if (auto *refused = std::get_if<TImportRefusal>(&result))
        throw std::runtime_error(refused->messages.at(0));
    return std::move(std::get<TRecordsImport>(result));
}

TEST(Estimates, OneSeasonByHand)
{
    const TRecordsImport import = Imported(SeasonA, OffspringA);
    ExpectRows(import, "A",
               {{"s", 2, 3, "1 of 3 groups left out: no female or no male"},
                {"n", 1.5, 2, ""},
                {"m", 1.5, 2, ""},
                {"k", 7.0 / 3, 3, "1 offspring of mothers outside the breeding groups left out"},
                {"vk", 13.0 / 3, 3, ""},
                {"p", 2, 3, "father unknown: 1 of 7 offspring (14.3 %) left out"},
                {"vp", 1, 3, "father unknown"},
                {"b", 1, 3, "father unknown"},
                {"vb", 0, 3, ""},
                {"dm", 0.5, 2, ""},
                {"df", 0.5, 2, ""}});
    // One season: the estimates over all seasons are that season's.
    ExpectRows(import, "all", {{"k", 7.0 / 3, 3, ""}, {"df", 0.5, 2, ""}});
}

TEST(Estimates, OneGroupHasNoVariancesAndNoDispersal)
{
    const TRecordsImport import = Imported(SeasonB, OffspringB);
    ExpectRows(import, "B",
               {{"s", 1, 1, ""},
                {"k", 2, 1, ""},
                {"vk", std::nullopt, 1, "fewer than two females"},
                {"p", 2, 1, ""},
                {"vp", std::nullopt, 1, "fewer than two matings"},
                {"vb", std::nullopt, 1, "fewer than two males"},
                {"dm", std::nullopt, 0, "no male's natal group known"},
                {"df", std::nullopt, 0, "no female's natal group known"}});
    // The form keeps its own value where there is none to type.
    const TEstimateRow &dm = RowOf(import, "dm", "all");
    EXPECT_EQ(dm.typed, "");
    EXPECT_NE(dm.note.find("not typed: the form keeps 1.000"), std::string::npos) << dm.note;
}

TEST(Estimates, FemalesWithoutOffspringCountAsNone)
{
    const TRecordsImport import = Imported(SeasonC, "");
    ExpectRows(import, "C",
               {{"k", 0, 2, ""},
                {"vk", 0, 2, ""},
                {"p", std::nullopt, 0, "no mating with a known father"},
                {"b", 0, 1, ""},
                {"dm", 1, 1, ""}});
}

// R and pandas write a missing value as NA: no natal group, no father.
TEST(Estimates, NaIsUnknown)
{
    const TRecordsImport import = Imported("D,G1,F1,F,NA\nD,G1,F2,F,G1\nD,G1,M1,M,NA\n", "D,F1,NA\nD,F2,M1\n");
    ExpectRows(import, "D",
               {{"k", 1, 2, ""},
                {"p", 1, 1, "father unknown: 1 of 2 offspring (50.0 %) left out"},
                {"dm", std::nullopt, 0, "no male's natal group known"},
                {"df", 0, 1, ""}});
}

TEST(Estimates, OverSeasonsEachSeasonIsOneObservation)
{
    const TRecordsImport import = Imported(SeasonA + SeasonB + SeasonC, OffspringA + OffspringB);
    EXPECT_EQ(import.seasons, (std::vector<std::string>{"A", "B", "C"}));
    ExpectRows(import, "all",
               {{"s", (2.0 + 1 + 1) / 3, 5, ""},
                {"k", (7.0 / 3 + 2 + 0) / 3, 6, ""},
                {"vk", (13.0 / 3 + 0) / 2, 5, "mean of 2 of 3 seasons"},
                {"p", (2.0 + 2) / 2, 4, "mean of 2 of 3 seasons"},
                {"dm", (0.5 + 1) / 2, 3, "mean of 2 of 3 seasons"},
                {"df", 0.5, 2, "mean of 1 of 3 seasons"}});
    // The seasons' own estimates stand beside them.
    ExpectRows(import, "B", {{"k", 2, 1, ""}});
}

TEST(Estimates, SeasonsChosen)
{
    TRecordsRequest request;
    request.seasons = {"C", "B"};
    const TRecordsImport import = Imported(SeasonA + SeasonB + SeasonC, OffspringA + OffspringB, request);
    // In the order the breeders file names them.
    EXPECT_EQ(import.seasons, (std::vector<std::string>{"B", "C"}));
    ExpectRows(import, "all", {{"k", 1, 3, ""}});
}

TEST(Estimates, UnknownSeasonIsRefused)
{
    TRecordsRequest request;
    request.seasons = {"Z"};
    auto result = ImportTexts(BreedersHeader + SeasonB, OffspringHeader + OffspringB, request);
    const auto &refusal = std::get<TImportRefusal>(result);
    EXPECT_EQ(refusal.kind, TImportRefusal::TKind::Usage);
    EXPECT_EQ(refusal.messages.at(0), "--season 'Z': 'breeders.csv' has no breeders in that season");
}

} // namespace
} // namespace Records
