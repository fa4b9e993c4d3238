#include "TPrinterTextOutput.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <stdexcept>

namespace Ecoform {

TPrinterTextOutput::TPrinterTextOutput(QPainter &painter, QPagedPaintDevice &device, const QFont &font)
    : painter(painter), device(device), metrics(font, &device)
{
    painter.setFont(font);
}

void TPrinterTextOutput::WriteLine(QStringView line)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool atEnd = i == line.size();
        const QChar c = atEnd ? QChar() : line[i];
        if (!atEnd && c != u'\t' && c != u'\f')
            continue;
        Write(line.sliced(runStart, i - runStart));
        if (c == u'\t')
            Tab();
        else if (c == u'\f')
            NewPage();
        runStart = i + 1;
    }
    LineBreak();
}

void TPrinterTextOutput::Write(QStringView text)
{
    while (!text.isEmpty()) {
        qsizetype length = FittingLength(text);
        if (length == 0 && x > 0) {
            LineBreak();
            continue;
        }
        // A character wider than the whole page still has to go somewhere.
        length = std::max<qsizetype>(length, 1);
        const QStringView part = text.first(length);
        painter.drawText(x, y + metrics.ascent(), part.toString());
        x += metrics.horizontalAdvance(part.toString());
        tallestOnLine = std::max(tallestOnLine, metrics.height());
        text = text.sliced(length);
        if (!text.isEmpty())
            LineBreak();
    }
}

int TPrinterTextOutput::FittingLength(QStringView text) const
{
    const int room = device.width() - x;
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.first(middle).toString()) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    return static_cast<int>(low);
}

void TPrinterTextOutput::Tab()
{
    const int stop = 8 * metrics.averageCharWidth();
    const int next = (x / stop + 1) * stop;
    if (next > device.width())
        LineBreak();
    else
        x = next;
}

void TPrinterTextOutput::LineBreak()
{
    const int height = tallestOnLine > 0 ? tallestOnLine : metrics.height();
    y += height + 2;
    x = 0;
    if (y > device.height() - 2 * tallestOnLine)
        NewPage();
    tallestOnLine = 0;
}

void TPrinterTextOutput::NewPage()
{
    if (!device.newPage())
        throw std::runtime_error("The printer could not start a new page");
    x = 0;
    y = 0;
}

} // namespace Ecoform
