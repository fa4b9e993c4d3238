// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as a chart file, the reader File Open uses for one: it is
// either refused with a reason or read into a chart that writes and reads
// back to the same chart and the same text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Chartfrm/ChartFile.h"
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Chartfrm::ChartDocument chart;
    try {
        chart = Chartfrm::ParseChartFile(text);
    } catch (const Chartfrm::ChartFileError &error) {
        const std::string reason = error.what();
        Fuzz::Require(!reason.empty() && reason.find('\n') == std::string::npos, "a refused chart file gets a one-line reason",
                      reason);
        return 0;
    }
    const QByteArray written = Chartfrm::ChartFileText(chart);
    Chartfrm::ChartDocument reread;
    try {
        reread = Chartfrm::ParseChartFile(written);
    } catch (const Chartfrm::ChartFileError &error) {
        Fuzz::Require(false, "a written chart file reads back", error.what());
    }
    Fuzz::Require(reread == chart, "a written chart reads back to the same chart", written.toStdString());
    Fuzz::Require(Chartfrm::ChartFileText(reread) == written, "a chart read back writes the same text");
    return 0;
}
