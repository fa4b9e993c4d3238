// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyChild.h"

#include "Chartfrm/ChartDialogs.h"
#include "Chartfrm/ChartPictures.h"
#include "Chartfrm/PictureSizeDialog.h"
#include "Ecoform/files/FileError.h"
#include "Ecoform/files/SaveFileSafely.h"
#include "Ecoform/ui/Hint.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Ecoform/ui/StandardDialogs.h"
#include "Ecoform/ui/TDialogs.h"
#include "Ecoform/ui/TPrinterTextOutput.h"
#include "ResultViews.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace StudyWindow {

namespace {

QString Duration(qint64 milliseconds)
{
    const qint64 seconds = (milliseconds + 500) / 1000;
    if (seconds < 3600)
        return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
    return QString("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10,
                                                                                                QChar(u'0'));
}

const Chartfrm::FileKind StudyFileKind{"Study (*.tsv)", "tsv"};

struct TPictureKind {
    Chartfrm::PictureFormat format;
    Chartfrm::FileKind file;
};
const TPictureKind PictureKinds[] = {
    {Chartfrm::PictureFormat::Png, {"PNG picture (*.png)", "png"}},
    {Chartfrm::PictureFormat::Svg, {"SVG drawing (*.svg)", "svg"}},
    {Chartfrm::PictureFormat::Pdf, {"PDF document (*.pdf)", "pdf"}},
};

struct TTableKind {
    QChar separator;
    Chartfrm::FileKind file;
};
const TTableKind TableKinds[] = {
    {u'\t', {"Tab-separated values (*.tsv)", "tsv"}},
    {u',', {"Comma-separated values (*.csv)", "csv"}},
};

template <typename Kinds>
QList<Chartfrm::FileKind> FilesOf(const Kinds &kinds)
{
    QList<Chartfrm::FileKind> files;
    for (const auto &kind : kinds)
        files << kind.file;
    return files;
}

Chartfrm::PictureSize ViewPictureSize(const QChartView &view)
{
    return Chartfrm::WindowPictureSize(view.viewport()->size(), view.devicePixelRatioF());
}

} // namespace

TStudyChild::TStudyChild(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &fileSystem, TStudyRunner runner,
                         const QString &caption, QWidget *parent)
    : QWidget(parent), dialogs(dialogs), fileSystem(fileSystem), runner(std::move(runner)), caption(caption)
{
    setObjectName("StudyChild");
    setWindowTitle(caption);
    BuildMenus();
    results = new TStudyResults(this);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName("StudyStatus");
    statusLabel->setWordWrap(true);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(BuildProgressPanel());
    layout->addWidget(statusLabel);
    layout->addWidget(results, 1);
    clock.setInterval(500);
    connect(&clock, &QTimer::timeout, this, &TStudyChild::ShowTimes);
    UpdateCommands();
}

TStudyChild::~TStudyChild() = default;

