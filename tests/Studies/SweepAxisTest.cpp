// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Studies/Sweep.h"

namespace {

using Studies::ParseSweepAxis;
using Studies::TSweepAxis;

// Ranges are expanded into texts with three decimals, or whole numbers for GenerationTime, while
// lists keep each part untouched, even the blank in " 1.5".
TEST(SweepAxis, RangesAreCountedOnTheFormsGridAndWrittenAsItShowsThem)
{
    // In s=1:2.2:0.5 the next step after 2.000 would be 2.5, past TO, so the range ends there.
    // Adding 0.1 three times as doubles gives slightly more than 0.3 and would lose the last value
    // of the df range. A negative STEP counts down, and equal ends give one value.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"s=1:2:0.5", {"1.000", "1.500", "2.000"}},
        // TO only where it lies on the steps.
        {"s=1:2.2:0.5", {"1.000", "1.500", "2.000"}},
        // No drift of the binary fractions: 0.3 is the fourth value.
        {"df=0:0.3:0.1", {"0.000", "0.100", "0.200", "0.300"}},
        {"FemaleDispersal=0.1:0:-0.05", {"0.100", "0.050", "0.000"}},
        {"CorrelationValue=-0.002:0:0.001", {"-0.002", "-0.001", "0.000"}},
        {"n=2:2:1", {"2.000"}},
        {"GenerationTime=10:30:10", {"10", "20", "30"}},
        // A list is typed as given.
        {"Males=2, 1.5,3e0", {"2", " 1.5", "3e0"}},
        {"GenerationTime=5,x", {"5", "x"}},
    };
    for (const auto &[assignment, texts] : cases) {
        const auto parsed = ParseSweepAxis(assignment);
        // The message reads the error string, which is there only when parsing failed; the macro
        // evaluates it only in that case.
        ASSERT_TRUE(std::holds_alternative<TSweepAxis>(parsed)) << assignment << ": " << std::get<std::string>(parsed);
        const auto &axis = std::get<TSweepAxis>(parsed);
        EXPECT_EQ(axis.texts, texts) << assignment;
        // The axis keeps the name and values as typed, so joining them gives back the assignment.
        EXPECT_EQ(axis.name + "=" + axis.values, assignment);
    }
    // The table above never looks at the edit, so a short and a long name are checked here.
    EXPECT_EQ(std::get<TSweepAxis>(ParseSweepAxis("vk=1,2")).edit, Ecoform::TEdit::ProgenyVariance);
    EXPECT_EQ(std::get<TSweepAxis>(ParseSweepAxis("MaleProgeny=1,2")).edit, Ecoform::TEdit::MaleProgeny);
}

TEST(SweepAxis, AMalformedOneSaysWhatIsWrong)
{
    // Each row pairs an assignment with a fragment of its error. For s=1:1e9:0.001 the range would
    // hold about 1e12 values, far over the limit. An empty part of a list counts as a value and is
    // refused, also when it is the only one, as in "s=".
    const std::pair<std::string, std::string> cases[] = {
        {"s", "NAME=FROM:TO:STEP"},
        {"=1,2", "no edit is named"},
        {"Weight=1,2", "no edit is named 'Weight'"},
        // What was typed is quoted with its control characters escaped.
        {"s=\n,2", "'s=\\n,2': '\\n' is not a valid floating point value."},
        {"s=1:2", "three parts"},
        {"s=1:2:3:4", "three parts"},
        {"s=1:2:0", "STEP must lead from FROM to TO"},
        {"s=2:1:1", "STEP must lead from FROM to TO"},
        {"s=1:2:0.0005", "at most three decimals"},
        {"s=a:2:1", "at most three decimals"},
        {"s=1:1e9:0.001", "at most 1000000 values"},
        {"GenerationTime=1:2:0.5", "whole numbers"},
        {"s=1,,2", "'' is not a valid floating point value."},
        {"s=1,abc", "'abc' is not a valid floating point value."},
        {"s=", "'' is not a valid floating point value."},
    };
    for (const auto &[assignment, why] : cases) {
        const auto parsed = ParseSweepAxis(assignment);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << assignment;
        EXPECT_NE(std::get<std::string>(parsed).find(why), std::string::npos) << std::get<std::string>(parsed);
    }
}

// With no axes the count is 0, not the 1 of an empty product. Ten sizes from the range times three
// from the list make 30 points.
TEST(SweepAxis, TheGridHasEveryCombinationAndAShardEveryMthPoint)
{
    Studies::TSweepSettings settings;
    EXPECT_EQ(SweepPointCount(settings), 0u);
    settings.axes = {std::get<TSweepAxis>(ParseSweepAxis("s=1:10:1")), std::get<TSweepAxis>(ParseSweepAxis("n=1,2,3"))};
    EXPECT_EQ(SweepPointCount(settings), 30u);
    // Shards count from 1 and points from 0: the second of four holds points 1, 5, 9 and so on.
    const Studies::TShard shard{2, 4};
    EXPECT_FALSE(shard.Holds(0));
    EXPECT_TRUE(shard.Holds(1));
    EXPECT_TRUE(shard.Holds(5));
}

} // namespace
