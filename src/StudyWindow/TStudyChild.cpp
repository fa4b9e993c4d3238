// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyChild.h"

#include "Chartfrm/ChartDialogs.h"
#include "Chartfrm/ShownResult.h"
#include "Chartfrm/ResultExport.h"
#include "Ecoform/files/FileError.h"
#include "Ecoform/files/SaveFileSafely.h"
#include "Ecoform/form/TEcoDocument.h"
#include "Ecoform/ui/Hint.h"
#include "Ecoform/ui/FileMenu.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Ecoform/ui/StandardDialogs.h"
#include "Ecoform/ui/TDialogs.h"
#include "ResultViews.h"
#include "StudyProgress.h"
#include "TStudyResults.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace StudyWindow {

namespace {

// Holds one study from its run or its file to saving, export and print. Start creates m_run, whose
// signals drive the progress panel until it finishes, is cancelled or fails; all three endings go
// through EndRun. A result, run or loaded, lands in m_study, from which the pages and the saved
// text are made. m_settings is what Run Again repeats, and m_modified tells closeEvent whether to
// ask. After a change of run, study or settings, UpdateCommands must be called, or the menus and
// buttons show the old state.
QString Duration(qint64 milliseconds)
{
    // Rounds to the nearest second: 1,499 ms count as 1 s and 1,500 ms as 2 s.
    const qint64 seconds = (milliseconds + 500) / 1000;
    if (seconds < 3600)
        return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
    // From an hour on the minutes are padded too: 3,725 s read "1:02:05", while 125 s read "2:05"
    // above.
    return QString("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10,
                                                                                                QChar(u'0'));
}

const Chartfrm::FileKind StudyFileKind{"Study (*.tsv)", "tsv"};

} // namespace

