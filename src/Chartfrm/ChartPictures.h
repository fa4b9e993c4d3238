#pragma once

// The chart as pictures and text: what the view shows, at the view's size.

#include <QByteArray>
#include <QImage>
#include <QString>

class QChartView;
class QPrinter;

namespace Ecoform {
struct ChartContent;
}

namespace Chartfrm {

enum class PictureFormat { Png, Svg, Pdf };

QImage ChartImage(QChartView &view);
QByteArray ChartPicture(QChartView &view, PictureFormat format, const QString &title);
// One page, the chart as large as fits with its proportions kept.
void PrintChart(QChartView &view, QPrinter &printer);

// A header of x and the legends, then one row per point; where the series
// do not share their x values each gets its own x column.
QString ChartDataText(const Ecoform::ChartContent &content);

} // namespace Chartfrm
