// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ecoform/form/FormControls.h"

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace Ecoform {

struct TSharedFileItems;

// The document window's own menus, which the frame shows in place of its
// File and Edit menus while the window is active, with Chart after them.
// items holds the action of every menu item (and the Chart menu's own) at
// its command's index, owned by the window; the other commands are null.
// The File menu also holds the frame's shared items.
struct TEcoMenus {
    QMenu *file = nullptr;
    QMenu *edit = nullptr;
    QMenu *chart = nullptr;
    std::array<QAction *, CommandCount> items{};
};

TEcoMenus BuildEcoMenus(QWidget *window, const TSharedFileItems &shared);

} // namespace Ecoform