TStudyChild::TStudyChild(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &fileSystem,
                         const Ecoform::TSharedFileItems &fileItems, TStudyRunner runner, const QString &caption,
                         QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_fileSystem(fileSystem), m_runner(std::move(runner)), m_caption(caption)
{
    setObjectName("StudyChild");
    setWindowTitle(caption);
    // Comes first because the connections below, and those in BuildProgressPanel, need the menu's
    // actions to exist.
    BuildMenus(fileItems);
    m_results = new TStudyResults(this);
    connect(m_results, &TStudyResults::GuideRequested, this, &TStudyChild::GuideRequested);
    // The result pages, the button and the menu all trigger the same action, so disabling that one
    // action stops all of them.
    connect(m_results, &TStudyResults::RunAgainRequested, Item(TStudyCommand::RunAgainItem), &QAction::trigger);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName("StudyStatus");
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A study that was cancelled or failed shows nothing but its sentence:
    // what to do next stands beside it.
    m_runAgainButton = new QPushButton("Run Again", this);
    m_runAgainButton->setObjectName("RunAgainButton");
    connect(m_runAgainButton, &QPushButton::clicked, Item(TStudyCommand::RunAgainItem), &QAction::trigger);
    auto *status = new QHBoxLayout;
    status->addWidget(m_statusLabel, 1);
    status->addWidget(m_runAgainButton, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(BuildProgressPanel());
    layout->addLayout(status);
    layout->addWidget(m_results, 1);
    // Ticks twice a second, so that the elapsed time moves on even when the study reports no
    // progress for a while.
    m_clock.setInterval(500);
    connect(&m_clock, &QTimer::timeout, this, &TStudyChild::ShowTimes);
    // Comes last, as it touches the actions, the results and the Run Again button.
    UpdateCommands();
}

TStudyChild::~TStudyChild() = default;

void TStudyChild::BuildMenus(const Ecoform::TSharedFileItems &fileItems)
{
    using Entry = Ecoform::TMenuItem<TStudyCommand>;
    const Entry separator{};
    m_menus.file = Ecoform::BuildFileMenu(
        this, fileItems,
        {
            Entry{TStudyCommand::FileSaveItem, "&Save", "Save the study as a tab-separated table", QKeySequence::Save},
            Entry{TStudyCommand::FileSaveAsItem, "Save &As...", "Save the study under another name",
                 QKeySequence::SaveAs, Ecoform::SaveAsKey},
            separator,
            Entry{TStudyCommand::ExportItem, "&Export...", "Export the active chart as a picture or table as text"},
            Entry{TStudyCommand::Print1, "&Print ...", "Print the active chart or table", QKeySequence::Print},
        },
        m_items);
    m_menus.edit = Ecoform::BuildCopyMenu(this, TStudyCommand::CopyItem,
                                          "Copy the active chart as a picture or table as text", m_items);
    m_menus.study = Ecoform::BuildMenu(
        this, "Study1", "&Study", "",
        {
            Entry{TStudyCommand::RunAgainItem, "&Run Again", "Run the study again with the same settings"},
            Entry{TStudyCommand::CancelStudyItem, "&Cancel Study", "Stop the study; nothing of it is kept",
                 QKeySequence::UnknownKey, QKeySequence(Qt::Key_Escape)},
            separator,
            // Ctrl+Tab is the frame's, to the next window.
            Entry{TStudyCommand::NextPageItem, "&Next Page", "Show the next page of the results",
                 QKeySequence::UnknownKey, QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
            Entry{TStudyCommand::PreviousPageItem, "&Previous Page", "Show the previous page of the results",
                 QKeySequence::UnknownKey, QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        },
        m_items);

    // Connected once all three menus have been built into m_items. The handlers drop the bool that
    // Save and SaveAs return; closeEvent and Save are the callers that use it.
    Ecoform::ConnectCommands<TStudyCommand>(this, m_items, {
        {TStudyCommand::FileSaveItem, [this] { Save(); }},
        {TStudyCommand::FileSaveAsItem, [this] { SaveAs(); }},
        {TStudyCommand::ExportItem, [this] { Export(); }},
        {TStudyCommand::Print1, [this] { Print(); }},
        {TStudyCommand::CopyItem, [this] { Copy(); }},
        {TStudyCommand::RunAgainItem, [this] { RunAgain(); }},
        {TStudyCommand::CancelStudyItem, [this] { CancelStudy(); }},
        {TStudyCommand::NextPageItem, [this] { m_results->TurnPage(1); }},
        {TStudyCommand::PreviousPageItem, [this] { m_results->TurnPage(-1); }},
    });
}

QWidget *TStudyChild::BuildProgressPanel()
{
    m_progressPanel = new QWidget(this);
    m_progressPanel->setObjectName("ProgressPanel");
    m_progressBar = new QProgressBar(m_progressPanel);
    m_progressBar->setObjectName("StudyProgress");
    m_timeLabel = new QLabel(m_progressPanel);
    m_timeLabel->setObjectName("StudyTime");
    auto *cancel = new QPushButton("Cancel", m_progressPanel);
    cancel->setObjectName("CancelButton");
    connect(cancel, &QPushButton::clicked, Item(TStudyCommand::CancelStudyItem), &QAction::trigger);
    // The button copies the menu item's state from this signal, so UpdateCommands has to set only
    // the item.
    connect(Item(TStudyCommand::CancelStudyItem), &QAction::enabledChanged, cancel, &QPushButton::setEnabled);
    auto *layout = new QHBoxLayout(m_progressPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_progressBar, 1);
    layout->addWidget(m_timeLabel);
    layout->addWidget(cancel);
    m_progressPanel->hide();
    return m_progressPanel;
}

// Takes the settings by value because RunAgain passes *m_settings, the very member that is
// assigned here. m_study and its pages are left alone: they are replaced only in OnFinished, so a
// run that is cancelled or fails leaves the earlier results on show.
void TStudyChild::Start(TStudySettings studySettings)
{
    m_settings = std::move(studySettings);
    m_run = std::make_unique<TStudyRun>(m_runner, *m_settings);
    // All four signals are connected before m_run->Start() below, so that none can be missed.
    connect(m_run.get(), &TStudyRun::Progress, this, &TStudyChild::ShowProgress);
    connect(m_run.get(), &TStudyRun::Finished, this, &TStudyChild::OnFinished);
    connect(m_run.get(), &TStudyRun::Cancelled, this, [this] {
        EndRun("Cancelled after " + ProgressText(*m_settings, m_pointsDone, m_pointsTotal) +
               "; nothing of this run was kept. Run Again starts it anew.");
    });
    connect(m_run.get(), &TStudyRun::Failed, this,
            [this](const QString &message) { EndRun("The study did not run: " + message); });
    // Set back before the run starts, or a cancel before the first progress signal would report
    // the counts of the run before.
    m_pointsDone = m_pointsTotal = 0;
    const QString unit = ProgressUnit(KindOf(*m_settings));
    // Makes "Runs done" out of "runs".
    m_progressBar->setAccessibleName(unit.left(1).toUpper() + unit.mid(1) + " done");
    // A range of 0 to 0 turns the bar into a busy indicator until ShowProgress gives it the real
    // total.
    m_progressBar->setRange(0, 0);
    m_progressBar->setAccessibleDescription(QString());
    m_timeLabel->clear();
    m_statusLabel->setText("Running...");
    m_progressPanel->show();
    m_elapsed.start();
    m_clock.start();
    m_run->Start();
    UpdateCommands();
}

void TStudyChild::ShowProgress(qulonglong done, qulonglong total)
{
    m_pointsDone = done;
    m_pointsTotal = total;
    // A QProgressBar counts in int; a million points fit. The bar spans
    // every pass of a replicates study, to end once.
    m_progressBar->setRange(0, static_cast<int>(total));
    m_progressBar->setValue(static_cast<int>(done));
    const QString text = ProgressText(*m_settings, done, total);
    m_progressBar->setFormat(text);
    // The bar exposes only its value; a screen reader reads the count here.
    m_progressBar->setAccessibleDescription(text);
    // Updates the times along with the count instead of leaving them to the next tick of the
    // clock.
    ShowTimes();
}

void TStudyChild::ShowTimes()
{
    const qint64 spent = m_elapsed.elapsed();
    QString text = "Elapsed " + Duration(spent);
    // The rest is reckoned from the pace so far: 100 of 400 runs in 30 s leave 300 runs, so 90 s,
    // shown as "1:30". The test keeps out a division by zero before the first point and a negative
    // rest. The product is taken in double, where a long time multiplied by many points cannot
    // overflow an integer.
    if (m_pointsDone > 0 && m_pointsTotal >= m_pointsDone)
        text += ", remaining " +
                Duration(static_cast<qint64>(static_cast<double>(spent) * static_cast<double>(m_pointsTotal - m_pointsDone) /
                                             static_cast<double>(m_pointsDone)));
    m_timeLabel->setText(text);
}

// The order matters: ClearResults notes the page being read before the pages go, and TakeResult
// must come before EndRun, which destroys the run. The new study counts as modified until it is
// saved.
void TStudyChild::OnFinished()
{
    ClearResults();
    m_study = std::make_shared<const Studies::TStudyFile>(m_run->TakeResult());
    m_modified = true;
    ShowResults();
    EndRun(QString("Finished in %1 s.").arg(static_cast<double>(m_elapsed.elapsed()) / 1000, 0, 'f', 1));
}

// The common end of a finished, cancelled or failed run. The run is dropped before UpdateCommands,
// which asks whether one is still running, and StudyEnded goes out last, so that its receivers
// find the window settled.
void TStudyChild::EndRun(const QString &status)
{
    m_clock.stop();
    m_run.reset();
    m_progressPanel->hide();
    m_statusLabel->setText(status);
    UpdateCommands();
    emit StudyEnded();
}

// The settings are read first because loaded is moved from two lines on. With them set, Run Again
// works on a study that was never run in this window. NameAfterFile needs both m_study and
// m_fileName in place.
void TStudyChild::ShowLoaded(Studies::TStudyFile loaded, const QString &name)
{
    m_settings = SettingsOf(loaded);
    ClearResults();
    m_study = std::make_shared<const Studies::TStudyFile>(std::move(loaded));
    m_fileName = name;
    m_modified = false;
    NameAfterFile();
    ShowResults();
    m_statusLabel->setText("Read from " + QFileInfo(name).fileName() + "; Run Again repeats the study.");
    UpdateCommands();
}

void TStudyChild::NameAfterFile()
{
    // Like a document, a saved or opened study is known by its file.
    m_caption = QFileInfo(m_fileName).fileName() + " -- " + KindCaption(KindOf(*m_study));
    setWindowTitle(m_caption);
}

QString TStudyChild::OfferedName() const
{
    // A picture, a table or a print of the study is no study file: its name
    // keeps the study's but not the ".tsv".
    if (m_fileName.isEmpty())
        return m_caption;
    // Only the last suffix is dropped: "herd.v2.tsv" gives "herd.v2" before the kind's caption.
    return QFileInfo(m_fileName).completeBaseName() + " -- " + KindCaption(KindOf(*m_study));
}

void TStudyChild::ShowResults()
{
    ShowStudy(*m_results, m_study);
    // The page kept by ClearResults is shown again only if the new results have it, since another
    // study may have fewer pages.
    if (m_shownPage >= 0 && m_shownPage < m_results->count())
        m_results->setCurrentIndex(m_shownPage);
    emit ResultsShown();
}

void TStudyChild::ClearResults()
{
    // A run again keeps the page the user was reading.
    if (m_results->count() > 0)
        m_shownPage = m_results->currentIndex();
    while (m_results->count() > 0) {
        QWidget *old = m_results->widget(0);
        m_results->removeTab(0);
        // QTabWidget's removeTab takes a page out without deleting it, so each one is deleted
        // here; taking index 0 every time empties the widget whatever its count.
        delete old;
    }
}

// Works out every command's state afresh from the run, the study, the settings and the number of
// pages, so it can be called at any time after the constructor has built them. Turning pages stays
// possible during a run, when earlier results may still be on show; saving, export, print and copy
// wait for its end.
void TStudyChild::UpdateCommands()
{
    const bool running = Running();
    const bool shown = m_study != nullptr;
    Item(TStudyCommand::RunAgainItem)->setEnabled(!running && m_settings.has_value());
    // Shown only while there are no results at all; with results on show, the menu item offers the
    // same.
    m_runAgainButton->setVisible(!running && !shown && m_settings.has_value());
    Item(TStudyCommand::CancelStudyItem)->setEnabled(running);
    for (TStudyCommand command : {TStudyCommand::NextPageItem, TStudyCommand::PreviousPageItem})
        Item(command)->setEnabled(m_results->count() > 1);
    for (TStudyCommand command : {TStudyCommand::FileSaveItem, TStudyCommand::FileSaveAsItem,
                                  TStudyCommand::ExportItem, TStudyCommand::Print1, TStudyCommand::CopyItem})
        Item(command)->setEnabled(shown && !running);
}

void TStudyChild::RunAgain()
{
    if (m_settings && !Running())
        Start(*m_settings);
}

// Only asks the run to stop. The panel and the commands change when the run answers with Cancelled
// and EndRun follows.
void TStudyChild::CancelStudy()
{
    if (m_run)
        m_run->Cancel();
}

// Returns false after it has told the person why, so callers add no message of their own. Only a
// FileError is caught here; any other exception passes on. The folder is remembered once the file
// is written, not for a failed attempt.
bool TStudyChild::WriteFile(const QString &name, const QByteArray &bytes)
{
    try {
        Ecoform::SaveFileSafely(m_fileSystem, name.toStdString(),
                                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        Ecoform::RememberedSettings::RememberFolderOf(name);
        return true;
    } catch (const Ecoform::FileError &error) {
        ShowError(QString("%1 could not be written: %2").arg(name, QString::fromUtf8(error.what())));
        return false;
    }
}

// A study with a file stays in that file's folder, and one without starts from the folder last
// used.
QString TStudyChild::SaveFolder() const
{
    return m_fileName.isEmpty() ? Ecoform::RememberedSettings::LastFolder() : QFileInfo(m_fileName).absolutePath();
}

// True means that the study is in its file, which closeEvent relies on before it lets the window
// go. A study without a name goes on to SaveAs and takes that answer.
bool TStudyChild::Save()
{
    if (!m_study || Running())
        return false;
    if (m_fileName.isEmpty())
        return SaveAs();
    if (!WriteFile(m_fileName, QByteArray::fromStdString(StudyFileText(*m_study))))
        return false;
    m_modified = false;
    return true;
}

bool TStudyChild::SaveAs()
{
    if (!m_study || Running())
        return false;
    const auto choice =
        Chartfrm::AskSaveName(m_dialogs, this, "SaveAsDlg", "Save As ...", {StudyFileKind}, SaveFolder(),
                              m_fileName.isEmpty() ? m_caption : QFileInfo(m_fileName).completeBaseName());
    if (!choice || !WriteFile(choice->name, QByteArray::fromStdString(StudyFileText(*m_study))))
        return false;
    // The name changes only after the write has succeeded, so a failed or cancelled Save As leaves
    // the study tied to its former file and still marked as modified if it was.
    m_fileName = choice->name;
    m_modified = false;
    NameAfterFile();
    // Stored as an absolute path, so that the entry does not depend on the working directory.
    Ecoform::RememberedSettings::AddRecentFile(QFileInfo(m_fileName).absoluteFilePath());
    return true;
}

void TStudyChild::Export()
{
    // Without an active view nothing happens, here as in Print and Copy.
    if (const Chartfrm::ShownResult *shown = m_results->ActiveView())
        shown->Export({m_dialogs, this, SaveFolder(), OfferedName()});
}

void TStudyChild::Print()
{
    const Chartfrm::ShownResult *shown = m_results->ActiveView();
    if (!shown)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(OfferedName());
    // A cancelled print dialog ends the condition before anything is printed, so the error box
    // appears only when printing itself reports failure.
    if (Ecoform::AskPrint(m_dialogs, this, printer) && !shown->Print(printer))
        ShowError("The printer could not be started");
}

void TStudyChild::Copy()
{
    if (const Chartfrm::ShownResult *shown = m_results->ActiveView())
        shown->Copy();
}

void TStudyChild::ShowError(const QString &message)
{
    Ecoform::ShowErrorBox(m_dialogs, this, message);
}

void TStudyChild::closeEvent(QCloseEvent *event)
{
    if (Running()) {
        // Closing cancels; the run's threads are waited for as it goes.
        m_run.reset();
        event->accept();
        return;
    }
    if (!m_modified) {
        event->accept();
        return;
    }
    // A study may have taken minutes: Cancel, and Escape with it, keeps the
    // window; a save that fails or is cancelled keeps it too.
    QMessageBox box(QMessageBox::Warning, "Warning", Ecoform::SaveFileQuestion + windowTitle(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName("Question");
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = m_dialogs.Exec(box);
    // Yes lets the window close only if Save returns true. For a study without a file, Yes leads
    // on to the Save As dialog; cancelling that gives false, and the close is ignored.
    if (answer == QMessageBox::No || (answer == QMessageBox::Yes && Save()))
        event->accept();
    else
        event->ignore();
}

} // namespace StudyWindow
