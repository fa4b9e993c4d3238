// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlNames.h"
#include "Hint.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace Ecoform {

// One menu item, named by its command; without a command, a separator. It
// takes every key the platform binds to its standard key, or otherwise the
// key given, so that no command of the menus is left without one.
template <class Command> struct TMenuItem {
    std::optional<Command> command;
    const char *caption = "";
    const char *hint = "";
    QKeySequence::StandardKey key = QKeySequence::UnknownKey;
    QKeySequence otherwise = {};
};

// The keys most desktops use where the platform's key scheme has none.
inline const QKeySequence SaveAsKey{Qt::CTRL | Qt::SHIFT | Qt::Key_S};
inline const QKeySequence QuitKey{Qt::CTRL | Qt::Key_Q};

inline QList<QKeySequence> KeysOf(QKeySequence::StandardKey key, const QKeySequence &otherwise)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty() && !otherwise.isEmpty())
        keys.append(otherwise);
    return keys;
}

// The action of an item with a command, owned by owner and stored in actions
// at the command's index.
template <class Command, std::size_t Count>
QAction *BuildItem(QWidget *owner, const TMenuItem<Command> &item, std::array<QAction *, Count> &actions)
{
    auto *action = new QAction(item.caption, owner);
    action->setObjectName(ObjectName(*item.command));
    SetHint(action, item.hint);
    action->setShortcuts(KeysOf(item.key, item.otherwise));
    actions[Index(*item.command)] = action;
    return action;
}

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
    ShowHintsOfDisabledItems(menu);
    for (const TMenuItem<Command> &item : items) {
        if (item.command)
            menu->addAction(BuildItem(owner, item, actions));
        else
            menu->addSeparator();
    }
    return menu;
}

// The Edit menu of a window whose results can be copied but not edited.
template <class Command, std::size_t Count>
QMenu *BuildCopyMenu(QWidget *owner, Command copy, const char *hint, std::array<QAction *, Count> &actions)
{
    return BuildMenu(owner, "Edit1", "&Edit", "", {TMenuItem<Command>{copy, "&Copy", hint, QKeySequence::Copy}},
                     actions);
}

// Each command's action, kept in actions at the command's index, carries
// out its handler on receiver's thread.
template <class Command, std::size_t Count>
void ConnectCommands(QObject *receiver, const std::array<QAction *, Count> &actions,
                     std::initializer_list<std::pair<Command, std::function<void()>>> handlers)
{
    for (const auto &[command, handler] : handlers)
        QObject::connect(actions[Index(command)], &QAction::triggered, receiver, handler);
}

} // namespace Ecoform