void TStudyChild::BuildMenus()
{
    const auto action = [this](const char *name, const char *text, const char *hint,
                               QKeySequence shortcut = {}) {
        auto *item = new QAction(text, this);
        item->setObjectName(name);
        item->setShortcut(shortcut);
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        Ecoform::SetHint(item, hint);
        addAction(item);
        return item;
    };
    newAction = action("FileNewItem", "&New", "Create a new file", QKeySequence::New);
    openAction = action("FileOpenItem", "&Open", "Open an existing file", QKeySequence::Open);
    closeAction = action("FileCloseItem", "&Close", "Close current file", QKeySequence::Close);
    saveAction = action("FileSaveItem", "&Save", "Save the study as a tab-separated table", QKeySequence::Save);
    saveAsAction = action("FileSaveAsItem", "Save &As...", "Save the study under another name", QKeySequence::SaveAs);
    exportAction = action("ExportItem", "&Export...", "Export the active chart as a picture or table as text");
    printAction = action("Print1", "&Print ...", "Print the active chart or table", QKeySequence::Print);
    exitAction = action("FileExitItem", "E&xit", "Exit the application", QKeySequence::Quit);
    copyAction = action("CopyItem", "&Copy", "Copy the active chart as a picture or table as text",
                        QKeySequence::Copy);
    runAgainAction = action("RunAgainItem", "&Run Again", "Run the study again with the same settings");
    cancelAction = action("CancelStudyItem", "&Cancel Study", "Stop the study; nothing of it is kept",
                          QKeySequence(Qt::Key_Escape));

    menus.file = new QMenu("&File", this);
    menus.file->setObjectName("File1Menu");
    menus.file->menuAction()->setObjectName("File1");
    menus.file->addActions({newAction, openAction, closeAction, saveAction, saveAsAction});
    menus.file->addSeparator();
    menus.file->addActions({exportAction, printAction});
    menus.file->addSeparator();
    menus.file->addAction(exitAction);
    menus.edit = new QMenu("&Edit", this);
    menus.edit->setObjectName("Edit1Menu");
    menus.edit->menuAction()->setObjectName("Edit1");
    menus.edit->addAction(copyAction);
    menus.study = new QMenu("&Study", this);
    menus.study->setObjectName("StudyMenu");
    menus.study->menuAction()->setObjectName("Study1");
    menus.study->addActions({runAgainAction, cancelAction});

    connect(newAction, &QAction::triggered, this, &TStudyChild::FileNewRequested);
    connect(openAction, &QAction::triggered, this, &TStudyChild::FileOpenRequested);
    connect(closeAction, &QAction::triggered, this, &TStudyChild::FileCloseRequested);
    connect(exitAction, &QAction::triggered, this, &TStudyChild::FileExitRequested);
    connect(saveAction, &QAction::triggered, this, &TStudyChild::Save);
    connect(saveAsAction, &QAction::triggered, this, &TStudyChild::SaveAs);
    connect(exportAction, &QAction::triggered, this, &TStudyChild::Export);
    connect(printAction, &QAction::triggered, this, &TStudyChild::Print);
    connect(copyAction, &QAction::triggered, this, &TStudyChild::Copy);
    connect(runAgainAction, &QAction::triggered, this, &TStudyChild::RunAgain);
    connect(cancelAction, &QAction::triggered, this, &TStudyChild::CancelStudy);
}

