// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMainForm.h"

#include "Chartfrm/TChart.h"
#include "Chartfrm/TChartWindowHost.h"
#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/ui/FileMenu.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/StandardDialogs.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Ecoform/ui/TDialogs.h"
#include "Ecoform/ui/TEcoChild.h"
#include "Ecoform/files/TFileSystem.h"
#include "HelpFiles.h"
#include "Records/FormTyping.h"
#include "RecordsWindow/TRecordsChild.h"
#include "Studies/StudyFileOpening.h"
#include "StudyWindow/TStudyChild.h"
#include "StudyWindow/TStudyMenu.h"
#include "StudyWindow/TStudyWindowHost.h"
#include "TAboutBox.h"
#include "THelpViewer.h"
#include "TRecentFilesMenu.h"
#include "WindowArrangement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QResizeEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <functional>

using Ecoform::TEcoChild;

namespace Main {

namespace {

// Runs the main window, an MDI area that holds documents, records windows, study windows and
// charts. Each new child passes through FollowChild, which places it and refreshes the menus once
// it is destroyed. Activation leads to MergeMenus, which rebuilds the menu bar from the current
// child, and to UpdateMenuItems, which enables the commands that need a child. Named files are
// first checked by RefusalOf, then OpenDocumentFile chooses the kind of window. Closing the frame
// closes the children first, and one that refuses keeps the frame open.
constexpr char NewDocumentCaption[] = "Breeding Group Data -- ";

// This and the two functions below give null both for no window and for a window of another kind,
// so callers can test the result alone. A chart is itself the subwindow and is found by casting
// the window, not its widget.
TEcoChild *DocumentIn(QMdiSubWindow *window)
{
    return window ? qobject_cast<TEcoChild *>(window->widget()) : nullptr;
}

RecordsWindow::TRecordsChild *RecordsIn(QMdiSubWindow *window)
{
    return window ? qobject_cast<RecordsWindow::TRecordsChild *>(window->widget()) : nullptr;
}

StudyWindow::TStudyChild *StudyIn(QMdiSubWindow *window)
{
    return window ? qobject_cast<StudyWindow::TStudyChild *>(window->widget()) : nullptr;
}

} // namespace

TMainForm::TMainForm(Ecoform::TDialogs &dialogs, Ecoform::TProgramState &program, Ecoform::TFileSystem &files)
    : m_dialogs(dialogs), m_program(program), m_files(files), m_mdiArea(new QMdiArea),
      m_chartHost(new Chartfrm::TChartWindowHost(*m_mdiArea, dialogs, this)),
      m_studyHost(new StudyWindow::TStudyWindowHost(*m_mdiArea, dialogs, files, m_fileItems, this))
{
    setObjectName("MainForm");
    setWindowTitle("Quillmere");
    m_mdiArea->setObjectName("MdiArea");
    // A child moved or left partly outside a small frame can still be reached.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_mdiArea, 1);
    layout->addWidget(BuildStatusPanel());
    setCentralWidget(client);

    // MergeMenus and UpdateMenuItems use the menus and actions made here, so this comes before
    // both. They are called once at the end because no child exists yet to cause it.
    BuildMenus();
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::OnSubWindowActivated);
    // The children lie in the viewport, so its size, not the area's, decides whether they are
    // still visible.
    m_mdiArea->viewport()->installEventFilter(this);
    // A chart window has no Edit commands; while it is active the frame's Edit is off.
    connect(m_chartHost, &Chartfrm::TChartWindowHost::ChartWindowCreated, this, [this](Chartfrm::TChart *chart) {
        connect(chart, &Chartfrm::TChart::EditMenuEnabled, m_editMenu->menuAction(), &QAction::setEnabled);
        connect(chart, &Chartfrm::TChart::GuideRequested, this, &TMainForm::ShowUsersGuideSection);
        FollowChild(chart);
    });
    connect(m_studyHost, &StudyWindow::TStudyWindowHost::StudyWindowCreated, this, &TMainForm::FollowStudyWindow);
    MergeMenus();
    UpdateMenuItems();
}

