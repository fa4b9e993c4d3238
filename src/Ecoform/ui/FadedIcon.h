// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QIcon;

namespace Ecoform {

// The icon, drawn faded when disabled. The style's own disabled rendering
// greys an icon, which leaves grey icons looking enabled.
QIcon FadedWhenDisabled(const QIcon &icon);

} // namespace Ecoform
