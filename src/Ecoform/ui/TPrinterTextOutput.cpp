// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPrinterTextOutput.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <stdexcept>

namespace Ecoform {

// Prints text on a paged device through a cursor, m_x and m_y, that the methods share. WriteLine
// cuts a line at tabs and form feeds and hands each run to Write, which wraps it at the page width
// as measured by FittingLength. LineBreak moves the cursor down and calls NewPage near the bottom.
// m_y is the top of a line, so drawing adds the ascent to reach the baseline.
TPrinterTextOutput::TPrinterTextOutput(QPainter &painter, QPagedPaintDevice &device, const QFont &font)
    : m_painter(painter), m_device(device), m_metrics(font, &device)
{
    m_painter.setFont(font);
}

void TPrinterTextOutput::WriteLine(QStringView line)
{
    qsizetype runStart = 0;
    // Goes one step past the end so that the last run is written like the others: "ab\tc" gives
    // "ab" at i = 2 and "c" at i = 4.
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
        // Nothing fits behind what is already on this line, so try again on an empty one. At m_x 0
        // another try would change nothing and loop for ever.
        if (length == 0 && m_x > 0) {
            LineBreak();
            continue;
        }
        // A character wider than the whole page still has to go somewhere.
        length = std::max<qsizetype>(length, 1);
        const QStringView part = text.first(length);
        m_painter.drawText(m_x, m_y + m_metrics.ascent(), part.toString());
        m_x += m_metrics.horizontalAdvance(part.toString());
        m_tallestOnLine = std::max(m_tallestOnLine, m_metrics.height());
        text = text.sliced(length);
        if (!text.isEmpty())
            LineBreak();
    }
}

int TPrinterTextOutput::FittingLength(QStringView text) const
{
    const int room = m_device.width() - m_x;
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // Rounds up, so that low = middle makes progress even when high is low + 1.
        const qsizetype middle = (low + high + 1) / 2;
        if (m_metrics.horizontalAdvance(text.first(middle).toString()) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    return static_cast<int>(low);
}

void TPrinterTextOutput::Tab()
{
    const int stop = 8 * m_metrics.averageCharWidth();
    // Moves on even from a stop: with stops every 80 units, 79 goes to 80 and 80 to 160.
    const int next = (m_x / stop + 1) * stop;
    if (next > m_device.width())
        LineBreak();
    else
        m_x = next;
}

void TPrinterTextOutput::LineBreak()
{
    const int height = m_tallestOnLine > 0 ? m_tallestOnLine : m_metrics.height();
    m_y += height + 2;
    m_x = 0;
    if (m_y > m_device.height() - 2 * m_tallestOnLine)
        NewPage();
    m_tallestOnLine = 0;
}

void TPrinterTextOutput::NewPage()
{
    if (!m_device.newPage())
        throw std::runtime_error("The printer could not start a new page");
    m_x = 0;
    m_y = 0;
}

} // namespace Ecoform
