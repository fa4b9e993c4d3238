// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRecentFilesMenu.h"

#include "Ecoform/ui/RememberedSettings.h"

#include <QDir>
#include <QFileInfo>

namespace Main {

namespace {

// Lists the remembered recent files afresh each time the menu opens, and emits FileChosen with the
// full remembered name of the one picked, however its label was cut.
constexpr qsizetype LongestShownName = 60;

// A long name keeps its start and its extension, which tell files apart.
QString ShortName(const QString &name)
{
    if (name.size() <= LongestShownName)
        return name;
    // One character goes to the ellipsis: (60 - 1) / 2 = 29 a side, so a cut name has 59.
    const qsizetype kept = (LongestShownName - 1) / 2;
    return name.left(kept) + QChar(0x2026) + name.right(kept);
}

} // namespace

TRecentFilesMenu::TRecentFilesMenu(QWidget *parent) : QMenu("R&eopen", parent)
{
    setObjectName("ReopenItemMenu");
    menuAction()->setObjectName("ReopenItemMenu");
    menuAction()->setStatusTip("Open a file used recently");
    connect(this, &QMenu::aboutToShow, this, &TRecentFilesMenu::Fill);
    Refresh();
}

// A disabled menu cannot open and so never reaches Fill; this has to be called from outside it.
void TRecentFilesMenu::Refresh()
{
    menuAction()->setEnabled(!Ecoform::RememberedSettings::RecentFiles().isEmpty());
}

void TRecentFilesMenu::Fill()
{
    clear();
    const QStringList files = Ecoform::RememberedSettings::RecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        // The name goes in last, so that a %1 within it stays as it is; its ampersands are doubled
        // after the cut, which could otherwise split a pair.
        QAction *item = addAction(QString("&%1 %2").arg(i + 1).arg(ShortName(QFileInfo(file).fileName()).replace(u'&', "&&")));
        item->setObjectName(QString("ReopenFile%1").arg(i + 1));
        // The folder tells apart two files of the same name.
        item->setStatusTip(QDir::toNativeSeparators(file));
        item->setToolTip(item->statusTip());
        connect(item, &QAction::triggered, this, [this, file] { emit FileChosen(file); });
    }
}

} // namespace Main
