// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A chart-window host for tests: every call on a window and its control is
// written to one log per window, and the control's values pass through the
// real ChartDataBlock. rejectCall makes the control reject the call that
// would become that log entry, as a control refusing a value does.

#include <charconv>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ecoform/charts/ChartDataBlock.h"
#include "Ecoform/charts/ChartWindowHost.h"

namespace EcoformTesting {

// Each window keeps one log that its control shares by reference, so calls on both stand in the
// order they were made. Most control calls become a text entry through Log and then go on to the
// data block; a rejected call throws before either happens. The host owns the windows it creates
// and copies its failure switches into each at creation, so a test sets them before
// CreateChartWindow. Floats are written in their shortest form that reads back to the same value,
// which keeps expected entries easy to write: 0.1f gives "0.1".
inline std::string Shortest(float value)
{
    char text[32];
    // to_chars writes no terminating null, so the string is built from the returned end pointer.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

class RecordingChartControl : public Ecoform::ChartControl {
public:
    explicit RecordingChartControl(std::vector<std::string> &log) : m_log(log) {}

    Ecoform::ChartDataBlock block;
    bool failVisible = false;
    // An index into the window's whole log, where captions and visibility entries count too. After
    // "Caption ..." as entry 0, a value of 1 rejects the control call that follows. The default is
    // a size the log never reaches, so nothing is rejected.
    std::size_t rejectCall = SIZE_MAX;

    void DataBlockOpen(int element, std::uint32_t value) override
    {
        Log(Ecoform::ChartProperty::DataBlockOpen, "DataBlockOpen " + std::to_string(element) + " " + std::to_string(value));
        block.DataBlockOpen(element, value);
    }
    void SeriesLegend(int element, const std::string &text) override
    {
        Log(Ecoform::ChartProperty::SeriesLegend, "SeriesLegend " + std::to_string(element) + " " + text);
        block.SeriesLegend(element, text);
    }
    void ThisSerie(int series) override
    {
        Log(Ecoform::ChartProperty::ThisSerie, "ThisSerie " + std::to_string(series));
        block.ThisSerie(series);
    }
    void ThisPoint(int point) override
    {
        Log(Ecoform::ChartProperty::ThisPoint, "ThisPoint " + std::to_string(point));
        block.ThisPoint(point);
    }
    void PointX(int element, float x) override
    {
        Log(Ecoform::ChartProperty::PointX, "PointX " + std::to_string(element) + " " + Shortest(x));
        block.PointX(element, x);
    }
    void PointY(int element, float y) override
    {
        Log(Ecoform::ChartProperty::PointY, "PointY " + std::to_string(element) + " " + Shortest(y));
        block.PointY(element, y);
    }
    void AxisLimit(int element, float value) override
    {
        Log(Ecoform::ChartProperty::AxisLimit, "AxisLimit " + std::to_string(element) + " " + Shortest(value));
        block.AxisLimit(element, value);
    }
    void DataBlockClose(int element, int value) override
    {
        Log(Ecoform::ChartProperty::DataBlockClose, "DataBlockClose " + std::to_string(element) + " " + std::to_string(value));
        block.DataBlockClose(element, value);
    }
    // Logged only: the file name is not passed to the data block.
    void ChartFileName(const std::string &name) override { Log(Ecoform::ChartProperty::ChartFileName, "ChartFileName " + name); }
    void Visible(bool visible) override
    {
        // Pushed directly and not through Log, so rejectCall does not apply here. The entry is
        // written before the throw, so a failed attempt still shows in the log.
        m_log.push_back(std::string("Visible ") + (visible ? "1" : "0"));
        if (failVisible)
            throw std::runtime_error("cannot show the chart");
    }

private:
    void Log(Ecoform::ChartProperty property, std::string entry)
    {
        // A rejected call adds no entry, so the log keeps its size and further calls through Log
        // are rejected too, until a direct entry such as Visible lengthens it.
        if (m_log.size() == rejectCall)
            throw Ecoform::ChartPropertyError(property);
        m_log.push_back(std::move(entry));
    }
    std::vector<std::string> &m_log;
};

class RecordingChartWindow : public Ecoform::ChartWindow {
public:
    std::vector<std::string> log;
    std::string caption;
    std::string folder;
    bool failMakeVisible = false;
    // Declared after log, which it refers to, so that log is constructed before it and destroyed
    // after it.
    RecordingChartControl control{log};

    void SetCaption(const std::string &text) override
    {
        log.push_back("Caption " + text);
        caption = text;
    }
    // Kept without a log entry, so setting the folder does not shift the positions that rejectCall
    // counts.
    void SetSaveFolder(const std::string &name) override { folder = name; }
    Ecoform::ChartControl &Control() override { return control; }
    void MakeVisible() override
    {
        log.push_back("MakeVisible");
        if (failMakeVisible)
            throw std::runtime_error("cannot show the window");
    }
};

class RecordingChartHost : public Ecoform::ChartWindowHost {
public:
    // Held by pointer so that the addresses given out by CreateChartWindow stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<RecordingChartWindow>> windows;
    std::vector<std::string> exceptionBoxes;
    bool failCreate = false;
    bool failMakeVisible = false;
    bool failVisible = false;
    std::size_t rejectCall = SIZE_MAX; // of each window's log

    Ecoform::ChartWindow *CreateChartWindow() override
    {
        if (failCreate)
            return nullptr;
        auto &window = *windows.emplace_back(std::make_unique<RecordingChartWindow>());
        // Copied once: changing the host's switches later leaves windows already created as they
        // were.
        window.failMakeVisible = failMakeVisible;
        window.control.failVisible = failVisible;
        window.control.rejectCall = rejectCall;
        return &window;
    }
    void ShowException(const std::string &text) override { exceptionBoxes.push_back(text); }
};

} // namespace EcoformTesting
