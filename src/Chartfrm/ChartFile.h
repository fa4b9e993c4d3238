// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart file (".CHF"): UTF-8 text, one item a line, TAB between fields:
//
//   Quillmere chart <TAB> 1 | 2          signature and format version
//   caption <TAB> text
//   type <TAB> lines | lines-with-points | points | bars
//   grid <TAB> on | off
//   legend <TAB> on | off
//   y axis <TAB> linear | logarithmic    format 2 only
//   limits <TAB> lowest y, highest y, lowest x, highest x
//   points <TAB> points per series
//   series <TAB> legend                  then one "x <TAB> y" line per point;
//   ...                                  as many series as the chart has
//   end
//
// Numbers are the shortest decimal text that reads back as the same single;
// a backslash escapes TAB (\t), line ends (\n, \r) and itself in texts.
// A chart with a linear y axis is written in format 1, so that programs
// that read only format 1 still read it.

#include <QByteArray>
#include <QString>
#include <stdexcept>

#include "ChartDocument.h"

namespace Chartfrm {

// A chart file that cannot be read or written; the message says why.
class ChartFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QByteArray ChartFileText(const ChartDocument &document);
ChartDocument ParseChartFile(const QByteArray &text); // throws ChartFileError

// Each replaces the file only once the whole text is written, through the
// documents' safe save, so a failed write leaves what was there.
void WriteWholeFile(const QString &path, const QByteArray &bytes);
void WriteChartFile(const QString &path, const ChartDocument &document);
ChartDocument ReadChartFile(const QString &path);

} // namespace Chartfrm
