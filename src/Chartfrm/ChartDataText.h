// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart's values as text for other programs: a header of x and the
// legends, then one row per point, each number the shortest text that reads
// back as the single the chart holds, and "Inf" for an infinite size. Where
// the series do not share their x values each gets its own x column.

#include <QString>

namespace Ecoform {
struct ChartContent;
}

namespace Chartfrm {

enum class DataFormat {
    Clipboard, // tab-separated, for pasting into a spreadsheet
    Tsv,       // tab-separated, after a "# caption" comment line
    Csv,       // comma-separated, texts quoted where they must be
};

QString ChartDataText(const Ecoform::ChartContent &content, DataFormat format = DataFormat::Clipboard,
                      const QString &caption = {});

} // namespace Chartfrm
