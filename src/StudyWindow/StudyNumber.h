// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace StudyWindow {

// A figure as the study files write it: the shortest text that reads back
// as the same double, Inf, -Inf, or NA for a figure that does not exist.
QString StudyNumber(double value);

} // namespace StudyWindow