TMainForm::~TMainForm()
{
    // The children go with the frame; their going must not rebuild its menus.
    disconnect(m_mdiArea, nullptr, this, nullptr);
}

// The frame has a label of its own in place of a QStatusBar, which is why event() has to bring the
// hints here.
QWidget *TMainForm::BuildStatusPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFixedHeight(26);
    m_statusLine = new QLabel(panel);
    m_statusLine->setObjectName("StatusLine");
    m_statusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_statusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A hint wider than the frame (a long path on Reopen) is cut at its
    // edge; made room for, it would widen the frame past the screen.
    m_statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *panel2 = new QFrame(panel);
    panel2->setObjectName("Panel2");
    panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel2->setFixedWidth(61);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addWidget(m_statusLine, 1);
    layout->addWidget(panel2);
    return panel;
}

// A window manager takes the room of the frame's decorations only after the
// frame is shown, and a user may make the frame smaller: a window wholly
// inside the area stays so, rather than hiding its bottom behind scroll bars.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mdiArea->viewport() && event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        // The old viewport starts at the origin, in the same coordinates as the geometry of the
        // children.
        const QRect before(QPoint(), resize->oldSize());
        // When a height of 600 shrinks to 500, a window reaching down to 590 is fitted inside,
        // while one that already reached 620 stays where the user left it. Growth moves nothing.
        const bool smaller = resize->size().width() < before.width() || resize->size().height() < before.height();
        for (QMdiSubWindow *window : m_mdiArea->subWindowList())
            if (smaller && before.contains(window->geometry()))
                FitInside(*m_mdiArea, *window);
    }
    // Passing the event on lets the viewport handle its own resize as well.
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::BuildMenus()
{
    using Ecoform::BuildMenu;
    using Item = Ecoform::TMenuItem<TFrameCommand>;
    const Item separator{};
    // These actions are built before any menu, because m_fileItems below looks them up and is also
    // handed to the document, study and records windows. Save and Save As are not among them and
    // belong to the frame's own File menu.
    for (const Item &shared : {
             Item{TFrameCommand::FileNewItem, "&New", "Create a new file", QKeySequence::New},
             Item{TFrameCommand::FileOpenItem, "&Open", "Open an existing file", QKeySequence::Open},
             Item{TFrameCommand::FileImportRecordsItem, "&Import Field Records...",
                  "Estimate the parameters, with standard errors, from tables of breeders and offspring"},
             Item{TFrameCommand::FileCloseItem, "&Close", "Close current file", QKeySequence::Close},
             Item{TFrameCommand::FileExitItem, "E&xit", "Exit the application", QKeySequence::Quit, Ecoform::QuitKey},
         })
        Ecoform::BuildItem(this, shared, m_items);
    m_reopenMenu = new TRecentFilesMenu(this);
    connect(m_reopenMenu, &TRecentFilesMenu::FileChosen, this, &TMainForm::OpenNamedFile);
    m_fileItems = {ItemOf(TFrameCommand::FileNewItem), ItemOf(TFrameCommand::FileOpenItem), m_reopenMenu,
                   ItemOf(TFrameCommand::FileImportRecordsItem), ItemOf(TFrameCommand::FileCloseItem),
                   ItemOf(TFrameCommand::FileExitItem)};
    m_fileMenu = Ecoform::BuildFileMenu(this, m_fileItems,
                                        {
                                            Item{TFrameCommand::FileSaveItem, "&Save", "Save current file"},
                                            Item{TFrameCommand::FileSaveAsItem, "Save &As...", "Save current file as..."},
                                        },
                                        m_items);
    m_editMenu = BuildMenu(this, "Edit1", "&Edit", "",
                         {
                             Item{TFrameCommand::CutItem, "Cu&t", "Cut to clipboard"},
                             Item{TFrameCommand::CopyItem, "&Copy", "Copy to clipboard"},
                             Item{TFrameCommand::PasteItem, "&Paste", "Paste from clipboard"},
                         },
                         m_items);
    m_windowMenu = BuildMenu(
        this, "Window1", "&Window", "Window related commands such as Tile and Cascade",
        {
            Item{TFrameCommand::WindowCascadeItem, "&Cascade", "Arrange windows to overlap"},
            Item{TFrameCommand::WindowTileItem, "&Tile", "Arrange windows without overlap"},
            Item{TFrameCommand::WindowArrangeItem, "&Arrange Icons", "Arrange window icons at bottom of main window"},
            Item{TFrameCommand::WindowMinimizeItem, "&Minimize All", "Minimize all windows"},
        },
        m_items);
    m_helpMenu = BuildMenu(this, "Help1", "&Help", "Help topics",
                         {
                             Item{TFrameCommand::UsersGuide1, "User's Guide", "", QKeySequence::HelpContents},
                             Item{TFrameCommand::StudyGuide1, "Study Guide"},
                             separator,
                             Item{TFrameCommand::HelpAboutItem, "&About"},
                         },
                         m_items);

    Ecoform::ConnectCommands<TFrameCommand>(this, m_items, {
        {TFrameCommand::FileNewItem, [this] { FileNewItemClick(); }},
        {TFrameCommand::FileOpenItem, [this] { FileOpenItemClick(); }},
        {TFrameCommand::FileImportRecordsItem, [this] { FileImportRecordsItemClick(); }},
        {TFrameCommand::FileCloseItem, [this] { FileCloseItemClick(); }},
        {TFrameCommand::FileSaveItem, [this] { SaveActiveChart(); }},
        {TFrameCommand::FileSaveAsItem, [this] { SaveActiveChart(); }},
        {TFrameCommand::FileExitItem, [this] { FileExitItemClick(); }},
        {TFrameCommand::WindowCascadeItem, [this] { WindowCascadeItemClick(); }},
        {TFrameCommand::WindowTileItem, [this] { WindowTileItemClick(); }},
        {TFrameCommand::WindowArrangeItem, [this] { WindowArrangeItemClick(); }},
        {TFrameCommand::WindowMinimizeItem, [this] { WindowMinimizeItemClick(); }},
        {TFrameCommand::UsersGuide1, [this] { UsersGuide1Click(); }},
        {TFrameCommand::StudyGuide1, [this] { StudyGuide1Click(); }},
        {TFrameCommand::HelpAboutItem, [this] { HelpAboutItemClick(); }},
    });
    // Marks the end of the fixed items. FillWindowMenu deletes whatever follows it, so a permanent
    // item must be added above.
    m_windowListSeparator = m_windowMenu->addSeparator();
    // Filled at each opening, so the list shows the current titles and windows.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &TMainForm::FillWindowMenu);
}

