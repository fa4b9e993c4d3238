// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ecoform/form/FormControls.h"

#include <QString>

namespace Ecoform {

// The handles of a window's controls are arrays indexed by the model's enums.
template <class Control> constexpr std::size_t Index(Control control)
{
    return static_cast<std::size_t>(control);
}

// A control's objectName: its name in the one table of control names.
template <class Control> QString ObjectName(Control control)
{
    const std::string_view name = ControlName(control);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace Ecoform
