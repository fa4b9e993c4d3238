// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

namespace Main {

// File > Reopen: the files opened last, newest first, as the settings
// remember them; it is rebuilt each time it opens, so every File menu that
// holds it shows the same list.
class TRecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    explicit TRecentFilesMenu(QWidget *parent);

    // Enables the menu while there is a file to reopen; the menus that hold
    // it call this as they open.
    void Refresh();

signals:
    void FileChosen(const QString &fileName);

private:
    void Fill();
};

} // namespace Main