void TMainForm::ShowAsRemembered()
{
    // restoreGeometry returns false for empty or unusable data, so a start with nothing remembered
    // takes the other branch.
    if (restoreGeometry(Ecoform::RememberedSettings::FrameGeometry())) {
        show();
    } else {
        // Without a window manager "maximized" is only a wish; the screen's size is not.
        setGeometry(screen()->availableGeometry());
        showMaximized();
    }
    // The first window came before the frame had its size.
    for (QMdiSubWindow *window : m_mdiArea->subWindowList())
        FitInside(*m_mdiArea, *window);
}

TEcoChild *TMainForm::OpenFirstDocument()
{
    return FileNewItemClick();
}

// Makes a document window with the given caption and returns its form, which the MDI window owns.
// The resamples may be null; they are passed on to the document's study menu.
TEcoChild *TMainForm::CreateDocument(const QString &caption,
                                     std::shared_ptr<const Studies::TRecordsResamples> resamples)
{
    auto *child = new TEcoChild(m_dialogs, *m_chartHost, m_program, m_files, m_fileItems);
    child->SetCaption(caption);
    QMdiSubWindow *window = m_mdiArea->addSubWindow(child);
    // Closing then deletes the window and the document in it, and the destroyed signal that
    // FollowChild listens for refreshes the menus.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Sized before FollowChild places it.
    window->resize(TEcoChild::FormSize);
    connect(child, &TEcoChild::HelpRequested, this, &TMainForm::UsersGuide1Click);
    connect(child, &TEcoChild::GuideRequested, this, &TMainForm::ShowUsersGuideSection);
    // Set before the window is shown, because its activation runs MergeMenus, which adds the study
    // menu only if the document has one.
    child->SetStudyMenu((new StudyWindow::TStudyMenu(*child, m_dialogs, *m_studyHost, std::move(resamples)))->Menu());
    FollowChild(window);
    window->show();
    UpdateMenuItems();
    return child;
}