QWidget *TStudyChild::BuildProgressPanel()
{
    progressPanel = new QWidget(this);
    progressPanel->setObjectName("ProgressPanel");
    progressBar = new QProgressBar(progressPanel);
    progressBar->setObjectName("StudyProgress");
    timeLabel = new QLabel(progressPanel);
    timeLabel->setObjectName("StudyTime");
    auto *cancel = new QPushButton("Cancel", progressPanel);
    cancel->setObjectName("CancelButton");
    connect(cancel, &QPushButton::clicked, cancelAction, &QAction::trigger);
    connect(cancelAction, &QAction::enabledChanged, cancel, &QPushButton::setEnabled);
    auto *layout = new QHBoxLayout(progressPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(progressBar, 1);
    layout->addWidget(timeLabel);
    layout->addWidget(cancel);
    progressPanel->hide();
    return progressPanel;
}

void TStudyChild::Start(TStudySettings studySettings)
{
    settings = std::move(studySettings);
    run = std::make_unique<TStudyRun>(runner, *settings);
    connect(run.get(), &TStudyRun::Progress, this, &TStudyChild::ShowProgress);
    connect(run.get(), &TStudyRun::Finished, this, &TStudyChild::OnFinished);
    connect(run.get(), &TStudyRun::Cancelled, this, [this] {
        EndRun(QString("Cancelled after %1 of %2 %3; nothing of this run was kept. Run Again in the Study menu "
                       "starts it anew.")
                   .arg(QLocale().toString(pointsDone), QLocale().toString(pointsTotal),
                        ProgressUnit(KindOf(*settings))));
    });
    connect(run.get(), &TStudyRun::Failed, this,
            [this](const QString &message) { EndRun("The study did not run: " + message); });
    pointsDone = pointsTotal = 0;
    const QString unit = ProgressUnit(KindOf(*settings));
    progressBar->setAccessibleName(unit.left(1).toUpper() + unit.mid(1) + " done");
    progressBar->setFormat("%v of %m " + unit);
    progressBar->setRange(0, 0);
    timeLabel->clear();
    statusLabel->setText("Running...");
    progressPanel->show();
    elapsed.start();
    clock.start();
    run->Start();
    UpdateCommands();
}

void TStudyChild::ShowProgress(qulonglong done, qulonglong total)
{
    pointsDone = done;
    pointsTotal = total;
    // A QProgressBar counts in int; a million points fit.
    progressBar->setRange(0, static_cast<int>(total));
    progressBar->setValue(static_cast<int>(done));
    ShowTimes();
}

void TStudyChild::ShowTimes()
{
    const qint64 spent = elapsed.elapsed();
    QString text = "Elapsed " + Duration(spent);
    if (pointsDone > 0 && pointsTotal >= pointsDone)
        text += ", remaining " +
                Duration(static_cast<qint64>(static_cast<double>(spent) * static_cast<double>(pointsTotal - pointsDone) /
                                             static_cast<double>(pointsDone)));
    timeLabel->setText(text);
}

void TStudyChild::OnFinished()
{
    // The tables read the study they show: they go before it does.
    ClearResults();
    study = run->TakeResult();
    modified = true;
    ShowResults();
    EndRun(QString("Finished in %1 s.").arg(static_cast<double>(elapsed.elapsed()) / 1000, 0, 'f', 1));
}

void TStudyChild::EndRun(const QString &status)
{
    clock.stop();
    run.reset();
    progressPanel->hide();
    statusLabel->setText(status);
    UpdateCommands();
    emit StudyEnded();
}

void TStudyChild::ShowLoaded(Studies::TStudyFile loaded, const QString &name)
{
    settings = SettingsOf(loaded);
    ClearResults();
    study = std::move(loaded);
    fileName = name;
    modified = false;
    NameAfterFile();
    ShowResults();
    statusLabel->setText("Read from " + QFileInfo(name).fileName() + "; Run Again repeats the study.");
    UpdateCommands();
}

void TStudyChild::NameAfterFile()
{
    // Like a document, a saved or opened study is known by its file.
    caption = QFileInfo(fileName).fileName() + " -- " + KindCaption(KindOf(*study));
    setWindowTitle(caption);
}

void TStudyChild::ShowResults()
{
    ShowStudy(*results, *study);
    if (shownPage >= 0 && shownPage < results->count())
        results->setCurrentIndex(shownPage);
}

void TStudyChild::ClearResults()
{
    // A run again keeps the page the user was reading.
    if (results->count() > 0)
        shownPage = results->currentIndex();
    while (results->count() > 0) {
        QWidget *old = results->widget(0);
        results->removeTab(0);
        delete old;
    }
}

void TStudyChild::UpdateCommands()
{
    const bool running = Running();
    const bool shown = study.has_value();
    runAgainAction->setEnabled(!running && settings.has_value());
    cancelAction->setEnabled(running);
    for (QAction *item : {saveAction, saveAsAction, exportAction, printAction, copyAction})
        item->setEnabled(shown && !running);
}

void TStudyChild::RunAgain()
{
    if (settings && !Running())
        Start(*settings);
}

void TStudyChild::CancelStudy()
{
    if (run)
        run->Cancel();
}

bool TStudyChild::WriteFile(const QString &name, const QByteArray &bytes)
{
    try {
        Ecoform::SaveFileSafely(fileSystem, name.toStdString(),
                                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        Ecoform::RememberedSettings::RememberFolderOf(name);
        return true;
    } catch (const Ecoform::FileError &error) {
        ShowError(QString("%1 could not be written: %2").arg(name, QString::fromUtf8(error.what())));
        return false;
    }
}

QString TStudyChild::SaveFolder() const
{
    return fileName.isEmpty() ? Ecoform::RememberedSettings::LastFolder() : QFileInfo(fileName).absolutePath();
}

bool TStudyChild::Save()
{
    if (!study || Running())
        return false;
    if (fileName.isEmpty())
        return SaveAs();
    if (!WriteFile(fileName, QByteArray::fromStdString(StudyFileText(*study))))
        return false;
    modified = false;
    return true;
}

bool TStudyChild::SaveAs()
{
    if (!study || Running())
        return false;
    const auto choice =
        Chartfrm::AskSaveName(dialogs, this, "SaveAsDlg", "Save As ...", {StudyFileKind}, SaveFolder(),
                              fileName.isEmpty() ? caption : QFileInfo(fileName).completeBaseName());
    if (!choice || !WriteFile(choice->name, QByteArray::fromStdString(StudyFileText(*study))))
        return false;
    fileName = choice->name;
    modified = false;
    NameAfterFile();
    Ecoform::RememberedSettings::AddRecentFile(QFileInfo(fileName).absoluteFilePath());
    return true;
}

void TStudyChild::Export()
{
    QWidget *view = results->ActiveView();
    if (auto *chart = qobject_cast<QChartView *>(view)) {
        const QString title = caption + " " + chart->chart()->title();
        const auto choice = Chartfrm::AskSaveName(dialogs, this, "ExportPictureDlg", "Export chart",
                                                  FilesOf(PictureKinds), SaveFolder(), title);
        if (!choice)
            return;
        Chartfrm::PictureSizeDialog sizeDialog(ViewPictureSize(*chart), this);
        if (dialogs.Exec(sizeDialog) != QDialog::Accepted)
            return;
        WriteFile(choice->name, Chartfrm::ChartPicture(*chart->chart(), PictureKinds[choice->kind].format, title,
                                                       sizeDialog.Size()));
    } else if (auto *table = qobject_cast<TStudyTable *>(view)) {
        const auto choice = Chartfrm::AskSaveName(dialogs, this, "ExportDataDlg", "Export table", FilesOf(TableKinds),
                                                  SaveFolder(), caption + " " + table->accessibleName());
        if (choice)
            WriteFile(choice->name, table->Text(TableKinds[choice->kind].separator).toUtf8());
    }
}

void TStudyChild::Print()
{
    QWidget *view = results->ActiveView();
    if (!view)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(caption);
    if (!Ecoform::AskPrint(dialogs, this, printer))
        return;
    if (auto *chart = qobject_cast<QChartView *>(view)) {
        printer.setColorMode(QPrinter::Color);
        Chartfrm::PrintChart(*chart->chart(), chart->viewport()->size(), printer);
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowError("The printer could not be started");
        return;
    }
    Ecoform::TPrinterTextOutput output(painter, printer, font());
    for (const QString &line : static_cast<TStudyTable *>(view)->Text(u'\t').split(u'\n'))
        output.WriteLine(line);
    painter.end();
}

void TStudyChild::Copy()
{
    QWidget *view = results->ActiveView();
    if (auto *chart = qobject_cast<QChartView *>(view))
        QApplication::clipboard()->setImage(Chartfrm::ChartImage(*chart->chart(), ViewPictureSize(*chart)));
    else if (auto *table = qobject_cast<TStudyTable *>(view))
        table->CopySelection();
}

void TStudyChild::ShowError(const QString &message)
{
    Ecoform::ShowErrorBox(dialogs, this, message);
}

void TStudyChild::closeEvent(QCloseEvent *event)
{
    if (Running()) {
        // Closing cancels; the run's threads are waited for as it goes.
        run.reset();
        event->accept();
        return;
    }
    if (!modified) {
        event->accept();
        return;
    }
    // A study may have taken minutes: Cancel, and Escape with it, keeps the
    // window; a save that fails or is cancelled keeps it too.
    QMessageBox box(QMessageBox::Warning, "Warning", "Save the study " + windowTitle(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName("Question");
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = dialogs.Exec(box);
    if (answer == QMessageBox::No || (answer == QMessageBox::Yes && Save()))
        event->accept();
    else
        event->ignore();
}

} // namespace StudyWindow
