#pragma once

#include <QChart>

#include "ChartDocument.h"

namespace Chartfrm {

// The look of every chart: set once on a new chart.
void StyleChart(QChart &chart);

// Replaces the chart's series and axes by the document's.
void DrawChart(QChart &chart, const ChartDocument &document);

// A round tick step that gives about `ticks` ticks over `span`.
double TickStep(double span, int ticks);

} // namespace Chartfrm
