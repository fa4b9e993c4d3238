// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart as pictures: what the view shows, zoom included, on white (the
// grey around the plot is for the screen), laid out at a size of the
// user's choosing. Lines and text scale with the picture, so a picture at
// twice the resolution looks like the window, only sharper.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QChart;
class QPrinter;

namespace Chartfrm {

enum class PictureFormat { Png, Svg, Pdf };

// The picture's size in pixels and its resolution. At ScreenDpi the chart is
// laid out at the picture's size; at twice that, at half the size and
// drawn twice as large.
struct PictureSize {
    QSize pixels;
    double dpi = ScreenDpi;
    static constexpr double ScreenDpi = 96;
    friend bool operator==(const PictureSize &, const PictureSize &) = default;
};

// The window's own picture: its size times the screen's device pixel ratio.
PictureSize WindowPictureSize(QSize logical, qreal devicePixelRatio);

QImage ChartImage(QChart &chart, const PictureSize &size);
QByteArray ChartPicture(QChart &chart, PictureFormat format, const QString &title, const PictureSize &size);
// One page, the chart laid out at the window's size (at least as large as
// a chart that shows its title and legend) and drawn as large as fits.
void PrintChart(QChart &chart, QSizeF windowSize, QPrinter &printer);

} // namespace Chartfrm
