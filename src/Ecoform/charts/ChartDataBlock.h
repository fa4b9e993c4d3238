// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Ecoform/charts/ChartContent.h"
#include "Ecoform/charts/ChartControl.h"

namespace Ecoform {

// The data side of the chart control: it checks every value it is given
// against the block opened, collects the block and takes it over as the
// content shown when the last open element is closed. A rejected value
// raises ChartPropertyError and leaves everything as it was.
class ChartDataBlock {
public:
    void DataBlockOpen(int element, std::uint32_t value);
    void SeriesLegend(int element, const std::string &text);
    void ThisSerie(int series);
    void ThisPoint(int point) const;
    void PointX(int element, float x);
    void PointY(int element, float y);
    // True when the content shown changed: a limit set while no block is open.
    bool AxisLimit(int element, float value);
    // True when the block has been taken over as the content shown.
    bool DataBlockClose(int element, int value);

    const ChartContent &Content() const { return m_content; }
    // Shows other content (a chart file's); an open block is dropped.
    void Replace(ChartContent content);

private:
    struct Shape {
        int series;
        int points;
        friend bool operator==(const Shape &, const Shape &) = default;
    };

    bool IsOpen() const { return m_yOpen || m_xOpen || m_optionOpen; }
    bool *OpenFlag(int element);
    ChartPoint &PointAt(ChartProperty property, int element, float value);

    ChartContent m_content;
    ChartContent m_pending;
    std::optional<Shape> m_shape;
    bool m_yOpen = false;
    bool m_xOpen = false;
    bool m_optionOpen = false;
    int m_series = 0;
};

} // namespace Ecoform
