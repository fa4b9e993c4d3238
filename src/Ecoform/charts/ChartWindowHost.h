// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What chart building needs from the window system: new chart windows and
// the "Exception" message box. src/Chartfrm provides the real one.

#include <string>

#include "Ecoform/charts/ChartControl.h"

namespace Ecoform {

class ChartWindow {
public:
    virtual ~ChartWindow() = default;
    virtual void SetCaption(const std::string &caption) = 0;
    // The folder the chart's save and export dialogs start in.
    virtual void SetSaveFolder(const std::string &folder) = 0;
    virtual ChartControl &Control() = 0;
    // Shows the window in front of the others; may throw.
    virtual void MakeVisible() = 0;
};

class ChartWindowHost {
public:
    virtual ~ChartWindowHost() = default;
    // A new chart window that belongs to no document and frees itself when
    // closed; nullptr when none can be made.
    virtual ChartWindow *CreateChartWindow() = 0;
    // A message box captioned "Exception" with an OK button.
    virtual void ShowException(const std::string &text) = 0;
};

} // namespace Ecoform
