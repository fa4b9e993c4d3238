#pragma once

#include <QKeySequence>
#include <initializer_list>

class QMenu;
class QWidget;

namespace Ecoform {

// One menu item; the caption "-" makes a separator.
struct TMenuItem {
    const char *name;
    const char *caption;
    const char *hint = "";
    QKeySequence shortcut = {};
};

// A menu whose items are actions named after their menu items and owned by
// owner, so that owner->findChild<QAction *>(name) finds them.
QMenu *BuildMenu(QWidget *owner, const char *name, const char *caption, const char *hint,
                 std::initializer_list<TMenuItem> items);

} // namespace Ecoform
