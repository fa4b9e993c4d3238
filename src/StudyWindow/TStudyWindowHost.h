// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "TStudyRun.h"

class QMdiArea;

namespace Ecoform {
class TDialogs;
class TFileSystem;
struct TSharedFileItems;
} // namespace Ecoform

namespace StudyWindow {

class TStudyChild;

// Makes the study windows of the frame: for a study started from a
// document, and for a study file opened.
class TStudyWindowHost : public QObject {
    Q_OBJECT
public:
    // Each study window's File menu shows the frame's fileItems.
    TStudyWindowHost(QMdiArea &mdiArea, Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &fileSystem,
                     const Ecoform::TSharedFileItems &fileItems, QObject *parent = nullptr);

    // What runs a study; a test may put a study of its own in its place.
    TStudyRunner runner = RunStudy;

    // "<documentCaption> -- Replicates" and so on, running; a second study
    // of one kind from one document is numbered, "... -- Replicates -- 2".
    TStudyChild *StartStudy(const QString &documentCaption, TStudySettings settings);
    // A window with the study the file holds, or null (and the error box)
    // when it holds none.
    TStudyChild *OpenStudyFile(const QString &name);

signals:
    // A study window about to be shown for the first time, for the frame
    // to place it.
    void StudyWindowCreated(TStudyChild *child);

private:
    TStudyChild *NewStudyChild(const QString &caption);
    // The caption, or with the first number from 2 that no window has.
    QString UnusedCaption(const QString &caption) const;
    void ShowStudyWindow(TStudyChild *child);

    QMdiArea &m_mdiArea;
    Ecoform::TDialogs &m_dialogs;
    Ecoform::TFileSystem &m_fileSystem;
    const Ecoform::TSharedFileItems &m_fileItems;
};

} // namespace StudyWindow
