// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "StudyKind.h"
#include "TStudyRun.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;

namespace Ecoform {
class TDialogs;
class TFileSystem;
} // namespace Ecoform

namespace StudyWindow {

class TStudyResults;

// The menus the frame shows in place of its File and Edit menus while the
// study window is active.
struct TStudyMenus {
    QMenu *file = nullptr;
    QMenu *edit = nullptr;
    QMenu *study = nullptr;
};

// A study's MDI child: while the study runs, its progress and Cancel; then
// its charts and tables. It keeps its results as a document keeps its
// values: saved as the study file quillmere-study writes, asked about
// before a close while unsaved.
class TStudyChild : public QWidget {
    Q_OBJECT
public:
    TStudyChild(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &fileSystem, TStudyRunner runner,
                const QString &caption, QWidget *parent = nullptr);
    ~TStudyChild() override;

    // Runs the study; its results replace those shown when it finishes.
    void Start(TStudySettings settings);
    // Shows a study read from a file, unmodified.
    void ShowLoaded(Studies::TStudyFile study, const QString &fileName);

    bool Running() const { return run != nullptr; }
    bool Modified() const { return modified; }
    const std::optional<Studies::TStudyFile> &Study() const { return study; }
    const std::optional<TStudySettings> &Settings() const { return settings; }
    TStudyResults &Results() const { return *results; }
    TStudyMenus Menus() const { return menus; }

    // The commands of the window's menus.
    void RunAgain();
    void CancelStudy();
    bool Save();
    bool SaveAs();
    void Export();
    void Print();
    void Copy();

signals:
    // The commands the frame carries out for the window.
    void FileNewRequested();
    void FileOpenRequested();
    void FileCloseRequested();
    void FileExitRequested();
    // The study finished, was cancelled or failed; the window shows which.
    void StudyEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildMenus();
    QWidget *BuildProgressPanel();
    void ShowProgress(qulonglong done, qulonglong total);
    void ShowTimes();
    void OnFinished();
    void EndRun(const QString &status);
    void ShowResults();
    void ClearResults();
    void NameAfterFile();
    void UpdateCommands();
    bool WriteFile(const QString &name, const QByteArray &bytes);
    // Where the save and export dialogs start: beside the study's file.
    QString SaveFolder() const;
    void ShowError(const QString &message);

    Ecoform::TDialogs &dialogs;
    Ecoform::TFileSystem &fileSystem;
    TStudyRunner runner;
    QString caption;
    std::optional<TStudySettings> settings;
    std::optional<Studies::TStudyFile> study;
    std::unique_ptr<TStudyRun> run;
    bool modified = false;
    QString fileName;
    QElapsedTimer elapsed;
    QTimer clock;
    qulonglong pointsDone = 0, pointsTotal = 0;

    TStudyMenus menus;
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *closeAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *exportAction = nullptr;
    QAction *printAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *runAgainAction = nullptr;
    QAction *cancelAction = nullptr;
    QWidget *progressPanel = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *timeLabel = nullptr;
    QLabel *statusLabel = nullptr;
    TStudyResults *results = nullptr;
    int shownPage = -1;
};

} // namespace StudyWindow
