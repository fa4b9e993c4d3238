#include "ChartPictures.h"

#include <QBuffer>
#include <QChartView>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include "Ecoform/ChartContent.h"
#include "ShortestNumber.h"

namespace Chartfrm {

namespace {

void Paint(QChartView &view, QPainter &painter, const QRectF &target)
{
    // A chart lays itself out in posted events; a picture taken at once,
    // before the event loop has run, must not show the old layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    view.scene()->render(&painter, target, view.chart()->geometry());
}

QRectF Fitted(const QSizeF &picture, const QRectF &space)
{
    const QSizeF size = picture.scaled(space.size(), Qt::KeepAspectRatio);
    return QRectF(space.topLeft() + QPointF((space.width() - size.width()) / 2, 0), size);
}

bool SharedX(const Ecoform::ChartContent &content)
{
    for (const auto &series : content.series)
        for (std::size_t i = 0; i < series.points.size(); ++i)
            if (series.points[i].x != content.series.front().points[i].x)
                return false;
    return true;
}

} // namespace

QImage ChartImage(QChartView &view)
{
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(view, painter, image.rect());
    return image;
}

QByteArray ChartPicture(QChartView &view, PictureFormat format, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = view.viewport()->size();
    switch (format) {
    case PictureFormat::Png:
        ChartImage(view).save(&buffer, "PNG");
        break;
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(title);
        QPainter painter(&svg);
        Paint(view, painter, QRectF(QPointF(), size));
        break;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setResolution(72);
        pdf.setPageMargins(QMarginsF());
        pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
        QPainter painter(&pdf);
        Paint(view, painter, QRectF(painter.viewport()));
        break;
    }
    }
    return bytes;
}

void PrintChart(QChartView &view, QPrinter &printer)
{
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    Paint(view, painter, Fitted(view.viewport()->size(), QRectF(QPointF(), page.size())));
}

QString ChartDataText(const Ecoform::ChartContent &content)
{
    if (content.series.empty())
        return {};
    const bool shared = SharedX(content);
    QStringList header;
    for (const auto &series : content.series) {
        const QString legend = QString::fromStdString(series.legend);
        if (!shared)
            header << legend + QStringLiteral(" x");
        else if (header.isEmpty())
            header << QStringLiteral("Generation");
        header << legend;
    }
    QString text = header.join(u'\t') + u'\n';
    for (std::size_t i = 0; i < content.series.front().points.size(); ++i) {
        QStringList row;
        for (const auto &series : content.series) {
            if (!shared || row.isEmpty())
                row << QString::fromLatin1(ShortestNumber(series.points[i].x));
            row << QString::fromLatin1(ShortestNumber(series.points[i].y));
        }
        text += row.join(u'\t') + u'\n';
    }
    return text;
}

} // namespace Chartfrm