void TMainForm::FollowStudyWindow(StudyWindow::TStudyChild *child)
{
    using StudyWindow::TStudyChild;
    connect(child, &TStudyChild::GuideRequested, this, &TMainForm::ShowUsersGuideSection);
    // The child must already sit in its MDI window, or nothing is followed. That window is also
    // the context of the queued connection below, so a fit still waiting when the window is closed
    // is dropped with it.
    if (auto *window = qobject_cast<QMdiSubWindow *>(child->parentWidget())) {
        FollowChild(window);
        // A study's results come after the window; it is fitted to them once
        // they have been laid out.
        connect(child, &TStudyChild::ResultsShown, window, [this, window] { FitInside(*m_mdiArea, *window); },
                Qt::QueuedConnection);
    }
    UpdateMenuItems();
}

// Every kind of child comes through here once, after it has been put in the area.
void TMainForm::FollowChild(QMdiSubWindow *window)
{
    // File Close carries the platform's close keys; the child's own system
    // menu keeping them too would make each key ambiguous, and nothing close.
    if (QMenu *systemMenu = window->systemMenu())
        for (QAction *item : systemMenu->actions())
            item->setShortcuts({});
    PlaceNewWindow(*m_mdiArea, *window);
    // The signal comes in the middle of the destruction. Queued, the rebuild runs after it has
    // finished and finds only the windows that remain.
    connect(window, &QObject::destroyed, this, [this] {
        MergeMenus();
        UpdateMenuItems();
    }, Qt::QueuedConnection);
}

// The current document is looked up before the new one is made, because the new window becomes the
// current one. A plain File New passes no resamples.
TEcoChild *TMainForm::FileNewItemClick(std::shared_ptr<const Studies::TRecordsResamples> resamples)
{
    // File New from a document leaves it without a file name, so that its
    // next Save asks for one.
    TEcoChild *from = DocumentIn(m_mdiArea->currentSubWindow());
    // The number is the count of open windows of every kind plus one, not a running serial: with
    // two windows open the caption ends in 3, and a number can come back after a window is closed.
    TEcoChild *created = CreateDocument(NewDocumentCaption + QString::number(m_mdiArea->subWindowList().size() + 1),
                                        std::move(resamples));
    if (from)
        from->Document().SetFileName({});
    return created;
}

void TMainForm::FileOpenItemClick()
{
    // Without a chosen name nothing is opened.
    if (const std::optional<QString> name = Ecoform::AskOpenFileName(m_dialogs, this))
        OpenNamedFile(*name);
}

// Returns the message to show, or nothing when the file may be opened. It also has an effect: a
// file that no longer exists is dropped from the remembered list.
std::optional<QString> TMainForm::RefusalOf(const QString &name)
{
    // The remembered list holds absolute paths, so the name has to be made absolute to be found
    // there. The message keeps the name as it was given.
    const QString fullName = QFileInfo(name).absoluteFilePath();
    if (!QFileInfo::exists(fullName)) {
        Ecoform::RememberedSettings::ForgetRecentFile(fullName);
        return QDir::toNativeSeparators(name) + ": File not found";
    }
    // Reading a FIFO waits for a writer, and a device may never end.
    if (m_files.IsSpecialFile(fullName.toStdString()))
        return QDir::toNativeSeparators(name) + ": Not a regular file";
    return std::nullopt;
}

