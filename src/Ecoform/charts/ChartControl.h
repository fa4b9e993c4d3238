// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart control as chart building sees it: one operation per property
// the program sets, each by its element number. Nothing is read back.
// TChartControl (src/Chartfrm) implements it on a real chart; tests use a
// recording fake.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Ecoform {

// Property numbers of the control; a rejected value names its property.
enum class ChartProperty : int {
    DataBlockOpen = 15,
    DataBlockClose = 16,
    PointY = 17,
    PointX = 18,
    AxisLimit = 26,
    SeriesLegend = 69,
    ChartFileName = 76,
    ThisSerie = 86,
    ThisPoint = 92,
};

// Elements of DataBlockOpen and DataBlockClose.
constexpr int YValuesBlock = 1;
constexpr int BlockOption = 2; // passed as is, 100 by convention
constexpr int XValuesBlock = 6;

// Elements of AxisLimit.
constexpr int LowestY = 0;
constexpr int HighestY = 1;
constexpr int LowestX = 6;
constexpr int HighestX = 7;

// DataBlockOpen's value: series in the low 16 bits, points in the high 16.
constexpr std::uint32_t BlockShape(int series, int points)
{
    return static_cast<std::uint32_t>(series & 0xFFFF) | static_cast<std::uint32_t>(points & 0xFFFF) << 16;
}

// A value the control cannot take. what() is the control's own message,
// followed on a new line by detail() where there is more to say (why a
// chart file was rejected).
class ChartPropertyError : public std::runtime_error {
public:
    explicit ChartPropertyError(ChartProperty property, std::string detail = {});

    int index() const noexcept { return m_index; }
    const std::string &detail() const noexcept { return m_detail; }

private:
    int m_index;
    std::string m_detail;
};

class ChartControl {
public:
    virtual ~ChartControl() = default;

    virtual void DataBlockOpen(int element, std::uint32_t value) = 0;
    virtual void SeriesLegend(int element, const std::string &text) = 0;
    virtual void ThisSerie(int series) = 0;
    virtual void ThisPoint(int point) = 0;
    virtual void PointX(int element, float x) = 0;
    virtual void PointY(int element, float y) = 0;
    virtual void AxisLimit(int element, float value) = 0;
    virtual void DataBlockClose(int element, int value) = 0;
    virtual void ChartFileName(const std::string &name) = 0; // reads that chart file and shows it
    virtual void Visible(bool visible) = 0;
};

} // namespace Ecoform
