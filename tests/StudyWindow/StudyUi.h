// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiFixture.h"

#include "StudyWindow/TStudyChild.h"
#include "StudyWindow/TStudyMenu.h"

#include <QSignalSpy>

// The Study menu of a document window, and the study windows it opens.
inline StudyWindow::TStudyMenu &StudyMenuOf(Ecoform::TEcoChild *document)
{
    auto *menu = document->findChild<StudyWindow::TStudyMenu *>();
    if (!menu)
        qFatal("the document window has no Study menu");
    return *menu;
}

inline StudyWindow::TStudyChild *LastStudy(const TUiFixture &ui)
{
    const QList<QMdiSubWindow *> children = ui.Children();
    return children.isEmpty() ? nullptr : qobject_cast<StudyWindow::TStudyChild *>(children.last()->widget());
}

// Starts the study of the item and waits until it has ended.
inline StudyWindow::TStudyChild *RunFromMenu(TUiFixture &ui, QAction *item)
{
    const int before = ui.Children().size();
    item->trigger();
    if (ui.Children().size() != before + 1)
        return nullptr;
    StudyWindow::TStudyChild *study = LastStudy(ui);
    QSignalSpy ended(study, &StudyWindow::TStudyChild::StudyEnded);
    if (study->Running() && !ended.wait(60000))
        return nullptr;
    return study;
}
