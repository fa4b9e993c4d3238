// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Chartfrm {

// Screen readers meet a chart view as one chart, with the name and
// description the control gives it, not as a scroll area around an unnamed
// viewport; a tool bar's separator as a separator. Safe to call often.
void InstallChartAccessibility();

} // namespace Chartfrm
