// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "StudyCommands.h"
#include "StudyKind.h"
#include "TStudyRun.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace Ecoform {
class TDialogs;
class TFileSystem;
struct TSharedFileItems;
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
    // The File menu shows the frame's fileItems beside the window's own.
    TStudyChild(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &fileSystem, const Ecoform::TSharedFileItems &fileItems,
                TStudyRunner runner, const QString &caption, QWidget *parent = nullptr);
    ~TStudyChild() override;

    // Runs the study; its results replace those shown when it finishes.
    void Start(TStudySettings settings);
    // Shows a study read from a file, unmodified.
    void ShowLoaded(Studies::TStudyFile study, const QString &fileName);

    bool Running() const { return m_run != nullptr; }
    bool Modified() const { return m_modified; }
    // Shared by every table that shows it.
    const std::shared_ptr<const Studies::TStudyFile> &Study() const { return m_study; }
    const std::optional<TStudySettings> &Settings() const { return m_settings; }
    TStudyResults &Results() const { return *m_results; }
    TStudyMenus Menus() const { return m_menus; }

    // The commands of the window's menus.
    void RunAgain();
    void CancelStudy();
    bool Save();
    bool SaveAs();
    void Export();
    void Print();
    void Copy();

signals:
    // The study finished, was cancelled or failed; the window shows which.
    void StudyEnded();
    // Results replaced those shown, and the window may need more room.
    void ResultsShown();
    // A link to a section of the User's Guide, by its name.
    void GuideRequested(const QString &section);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildMenus(const Ecoform::TSharedFileItems &fileItems);
    QAction *Item(TStudyCommand command) const { return m_items[static_cast<std::size_t>(command)]; }
    QWidget *BuildProgressPanel();
    void ShowProgress(qulonglong done, qulonglong total);
    void ShowTimes();
    void OnFinished();
    void EndRun(const QString &status);
    void ShowResults();
    void ClearResults();
    void NameAfterFile();
    // The name the export and print dialogs start from.
    QString OfferedName() const;
    void UpdateCommands();
    bool WriteFile(const QString &name, const QByteArray &bytes);
    // Where the save and export dialogs start: beside the study's file.
    QString SaveFolder() const;
    void ShowError(const QString &message);

    Ecoform::TDialogs &m_dialogs;
    Ecoform::TFileSystem &m_fileSystem;
    TStudyRunner m_runner;
    QString m_caption;
    std::optional<TStudySettings> m_settings;
    std::shared_ptr<const Studies::TStudyFile> m_study;
    std::unique_ptr<TStudyRun> m_run;
    bool m_modified = false;
    QString m_fileName;
    QElapsedTimer m_elapsed;
    QTimer m_clock;
    qulonglong m_pointsDone = 0, m_pointsTotal = 0;

    TStudyMenus m_menus;
    std::array<QAction *, StudyCommandCount> m_items{};
    QWidget *m_progressPanel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_runAgainButton = nullptr;
    TStudyResults *m_results = nullptr;
    int m_shownPage = -1;
};

} // namespace StudyWindow
