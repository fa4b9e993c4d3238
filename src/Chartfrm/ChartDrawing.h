#pragma once

#include <QChart>

#include "ChartDocument.h"

namespace Chartfrm {

// The look of every chart: set once on a new chart.
void StyleChart(QChart &chart);

// Replaces the chart's series and axes by the document's. The infinite-size
// marker counts for no axis: it is drawn as triangles along the top edge,
// with a legend of its own, and the series' line is broken there. On a
// logarithmic y axis values of 0 and below are not drawn either, and the
// series' legend says so.
void DrawChart(QChart &chart, const ChartDocument &document);

// Keeps the axes readable in a small window: below a height the title goes
// (the window's caption still shows it) and the margins narrow, lower
// still the legend moves beside the plot.
void FitChartToSize(QChart &chart, QSizeF size);

// The chart in words, for screen readers: its series and its axes' ranges.
QString ChartDescription(const ChartDocument &document);

} // namespace Chartfrm
