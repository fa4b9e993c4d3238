// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MenuBuilder.h"

namespace Ecoform {

// The File commands that the frame carries out whichever window is active.
// The frame builds them once and owns them; every File menu shows these
// same actions, so a key or a change of availability holds in all of them.
struct TSharedFileItems {
    QAction *fileNew = nullptr;
    QAction *fileOpen = nullptr;
    QMenu *reopen = nullptr;
    QAction *importRecords = nullptr;
    QAction *fileClose = nullptr;
    QAction *fileExit = nullptr;
};

// A window's File menu: the shared New, Open, Reopen, Import Field Records
// and Close, the window's
// own items, and after a separator the shared Exit.
template <class Command, std::size_t Count>
QMenu *BuildFileMenu(QWidget *owner, const TSharedFileItems &shared, std::initializer_list<TMenuItem<Command>> own,
                     std::array<QAction *, Count> &actions)
{
    QMenu *menu = BuildMenu(owner, "File1", "&File", "File related commands", own, actions);
    menu->insertActions(menu->actions().value(0),
                        {shared.fileNew, shared.fileOpen, shared.reopen->menuAction(), shared.importRecords,
                         shared.fileClose});
    menu->addSeparator();
    menu->addAction(shared.fileExit);
    return menu;
}

} // namespace Ecoform
