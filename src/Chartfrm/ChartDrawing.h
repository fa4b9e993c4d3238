// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCategoryAxis>
#include <QChart>
#include <QColor>

#include "ChartDocument.h"
#include "Ecoform/report/UnusualSizes.h"

namespace Chartfrm {

// The look of every chart: set once on a new chart. It adds the two axes,
// "Generation" along the bottom and an untitled one on the left, both made
// by NewChartAxis.
void StyleChart(QChart &chart);

// The colour of the series numbered `series` (from 0), distinct for most
// kinds of colour blindness; after eight they repeat.
QColor SeriesColour(int series);

// An axis in the charts' look whose round ticks follow its range as the
// chart is zoomed and thin out as its length shrinks (on a chart styled by
// StyleChart). Its range and ticks are set by SetAxisTicks; a logarithmic
// axis takes its ends as logarithms to base 10, and its series their
// values' logarithms.
QCategoryAxis *NewChartAxis(const QString &title);
void SetAxisTicks(QCategoryAxis &axis, double low, double high, bool wholeNumbers, bool logarithmic, bool grid);

// The chart's first axis of that orientation made by NewChartAxis, or null.
QCategoryAxis *ChartAxis(const QChart &chart, Qt::Orientation orientation);

// Replaces the chart's series and axes by the document's. The infinite-size
// marker counts for no axis: it is drawn as triangles along the top edge,
// with a legend of its own, and the series' line is broken there. On a
// logarithmic y axis values of 0 and below are not drawn either, and the
// series' legend says so.
void DrawChart(QChart &chart, const ChartDocument &document);

// Keeps the axes readable in a small window: below a height the title goes
// (the window's caption still shows it) and the margins narrow, lower
// still the legend moves beside the plot where its entries fit there, and
// in a compact chart a legend that does not fit there is left out (the
// setting stays) and the tool bar folds into one button. Legend labels are
// never cut: where an entry's full words do not fit its short ones stand,
// and where those do not fit either the legend is left out. The chart's view
// calls it on every resize, and pictures at their size. A chart that
// DrawChart did not draw keeps the legend shown or hidden as it was at
// its first fitting.
void FitChartToSize(QChart &chart, QSizeF size);
bool IsCompactChart(QSizeF size);

// Keeps a series off the legend, and out of the room FitChartToSize finds
// for it.
void LeaveOutOfLegend(QChart &chart, QAbstractSeries &series);
bool IsLeftOutOfLegend(const QAbstractSeries &series);

// The title the chart shows where FitChartToSize leaves room for one.
void SetChartTitle(QChart &chart, const QString &title);
// That title, also while the chart is too small to show it.
QString ChartTitle(const QChart &chart);

// The chart in words, for screen readers: its series and its axes' ranges,
// and what a negative size it shows means.
QString ChartDescription(const ChartDocument &document);

// The negative and infinite effective sizes the chart draws: the legend
// says of each which correlation fell, or did not change.
Ecoform::TUnusualSizes ShownUnusualSizes(const ChartDocument &document);

} // namespace Chartfrm
