// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/charts/ChartDataBlock.h"

#include <cmath>

namespace Ecoform {

namespace {
// Gathers a chart's data in m_pending while a block element is open and moves it to m_content when
// the last one closes. The shape given on opening bounds the series and point numbers of later
// calls, and ThisSerie picks the series that PointX and PointY write to. Values are checked before
// the change they ask for, which is what keeps the state intact when one is rejected.
void Require(bool condition, ChartProperty property)
{
    if (!condition)
        throw ChartPropertyError(property);
}
} // namespace

bool *ChartDataBlock::OpenFlag(int element)
{
    switch (element) {
    case YValuesBlock: return &m_yOpen;
    case BlockOption: return &m_optionOpen;
    case XValuesBlock: return &m_xOpen;
    default: return nullptr;
    }
}

void ChartDataBlock::DataBlockOpen(int element, std::uint32_t value)
{
    bool *open = OpenFlag(element);
    Require(open != nullptr, ChartProperty::DataBlockOpen);
    std::optional<Shape> shape;
    // The option's value is no shape and goes unread. For the others, 0x00050002 means 2 series of
    // 5 points.
    if (element != BlockOption) {
        shape = Shape{static_cast<int>(value & 0xFFFF), static_cast<int>(value >> 16)};
        Require(shape->series >= 1 && shape->series <= MaxChartSeries && shape->points >= 1,
                ChartProperty::DataBlockOpen);
        // X and Y blocks open together must agree on one shape; an open option alone has set none,
        // so it allows whichever comes next.
        Require(!IsOpen() || !m_shape || *m_shape == *shape, ChartProperty::DataBlockOpen);
    }
    if (!IsOpen()) {
        // A new block starts from the limits now shown, so those it does not set stay in force.
        m_pending = ChartContent{{}, m_content.limits};
        m_shape.reset();
        m_series = 0;
    }
    // Done once per block: opening the second element must not wipe values already given through
    // the first.
    if (shape && !m_shape) {
        m_shape = shape;
        ChartSeries blank;
        // Each x starts as the point's index, so a block that brings only y values is still spread
        // over 0, 1, 2 and so on.
        for (int i = 0; i < shape->points; ++i)
            blank.points.push_back({static_cast<float>(i), 0.0f});
        m_pending.series.assign(shape->series, blank);
    }
    *open = true;
}

void ChartDataBlock::SeriesLegend(int element, const std::string &text)
{
    Require(m_shape && element >= 0 && element < m_shape->series, ChartProperty::SeriesLegend);
    m_pending.series[element].legend = text;
}

void ChartDataBlock::ThisSerie(int series)
{
    Require(m_shape && series >= 0 && series < m_shape->series, ChartProperty::ThisSerie);
    m_series = series;
}

// PointX and PointY name their point themselves; this only checks it.
void ChartDataBlock::ThisPoint(int point) const
{
    Require(m_shape && point >= 0 && point < m_shape->points, ChartProperty::ThisPoint);
}

ChartPoint &ChartDataBlock::PointAt(ChartProperty property, int element, float value)
{
    // An open X or Y block implies that m_shape is set, which is why it is used below without a
    // test.
    const bool open = property == ChartProperty::PointX ? m_xOpen : m_yOpen;
    Require(open && element >= 0 && element < m_shape->points && std::isfinite(value), property);
    return m_pending.series[m_series].points[element];
}

void ChartDataBlock::PointX(int element, float x)
{
    PointAt(ChartProperty::PointX, element, x).x = x;
}

void ChartDataBlock::PointY(int element, float y)
{
    PointAt(ChartProperty::PointY, element, y).y = y;
}

bool ChartDataBlock::AxisLimit(int element, float value)
{
    Require(std::isfinite(value), ChartProperty::AxisLimit);
    // While a block is open its limits wait with its data, and both appear together on closing.
    ChartLimits &limits = IsOpen() ? m_pending.limits : m_content.limits;
    switch (element) {
    case LowestY: limits.lowestY = value; break;
    case HighestY: limits.highestY = value; break;
    case LowestX: limits.lowestX = value; break;
    case HighestX: limits.highestX = value; break;
    default: throw ChartPropertyError(ChartProperty::AxisLimit);
    }
    return !IsOpen();
}

bool ChartDataBlock::DataBlockClose(int element, int /*value*/)
{
    bool *open = OpenFlag(element);
    Require(open != nullptr && *open, ChartProperty::DataBlockClose);
    *open = false;
    // The elements may be closed in any order; the data is kept back until none is open.
    if (IsOpen())
        return false;
    m_content = std::move(m_pending);
    m_pending = {};
    m_shape.reset();
    return true;
}

void ChartDataBlock::Replace(ChartContent content)
{
    m_content = std::move(content);
    m_pending = {};
    m_shape.reset();
    // With the flags cleared, a DataBlockClose for the dropped block is rejected.
    m_yOpen = m_xOpen = m_optionOpen = false;
}

} // namespace Ecoform
