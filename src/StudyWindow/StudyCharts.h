// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QChart;

namespace StudyWindow {

// One series over x: its median (or only) line and, where the study holds
// them, the 50 % and 95 % bands around it.
struct TBand {
    QString name;
    std::vector<double> x, median;
    std::vector<double> low50, high50, low95, high95; // empty: no such band
};

// A chart in the chart windows' look, with their axes.
QChart *NewStudyChart(const QString &title);
// Points that are not finite (an infinite Ne, a failed run) are left out.
void AddBand(QChart &chart, const TBand &band, const QColor &colour);
void AddLine(QChart &chart, const QString &name, const std::vector<double> &x, const std::vector<double> &y,
             const QColor &colour, Qt::PenStyle style = Qt::SolidLine);
void AddMarker(QChart &chart, const QString &name, double x, double y, const QColor &colour);
// Titles the axes and fits them to every series added, or the vertical one
// to the span given; call once, last.
struct TSpan {
    double low = 0, high = 0;
};
void AddAxes(QChart &chart, const QString &xTitle, const QString &yTitle, bool wholeX,
             std::optional<TSpan> ySpan = std::nullopt);

// What the median lines and the 50 % bands span, and what the 95 % bands
// do: a band far wider would flatten the lines it surrounds.
struct TBandsSpan {
    std::optional<TSpan> middle, outer;
};
TBandsSpan BandsSpan(const std::vector<TBand> &bands);
// A dotted line at 0 across the bands' generations, so that negative values
// stand out.
void AddZeroLine(QChart &chart, const std::vector<TBand> &bands);

// Counts of the finite values in equal bins, drawn as steps on a value axis,
// with a dashed line at each target that lies within half the values'
// span of them (one further off would squeeze the bins to a sliver).
QChart *HistogramChart(const QString &title, const QString &valueTitle, const std::vector<double> &values,
                       const QString &countTitle = "Replicates", const std::vector<double> &targets = {});

// One horizontal bar per category and set; categories from the top down.
struct TTornado {
    QStringList categories;
    QStringList sets;
    std::vector<std::vector<double>> values; // [set][category]; NaN shows no bar
};
QChart *TornadoChart(const QString &title, const QString &valueTitle, const TTornado &tornado);

} // namespace StudyWindow
