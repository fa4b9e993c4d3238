/*
 * Builds one menu from a list of items, creating an action for each and giving owner both the menu
 * and the actions. An item with the caption "-" becomes a separator, which has a name but no hint
 * or shortcut.
 */
#include "MenuBuilder.h"

#include "Hint.h"

#include <QAction>
#include <QMenu>

namespace Ecoform {

QMenu *BuildMenu(QWidget *owner, const char *name, const char *caption, const char *hint,
                 std::initializer_list<TMenuItem> items)
{
    auto *menu = new QMenu(caption, owner);
    menu->setObjectName(QString(name) + "Menu");
    menu->menuAction()->setObjectName(name);
    SetHint(menu->menuAction(), hint);
    for (const TMenuItem &item : items) {
        auto *action = new QAction(item.caption, owner);
        action->setObjectName(item.name);
        if (QString(item.caption) == "-") {
            action->setSeparator(true);
        } else {
            SetHint(action, item.hint);
            action->setShortcut(item.shortcut);
        }
        menu->addAction(action);
    }
    return menu;
}

} // namespace Ecoform
