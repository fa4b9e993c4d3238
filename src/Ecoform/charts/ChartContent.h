// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace Ecoform {

constexpr int MaxChartSeries = 32;
constexpr int MaxChartPoints = 0xFFFF;

struct ChartPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const ChartPoint &, const ChartPoint &) = default;
};

struct ChartSeries {
    std::string legend;
    std::vector<ChartPoint> points;
    friend bool operator==(const ChartSeries &, const ChartSeries &) = default;
};

// The axis limits as set: nothing orders or widens them here.
struct ChartLimits {
    float lowestY = 0;
    float highestY = 1;
    float lowestX = 0;
    float highestX = 1;
    friend bool operator==(const ChartLimits &, const ChartLimits &) = default;
};

// What a chart shows: its series, each with the same number of points.
struct ChartContent {
    std::vector<ChartSeries> series;
    ChartLimits limits;
    friend bool operator==(const ChartContent &, const ChartContent &) = default;
};

struct AxisRange {
    double low = 0;
    double high = 1;
    friend bool operator==(const AxisRange &, const AxisRange &) = default;
};

// The range an axis draws for two limits: in order and never empty, so that
// a single value or an inverted range still gives a readable axis.
AxisRange ShownRange(float first, float second);
// The range the generation axis draws: as ShownRange, but a chart of one
// generation t shows t - 1 to t + 1, and never more than half a generation
// before generation 0.
AxisRange ShownXRange(float first, float second);

} // namespace Ecoform
