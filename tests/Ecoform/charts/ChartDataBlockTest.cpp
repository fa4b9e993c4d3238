// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "Ecoform/charts/ChartDataBlock.h"

namespace {

using namespace Ecoform;

// Tests the data block behind a chart and the functions that turn stored limits into the axis
// ranges shown. Opening elements fixes the number of series and points; values and limits then
// gather in a pending chart, and closing the last open element puts it in place of the shown one,
// which Content returns. Until that close the shown chart stays as it was, even when a value is
// refused. ShownRange and ShownXRange work on a pair of limits alone and need no block.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// A shown chart of one series and a new block of 3 series, 4 points open on it.
ChartDataBlock OpenBlock()
{
    ChartDataBlock block;
    // Opening and closing the y element alone is enough to get a chart shown. Its single series
    // tells it apart from the pending one of three, so a takeover that comes too early is noticed.
    block.DataBlockOpen(YValuesBlock, BlockShape(1, 1));
    block.DataBlockClose(YValuesBlock, 0);
    block.DataBlockOpen(YValuesBlock, BlockShape(3, 4));
    block.DataBlockOpen(BlockOption, 100);
    block.DataBlockOpen(XValuesBlock, BlockShape(3, 4));
    return block;
}

// A refusal names the property by its index, such as 17 for y values and 18 for x values. It has
// to leave the shown chart and the pending block alike untouched, so every case finishes the block
// afterwards.
TEST(ChartDataBlock, RejectsWhatTheBlockCannotTakeAndKeepsEverything)
{
    struct Case {
        const char *name;
        std::function<void(ChartDataBlock &)> set;
        int index;
    };
    const Case cases[] = {
        {"unknown block element", [](ChartDataBlock &b) { b.DataBlockOpen(3, BlockShape(3, 4)); }, 15},
        {"no series", [](ChartDataBlock &b) { b.DataBlockOpen(YValuesBlock, BlockShape(0, 4)); }, 15},
        {"no points", [](ChartDataBlock &b) { b.DataBlockOpen(YValuesBlock, BlockShape(3, 0)); }, 15},
        {"too many series", [](ChartDataBlock &b) { b.DataBlockOpen(XValuesBlock, BlockShape(33, 4)); }, 15},
        {"x and y of other shapes", [](ChartDataBlock &b) { b.DataBlockOpen(XValuesBlock, BlockShape(3, 5)); }, 15},
        {"legend past the series", [](ChartDataBlock &b) { b.SeriesLegend(3, "D"); }, 69},
        {"series past the block", [](ChartDataBlock &b) { b.ThisSerie(3); }, 86},
        {"negative series", [](ChartDataBlock &b) { b.ThisSerie(-1); }, 86},
        {"point past the block", [](ChartDataBlock &b) { b.ThisPoint(4); }, 92},
        {"x past the block", [](ChartDataBlock &b) { b.PointX(4, 1); }, 18},
        {"x not a number", [](ChartDataBlock &b) { b.PointX(0, NaN); }, 18},
        {"y infinite", [](ChartDataBlock &b) { b.PointY(0, Infinity); }, 17},
        {"y negative element", [](ChartDataBlock &b) { b.PointY(-1, 1); }, 17},
        {"unknown limit", [](ChartDataBlock &b) { b.AxisLimit(2, 1); }, 26},
        {"limit infinite", [](ChartDataBlock &b) { b.AxisLimit(HighestY, -Infinity); }, 26},
        {"closing an unknown element", [](ChartDataBlock &b) { b.DataBlockClose(5, 0); }, 16},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        ChartDataBlock block = OpenBlock();
        const ChartContent shown = block.Content();
        try {
            test.set(block);
            ADD_FAILURE() << "accepted";
        } catch (const ChartPropertyError &error) {
            EXPECT_EQ(error.index(), test.index);
            EXPECT_EQ(error.what(), "Error setting property at index #" + std::to_string(test.index));
        }
        // The block goes on: a good value still lands and the close takes it over.
        block.ThisSerie(2);
        // Point 3 of series 2 is the last element of a block of 3 series and 4 points, so it fits
        // only if the refused call left that shape alone.
        block.PointY(3, 7.5f);
        block.DataBlockClose(YValuesBlock, 0);
        block.DataBlockClose(BlockOption, 0);
        // Two of the three open elements are closed, which is not yet enough. The third close
        // returns true because it takes the pending chart over.
        EXPECT_EQ(block.Content(), shown);
        EXPECT_TRUE(block.DataBlockClose(XValuesBlock, 0));
        EXPECT_EQ(block.Content().series.size(), 3u);
        // No x value was set for this point, so its x is its own index, 3.
        EXPECT_EQ(block.Content().series[2].points[3], (ChartPoint{3, 7.5f}));
    }
}

// A new block has nothing open, so even series 0 is refused, and so is a close without an open.
TEST(ChartDataBlock, NeedsAnOpenBlockForItsValues)
{
    ChartDataBlock block;
    EXPECT_THROW(block.SeriesLegend(0, "F"), ChartPropertyError);
    EXPECT_THROW(block.ThisSerie(0), ChartPropertyError);
    EXPECT_THROW(block.DataBlockClose(YValuesBlock, 0), ChartPropertyError);
    block.DataBlockOpen(XValuesBlock, BlockShape(1, 2));
    EXPECT_THROW(block.PointY(0, 1), ChartPropertyError); // only x values were opened
}

// The result tells whether the shown chart changed: false while elements are open, as the limit
// then waits for the last close, and true outside a block.
TEST(ChartDataBlock, LimitsOutsideABlockChangeTheChartShownAtOnce)
{
    ChartDataBlock block = OpenBlock();
    EXPECT_FALSE(block.AxisLimit(HighestX, 9));
    EXPECT_EQ(block.Content().limits.highestX, 1.0f);
    block.DataBlockClose(YValuesBlock, 0);
    block.DataBlockClose(BlockOption, 0);
    block.DataBlockClose(XValuesBlock, 0);
    EXPECT_EQ(block.Content().limits.highestX, 9.0f);
    EXPECT_TRUE(block.AxisLimit(LowestY, -2));
    EXPECT_EQ(block.Content().limits.lowestY, -2.0f);
}

TEST(ShownRange, OrdersTheLimitsAndWidensAnEmptyRange)
{
    struct Case {
        float first, second;
        AxisRange shown;
    };
    // A range without width grows by 5 percent of its value each way: 5000 gives 250 and so 4750
    // to 5250, and -2 gives 0.1. At 0 that would add nothing, so 1 is used instead.
    const Case cases[] = {
        {0.1f, 0.9f, {0.1f, 0.9f}},
        {2, 0, {0, 2}},
        {0, 0, {-1, 1}},
        {5000, 5000, {4750, 5250}},
        {-2, -2, {-2.1, -1.9}},
    };
    for (const Case &test : cases) {
        const AxisRange shown = ShownRange(test.first, test.second);
        EXPECT_DOUBLE_EQ(shown.low, test.shown.low) << test.first << " " << test.second;
        EXPECT_DOUBLE_EQ(shown.high, test.shown.high) << test.first << " " << test.second;
    }
}

// One generation t shows t - 1 to t + 1, never more than half a generation
// before 0; a range of generations stays as set.
TEST(ShownXRange, GivesOneGenerationTheGenerationsAroundIt)
{
    struct Case {
        float first, second;
        AxisRange shown;
    };
    // At 0.25 the low end would be -0.75 and is held at -0.5. The hold does not apply to -3, which
    // gives -4 to -2, and the high end has no such bound: 250 runs to 251.
    const Case cases[] = {
        {0, 0, {-0.5, 1}},
        {7, 7, {6, 8}},
        {250, 250, {249, 251}},
        {0.25f, 0.25f, {-0.5, 1.25}},
        {1, 1, {0, 2}},
        {-3, -3, {-4, -2}},
        {2, 0, {0, 2}},
        {0, 14, {0, 14}},
    };
    for (const Case &test : cases) {
        const AxisRange shown = ShownXRange(test.first, test.second);
        EXPECT_DOUBLE_EQ(shown.low, test.shown.low) << test.first << " " << test.second;
        EXPECT_DOUBLE_EQ(shown.high, test.shown.high) << test.first << " " << test.second;
    }
}

} // namespace
