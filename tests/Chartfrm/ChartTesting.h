// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the chart tests share: filling a control as chart building does and
// looking at the pictures and texts it draws.

#include <QChart>
#include <QColor>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <string>
#include <vector>

#include "Ecoform/charts/ChartControl.h"
#include "Ecoform/charts/ChartContent.h"

namespace ChartTesting {

struct KnownSeries {
    std::string legend;
    QList<QPointF> points;
};

inline void Fill(Ecoform::ChartControl &control, const std::vector<KnownSeries> &series, Ecoform::ChartLimits limits)
{
    const auto shape =
        Ecoform::BlockShape(static_cast<int>(series.size()), static_cast<int>(series[0].points.size()));
    control.DataBlockOpen(Ecoform::YValuesBlock, shape);
    control.DataBlockOpen(Ecoform::BlockOption, 100);
    control.DataBlockOpen(Ecoform::XValuesBlock, shape);
    for (std::size_t j = 0; j < series.size(); ++j)
        control.SeriesLegend(static_cast<int>(j), series[j].legend);
    for (std::size_t j = 0; j < series.size(); ++j) {
        control.ThisSerie(static_cast<int>(j));
        for (int i = 0; i < series[j].points.size(); ++i) {
            control.ThisPoint(i);
            control.PointX(i, static_cast<float>(series[j].points[i].x()));
            control.PointY(i, static_cast<float>(series[j].points[i].y()));
        }
    }
    control.AxisLimit(Ecoform::LowestY, limits.lowestY);
    control.AxisLimit(Ecoform::HighestY, limits.highestY);
    control.AxisLimit(Ecoform::LowestX, limits.lowestX);
    control.AxisLimit(Ecoform::HighestX, limits.highestX);
    for (int element : {Ecoform::YValuesBlock, Ecoform::BlockOption, Ecoform::XValuesBlock})
        control.DataBlockClose(element, 0);
}

// The first two series' colours.
const QColor FirstColour(0x00, 0x72, 0xB2);
const QColor SecondColour(0xD5, 0x5E, 0x00);

// How many pixels of the picture are (nearly) this colour.
inline int PixelsOf(const QImage &image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) < 30)
                ++count;
        }
    return count;
}

// Every text the chart draws (title, legend, axis labels and titles), as
// drawn: an elided one ends in an ellipsis. With a window, only those that
// lie wholly inside it.
inline QStringList DrawnTexts(const QChart &chart, const QRectF &window = QRectF())
{
    QStringList texts;
    for (QGraphicsItem *item : chart.scene()->items()) {
        if (!item->isVisible() || (!window.isNull() && !window.contains(item->sceneBoundingRect())))
            continue;
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
            texts << text->toPlainText();
        else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            texts << simple->text();
    }
    texts.removeAll(QString());
    return texts;
}

inline QStringList Elided(const QStringList &texts)
{
    QStringList elided;
    for (const QString &text : texts)
        if (text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026)))
            elided << text;
    return elided;
}

} // namespace ChartTesting