// Null does not always mean failure: it is returned for a refused file and also for a study, which
// opens in a window of another type.
TEcoChild *TMainForm::OpenNamedFile(const QString &name)
{
    if (const std::optional<QString> refusal = RefusalOf(name)) {
        Ecoform::ShowErrorBox(m_dialogs, this, *refusal);
        return nullptr;
    }
    return OpenDocumentFile(QFileInfo(name).absoluteFilePath());
}

// Opens what it can and collects the refusals, so one bad name does not stop those after it.
void TMainForm::OpenNamedFiles(const QStringList &names)
{
    // A box for each would keep a user clicking through as many boxes.
    constexpr qsizetype MostListed = 12;
    QStringList refused;
    for (const QString &name : names) {
        if (std::optional<QString> refusal = RefusalOf(name))
            refused << *refusal;
        else
            OpenDocumentFile(QFileInfo(name).absoluteFilePath());
    }
    if (refused.isEmpty())
        return;
    // Fifteen refused names give twelve lines and then "and 3 more"; exactly twelve give no extra
    // line.
    QStringList listed = refused.mid(0, MostListed);
    if (refused.size() > MostListed)
        listed << QString("and %1 more").arg(refused.size() - MostListed);
    Ecoform::ShowErrorBox(m_dialogs, this, listed.join(u'\n'));
}

// Expects an absolute path that RefusalOf has let through, since the name goes into the remembered
// list as it is.
TEcoChild *TMainForm::OpenDocumentFile(const QString &name)
{
    const std::string fileName = name.toStdString();
    // Asked before the kind is looked at, so a study never gets a document window, even when
    // reading it fails.
    if (Studies::OpensAsStudy(m_files, fileName)) {
        if (m_studyHost->OpenStudyFile(name))
            Ecoform::RememberedSettings::AddRecentFile(name);
        return nullptr;
    }
    const std::string_view namePart = Ecoform::NamePartOf(fileName);
    // The view is not null-terminated, so its length is passed along. The window is made before
    // the file is read, and it stays open and is returned even if the reading fails.
    TEcoChild *child = CreateDocument(QString::fromUtf8(namePart.data(), static_cast<qsizetype>(namePart.size())));
    const bool read = Ecoform::KindOf(fileName) == Ecoform::DocumentKind::Chart ? child->LoadChartFile(name)
                                                                               : child->LoadFile(name);
    // Only a file that was read is remembered, so Reopen does not offer one that failed here.
    if (read)
        Ecoform::RememberedSettings::AddRecentFile(name);
    return child;
}

// Returns the new records window, or null when the import produced none; nothing has changed in
// the frame then.
RecordsWindow::TRecordsChild *TMainForm::FileImportRecordsItemClick()
{
    RecordsWindow::TRecordsChild *records =
        RecordsWindow::ImportFieldRecords(m_dialogs, m_files, m_fileItems, *m_mdiArea, this);
    if (!records)
        return nullptr;
    // Each request makes a new document that takes the estimates as its values and the resamples
    // for its study menu. The records window stays open and can ask again.
    connect(records, &RecordsWindow::TRecordsChild::NewDocumentRequested, this,
            [this](const Records::TValues &values, const std::shared_ptr<const Studies::TRecordsResamples> &resamples) {
                // The inner function holds the values by reference, so it must have run by the
                // time Fill returns.
                FileNewItemClick(resamples)->Fill(
                    [&values](Ecoform::TEcoDocument &document) { Records::TypeEstimates(document, values); });
            });
    // Relies on the import having put the form in an MDI window; the pointer is used without a
    // test.
    auto *window = qobject_cast<QMdiSubWindow *>(records->parentWidget());
    FollowChild(window);
    window->show();
    // The keys go on where the dialog left them: to the table of estimates.
    m_mdiArea->setActiveSubWindow(window);
    records->setFocus();
    MergeMenus();
    UpdateMenuItems();
    return records;
}

