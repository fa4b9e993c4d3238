// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartPictures.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include "ChartDrawing.h"

namespace Chartfrm {

namespace {

// Renders the live chart to an image, to PNG, SVG or PDF bytes, or to a printed page. Each way
// opens a painter on its device and hands it to Paint, which borrows the chart: PictureLook lays
// it out at the layout size, the scene is rendered, and the window's look comes back. Layout size
// and target size are separate, and their ratio is what scales lines and text. The chart must
// already be in a scene.
const QSizeF SmallestPrintedLayout(480, 360); // titled, with its legend above the plot

// A chart lays itself out in posted events; a picture taken at once,
// before the event loop has run, must not show an old layout.
void LayOut() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

// While it lives the chart is laid out at the picture's size on white;
// afterwards it is as the window shows it again.
class PictureLook {
public:
    PictureLook(QChart &chart, QSizeF size) : m_chart(chart), m_size(chart.size()), m_background(chart.backgroundBrush())
    {
        m_chart.setBackgroundBrush(Qt::white);
        // Fitted first, then resized, the same order as in ChartView::resizeEvent.
        FitChartToSize(m_chart, size);
        m_chart.resize(size);
        LayOut();
    }
    ~PictureLook()
    {
        m_chart.setBackgroundBrush(m_background);
        FitChartToSize(m_chart, m_size);
        m_chart.resize(m_size);
        LayOut();
    }
    // A copy's destructor would put the window's look back while the original still needs the
    // picture's.
    PictureLook(const PictureLook &) = delete;
    PictureLook &operator=(const PictureLook &) = delete;

private:
    QChart &m_chart;
    QSizeF m_size;
    QBrush m_background;
};

void Paint(QChart &chart, QPainter &painter, const QRectF &target, QSizeF layoutSize)
{
    const PictureLook look(chart, layoutSize);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The two rectangles have the same shape but for rounding, so ignoring the aspect ratio fills
    // the target to its edges without visible distortion.
    chart.scene()->render(&painter, target, QRectF(chart.pos(), layoutSize), Qt::IgnoreAspectRatio);
}

QSizeF LayoutSize(const PictureSize &size)
{
    // 1920 x 960 pixels at 192 dpi are laid out at 960 x 480 and drawn twice as large.
    return QSizeF(size.pixels) * (PictureSize::ScreenDpi / size.dpi);
}

} // namespace

PictureSize WindowPictureSize(QSize logical, qreal devicePixelRatio)
{
    // A window of 800 x 600 at ratio 1.5 gives 1200 x 900 pixels at 144 dpi, which LayoutSize
    // turns back into 800 x 600.
    return {(QSizeF(logical) * devicePixelRatio).toSize(), PictureSize::ScreenDpi * devicePixelRatio};
}

QImage ChartImage(QChart &chart, const PictureSize &size)
{
    QImage image(size.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const int dotsPerMetre = qRound(size.dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    Paint(chart, painter, image.rect(), LayoutSize(size));
    return image;
}

QByteArray ChartPicture(QChart &chart, PictureFormat format, const QString &title, const PictureSize &size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QRectF whole(QPointF(), QSizeF(size.pixels));
    switch (format) {
    case PictureFormat::Png:
        ChartImage(chart, size).save(&buffer, "PNG");
        break;
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size.pixels);
        svg.setViewBox(whole);
        svg.setResolution(qRound(size.dpi));
        svg.setTitle(title);
        // The painter ends before its generator at the closing brace, which completes the document
        // before the bytes are returned; the PDF case relies on the same order.
        QPainter painter(&svg);
        Paint(chart, painter, whole, LayoutSize(size));
        break;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setResolution(qRound(size.dpi));
        pdf.setPageMargins(QMarginsF());
        pdf.setPageSize(QPageSize(QSizeF(size.pixels) / size.dpi, QPageSize::Inch));
        QPainter painter(&pdf);
        Paint(chart, painter, QRectF(painter.viewport()), LayoutSize(size));
        break;
    }
    }
    return bytes;
}

void PrintChart(QChart &chart, QSizeF windowSize, QPrinter &printer)
{
    // A page has room for what a small window leaves out.
    const QSizeF layout = windowSize.expandedTo(SmallestPrintedLayout);
    QPainter painter(&printer);
    const QRectF page(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // A layout of 480 x 360 on a page of 4000 x 6000 becomes 4000 x 3000, placed at the top and
    // centred across.
    const QSizeF fitted = layout.scaled(page.size(), Qt::KeepAspectRatio);
    Paint(chart, painter, QRectF(QPointF((page.width() - fitted.width()) / 2, 0), fitted), layout);
}

} // namespace Chartfrm
