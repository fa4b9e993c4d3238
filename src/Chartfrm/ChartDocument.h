// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Ecoform/charts/ChartContent.h"

namespace Chartfrm {

enum class ChartType { Lines, LinesWithPoints, Points, Bars };

// What the user switches on the chart itself.
struct ChartSettings {
    ChartType type = ChartType::Lines;
    bool grid = true;
    bool legend = true;
    bool logarithmic = false; // the y axis; Bars are drawn on a linear one
    friend bool operator==(const ChartSettings &, const ChartSettings &) = default;
};

// Everything a chart shows, as a chart file holds it.
struct ChartDocument {
    QString caption;
    Ecoform::ChartContent content;
    ChartSettings settings;
    friend bool operator==(const ChartDocument &, const ChartDocument &) = default;
};

} // namespace Chartfrm
