#pragma once

class QMenu;
class QWidget;

namespace Ecoform {

// The document window's own menus, which the frame shows in place of its
// File and Edit menus while the window is active, with Chart after them.
// Every item is an action named after its menu item, owned by the window.
struct TEcoMenus {
    QMenu *file;
    QMenu *edit;
    QMenu *chart;
};

TEcoMenus BuildEcoMenus(QWidget *window);

} // namespace Ecoform
