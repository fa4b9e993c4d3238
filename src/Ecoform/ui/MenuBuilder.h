#pragma once

#include "ControlNames.h"
#include "Hint.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <array>
#include <initializer_list>
#include <optional>

namespace Ecoform {

// One menu item, named by its command; without a command, a separator.
template <class Command> struct TMenuItem {
    std::optional<Command> command;
    const char *caption = "";
    const char *hint = "";
    QKeySequence shortcut = {};
};

// The menu's own action is named name; each item becomes the action of its
// command, owned by owner and stored in actions at the command's index.
template <class Command, std::size_t Count>
QMenu *BuildMenu(QWidget *owner, const QString &name, const char *caption, const char *hint,
                 std::initializer_list<TMenuItem<Command>> items, std::array<QAction *, Count> &actions)
{
    auto *menu = new QMenu(caption, owner);
    menu->setObjectName(name + "Menu");
    menu->menuAction()->setObjectName(name);
    SetHint(menu->menuAction(), hint);
    for (const TMenuItem<Command> &item : items) {
        if (!item.command) {
            menu->addSeparator();
            continue;
        }
        auto *action = new QAction(item.caption, owner);
        action->setObjectName(ObjectName(*item.command));
        SetHint(action, item.hint);
        action->setShortcut(item.shortcut);
        menu->addAction(action);
        actions[Index(*item.command)] = action;
    }
    return menu;
}

} // namespace Ecoform
