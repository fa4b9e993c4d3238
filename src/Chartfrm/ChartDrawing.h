#pragma once

#include <QChart>

#include "ChartDocument.h"

namespace Chartfrm {

// The look of every chart: set once on a new chart.
void StyleChart(QChart &chart);

// Replaces the chart's series and axes by the document's.
void DrawChart(QChart &chart, const ChartDocument &document);

struct Tick {
    QString label;
    double value;
};

// The ticks of an axis from low to high: whole multiples of a round step,
// labelled with two decimals (more where the step needs them, none for
// whole numbers, the exponent form for very large values).
QList<Tick> Ticks(double low, double high, bool wholeNumbers);

} // namespace Chartfrm
