// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QStringView>

class QFont;
class QPagedPaintDevice;
class QPainter;

namespace Ecoform {

// Lays plain text out on a printer as a line printer would: no margins of
// its own, tab stops every eight average character widths, long text cut at
// the last character that fits, and a new page when the next line would
// come too close to the bottom.
class TPrinterTextOutput {
public:
    // The painter must already be active on the device.
    TPrinterTextOutput(QPainter &painter, QPagedPaintDevice &device, const QFont &font);

    // Writes the text and then a line break; a form feed starts a new page.
    void WriteLine(QStringView line);

private:
    void Write(QStringView text);
    void Tab();
    void LineBreak();
    void NewPage();
    int FittingLength(QStringView text) const;

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    QFontMetrics m_metrics;
    int m_x = 0;
    int m_y = 0;
    int m_tallestOnLine = 0;
};

} // namespace Ecoform