// Only a chart window shows the frame's Save; a chart has no file name of
// its own to save under, so both ask for one.
void TMainForm::SaveActiveChart()
{
    // The chart control's own save action does the work. With any other child, or none, nothing
    // happens.
    if (auto *chart = qobject_cast<Chartfrm::TChart *>(m_mdiArea->currentSubWindow()))
        chart->ChartControl1->Actions().save->trigger();
}

void TMainForm::FileCloseItemClick()
{
    // The child may refuse to close, for instance when a save is not completed, and then simply
    // stays.
    if (QMdiSubWindow *window = m_mdiArea->currentSubWindow())
        window->close();
}

void TMainForm::FileExitItemClick()
{
    // Goes through closeEvent, so Exit asks the children just as closing the frame by its title
    // bar does.
    close();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Closing one window may delete others in this list; the guarded pointers turn null then and
    // are skipped.
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow *window : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        children.append(window);
    bool allClosed = true;
    // Newest first. A refusal does not end the loop, so the other windows are still closed and
    // only those that refused remain.
    for (auto window = children.rbegin(); window != children.rend(); ++window) {
        if (*window && !(*window)->close())
            allClosed = false;
    }
    // A document whose save did not complete stays open, and so does the frame.
    if (allClosed) {
        // Saved only when the frame really goes, so a refused close leaves the remembered place as
        // it was.
        Ecoform::RememberedSettings::RememberFrameGeometry(saveGeometry());
        event->accept();
    } else {
        event->ignore();
    }
}

void TMainForm::WindowCascadeItemClick()
{
    m_mdiArea->cascadeSubWindows();
}

void TMainForm::WindowTileItemClick()
{
    TileHorizontally(*m_mdiArea);
}

void TMainForm::WindowArrangeItemClick()
{
    ArrangeIcons(*m_mdiArea);
}

void TMainForm::WindowMinimizeItemClick()
{
    const QList<QMdiSubWindow *> children = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    // Newest first, as in closeEvent.
    for (auto window = children.rbegin(); window != children.rend(); ++window)
        (*window)->showMinimized();
}

void TMainForm::UsersGuide1Click()
{
    ShowGuide(UsersGuideFile);
}

void TMainForm::ShowUsersGuideSection(const QString &section)
{
    ShowGuide(UsersGuideFile, section);
}

void TMainForm::StudyGuide1Click()
{
    ShowGuide(StudyGuideFile);
}

void TMainForm::ShowGuide(const char *fileName, const QString &section)
{
    // Made on first use and then kept, so both guides share one window. The frame is its parent
    // and deletes it.
    if (!m_helpViewer)
        m_helpViewer = new THelpViewer(this);
    // The viewer shows itself only when the guide is found; otherwise the box is all the user
    // sees.
    if (!m_helpViewer->ShowGuide(fileName, section))
        Ecoform::ShowErrorBox(m_dialogs, this, QString("The help file %1 was not found").arg(fileName));
}

void TMainForm::HelpAboutItemClick()
{
    TAboutBox aboutBox(this);
    m_dialogs.Exec(aboutBox);
}

// Turns off the commands that need a child when the area is empty. New, Open, Import, Exit and
// Help stay available.
void TMainForm::UpdateMenuItems()
{
    const bool anyChild = !m_mdiArea->subWindowList().isEmpty();
    for (TFrameCommand command :
         {TFrameCommand::FileCloseItem, TFrameCommand::FileSaveItem, TFrameCommand::FileSaveAsItem,
          TFrameCommand::CutItem, TFrameCommand::CopyItem, TFrameCommand::PasteItem, TFrameCommand::WindowCascadeItem,
          TFrameCommand::WindowTileItem, TFrameCommand::WindowArrangeItem, TFrameCommand::WindowMinimizeItem})
        ItemOf(command)->setEnabled(anyChild);
}

