// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ecoform/ui/FileMenu.h"
#include "FrameCommands.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace Chartfrm {
class TChartWindowHost;
} // namespace Chartfrm

namespace Ecoform {
class TDialogs;
class TFileSystem;
struct TProgramState;
class TEcoChild;
} // namespace Ecoform

namespace Studies {
struct TRecordsResamples;
} // namespace Studies

namespace StudyWindow {
class TStudyChild;
class TStudyWindowHost;
} // namespace StudyWindow

namespace RecordsWindow {
class TRecordsChild;
} // namespace RecordsWindow

namespace Main {

class THelpViewer;
class TRecentFilesMenu;

// The MDI frame: it holds the document and chart windows, shows the active
// document's menus in place of its own File and Edit menus, and puts the
// hint of whatever is under the pointer into its status line.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The program's state and file system are main()'s; every document gets them.
    TMainForm(Ecoform::TDialogs &dialogs, Ecoform::TProgramState &program, Ecoform::TFileSystem &files);
    ~TMainForm() override;

    QMdiArea *MdiArea() const { return m_mdiArea; }
    // Makes the chart windows of the documents' Chart commands and of File Open.
    Chartfrm::TChartWindowHost &ChartHost() const { return *m_chartHost; }
    // Makes the study windows of the documents' Study commands and of File Open.
    StudyWindow::TStudyWindowHost &StudyHost() const { return *m_studyHost; }

    // Shows the frame where it was when the program last ended, else maximized.
    void ShowAsRemembered();

    // The first document window of start-up, "Breeding Group Data -- 1".
    Ecoform::TEcoChild *OpenFirstDocument();

    // A document typed from field records offers its uncertainty studies
    // the records' resamples.
    Ecoform::TEcoChild *FileNewItemClick(std::shared_ptr<const Studies::TRecordsResamples> resamples = {});
    void FileOpenItemClick();
    // File Open after the dialog: a new document window reads the file with
    // the reader its extension chooses. A study file opens in a study
    // window instead, and null is returned.
    Ecoform::TEcoChild *OpenDocumentFile(const QString &name);
    // A file chosen in the Open dialog or from Reopen: opened as above, or,
    // when it is not there, reported and dropped from Reopen. A device, FIFO
    // or socket is refused unread.
    Ecoform::TEcoChild *OpenNamedFile(const QString &name);
    // The files named on the command line, each as OpenNamedFile opens it;
    // those refused are reported together, in one box.
    void OpenNamedFiles(const QStringList &names);
    // File > Import Field Records...: the records window it opened, if any.
    RecordsWindow::TRecordsChild *FileImportRecordsItemClick();
    void FileCloseItemClick();
    void SaveActiveChart();
    void FileExitItemClick();
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();
    void UsersGuide1Click();
    void StudyGuide1Click();
    void HelpAboutItemClick();
    void UpdateMenuItems();

    THelpViewer *HelpViewer() const { return m_helpViewer; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenus();
    // Why a named file is not opened, before anything of it is read.
    std::optional<QString> RefusalOf(const QString &name);
    QWidget *BuildStatusPanel();
    Ecoform::TEcoChild *CreateDocument(const QString &caption,
                                       std::shared_ptr<const Studies::TRecordsResamples> resamples = {});
    // The menus and items follow the children that come and go.
    void FollowChild(QMdiSubWindow *window);
    void FollowStudyWindow(StudyWindow::TStudyChild *child);
    void OnSubWindowActivated(QMdiSubWindow *window);
    void MergeMenus();
    void FillWindowMenu();
    void ShowUsersGuideSection(const QString &section);
    // At its first page, or at the section of that name.
    void ShowGuide(const char *fileName, const QString &section = {});
    void HintToStatusLine(const QString &hint);
    QAction *ItemOf(TFrameCommand command) const { return m_items[static_cast<std::size_t>(command)]; }

    Ecoform::TDialogs &m_dialogs;
    Ecoform::TProgramState &m_program;
    Ecoform::TFileSystem &m_files;
    // Built with the menus, before any child that shows them.
    Ecoform::TSharedFileItems m_fileItems;
    QMdiArea *m_mdiArea;
    Chartfrm::TChartWindowHost *m_chartHost;
    StudyWindow::TStudyWindowHost *m_studyHost;
    QLabel *m_statusLine = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    std::array<QAction *, FrameCommandCount> m_items{};
    // The Window menu lists the children after it.
    QAction *m_windowListSeparator = nullptr;
    TRecentFilesMenu *m_reopenMenu = nullptr;
    QPointer<QMdiSubWindow> m_activeChild;
    THelpViewer *m_helpViewer = nullptr;
};

} // namespace Main