void TMainForm::OnSubWindowActivated(QMdiSubWindow *window)
{
    // Null also when another top-level window takes the focus; the child
    // that was active stays the frame's current one then.
    if (window && window != m_activeChild) {
        // Remembered so that FormActivate runs when the user changes to a document, and not when
        // the focus merely returns to the one that was already current.
        m_activeChild = window;
        if (TEcoChild *document = DocumentIn(window))
            document->FormActivate();
    }
    // Run for a null window too; both go by the area itself and not by the argument.
    MergeMenus();
    UpdateMenuItems();
}

// Rebuilds the bar from the current child: a document, study or records window brings its own
// menus, while a chart or an empty area gets the frame's File and Edit. Window and Help always
// come last.
void TMainForm::MergeMenus()
{
    QMdiSubWindow *current = m_mdiArea->currentSubWindow();
    TEcoChild *document = DocumentIn(current);
    StudyWindow::TStudyChild *study = StudyIn(current);
    RecordsWindow::TRecordsChild *records = RecordsIn(current);
    QMenuBar *bar = menuBar();
    // Only takes the menus off the bar; they belong to their owners and can be added again at the
    // next merge.
    bar->clear();
    if (document) {
        const Ecoform::TEcoMenus menus = document->Menus();
        bar->addMenu(menus.file);
        bar->addMenu(menus.edit);
        bar->addMenu(menus.chart);
        // The study menu is given to the document from outside, so it may be absent.
        if (document->StudyMenu())
            bar->addMenu(document->StudyMenu());
    } else if (study) {
        const StudyWindow::TStudyMenus menus = study->Menus();
        bar->addMenu(menus.file);
        bar->addMenu(menus.edit);
        bar->addMenu(menus.study);
    } else if (records) {
        bar->addMenu(records->Menus().file);
        bar->addMenu(records->Menus().edit);
    } else {
        bar->addMenu(m_fileMenu);
        bar->addMenu(m_editMenu);
    }
    // Each branch above adds its File menu first, and the connection below relies on that. The
    // same menu comes back at many merges; without the unique flag, Refresh would run once more
    // per opening after each of them.
    bar->addMenu(m_windowMenu);
    bar->addMenu(m_helpMenu);
    // A file saved or opened in any window may have filled Reopen since.
    connect(bar->actions().constFirst()->menu(), &QMenu::aboutToShow, m_reopenMenu, &TRecentFilesMenu::Refresh,
            Qt::UniqueConnection);
}

void TMainForm::FillWindowMenu()
{
    // A copy of the list, so that deleting entries does not disturb the loop. Deleting an action
    // also takes it out of the menu.
    const QList<QAction *> entries = m_windowMenu->actions();
    for (auto entry = entries.begin() + entries.indexOf(m_windowListSeparator) + 1; entry != entries.end(); ++entry)
        delete *entry;
    const QList<QMdiSubWindow *> children = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow *child = children[i];
        // The title is put in last, so a "%1" within it is not taken for a place to fill. Windows
        // are numbered from 1 in the order they were made.
        QAction *item = m_windowMenu->addAction(QString("&%1 %2").arg(i + 1).arg(child->windowTitle()));
        item->setCheckable(true);
        item->setChecked(child == m_mdiArea->currentSubWindow());
        connect(item, &QAction::triggered, this, [this, child] { m_mdiArea->setActiveSubWindow(child); });
    }
}

bool TMainForm::event(QEvent *event)
{
    // QMainWindow would pass the hint to a QStatusBar, so it is taken here and reported as
    // handled. An empty hint, sent when the pointer leaves an item, clears the line.
    if (event->type() == QEvent::StatusTip) {
        HintToStatusLine(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::HintToStatusLine(const QString &hint)
{
    m_statusLine->setText(hint);
}

} // namespace Main
