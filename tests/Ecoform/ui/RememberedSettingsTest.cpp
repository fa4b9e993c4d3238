// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"

#include "Chartfrm/TChart.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Main/TRecentFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using Ecoform::TEcoChild;
namespace RememberedSettings = Ecoform::RememberedSettings;

namespace {

// Drives the main window through a TUiFixture and checks what the program remembers: recent files,
// the last folder, the place of the frame and the print setup. A fresh settings folder is in force
// before each test, so what a test finds there it has put there itself. Tests that span two starts
// build a second fixture, which can learn of the first only through what was remembered. Dialogs
// are answered by the callback in ui.dialogs.answer, and ui.dialogs.seen records them for
// checking, so both may need resetting between the steps of a test.
const QByteArray BaseValuesFile = "1\r\n30.000\r\n2.650\r\n1.330\r\n2.000\r\n1.440\r\n1.600\r\n0.600\r\n1.670\r\n"
                                  "0.670\r\n1.000\r\n0.020\r\n0\r\n0\r\n3\r\n";

// The file is flushed and closed when the local QFile goes out of scope, so a caller can have the
// program open the path right after this returns.
void WriteFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // QVERIFY returns from this helper only, which is why the helper is void. The test is marked
    // as failed, but its body goes on after the call.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Looks the menu up by object name anywhere below the frame. A missing menu ends the whole run
// through qFatal, so callers use the pointer without a null check.
Main::TRecentFilesMenu *ReopenMenu(const TUiFixture &ui)
{
    auto *menu = ui.frame->findChild<Main::TRecentFilesMenu *>("ReopenItemMenu");
    if (!menu)
        qFatal("no Reopen menu");
    return menu;
}

// The captions of the Reopen menu as it shows them when opened.
QStringList ReopenCaptions(const TUiFixture &ui)
{
    Main::TRecentFilesMenu *menu = ReopenMenu(ui);
    // The menu is never popped up here. Emitting the signal by hand stands in for that and lets
    // the items catch up with settings changed since the frame was built.
    emit menu->aboutToShow();
    QStringList captions;
    for (const QAction *item : menu->actions())
        captions << item->text();
    return captions;
}

// The number counts from 1, like the digit in the caption: 3 triggers the action at index 2. The
// item must exist, as the index is not checked here.
void ChooseReopenItem(const TUiFixture &ui, int number)
{
    Main::TRecentFilesMenu *menu = ReopenMenu(ui);
    emit menu->aboutToShow();
    menu->actions().at(number - 1)->trigger();
}

} // namespace

// QtTest pairs a slot ending in _data with the slot of the same name without it, and runs the
// latter once for each row.
class RememberedSettingsTest : public QObject {
    Q_OBJECT

    // Every test starts with nothing remembered, as on a new account.
    std::unique_ptr<QTemporaryDir> settingsFolder;
    // Holds the documents a test writes, apart from the settings. Replacing the pointer destroys
    // the former QTemporaryDir, which deletes its folder and contents.
    std::unique_ptr<QTemporaryDir> files;

private slots:
    // QtTest calls this before each test function and again before each data row, so rows do not
    // see one another's recent files.
    void init()
    {
        settingsFolder = std::make_unique<QTemporaryDir>();
        files = std::make_unique<QTemporaryDir>();
        // Must follow the creation of the folder and precede the first frame of a test, or that
        // frame would work with settings kept elsewhere.
        RememberedSettings::KeepSettingsIn(settingsFolder->path());
    }

    void namedFilesOpenAsFileOpenOpensThem_data()
    {
        // An empty type marks the row whose file is written directly. Otherwise type is the filter
        // to choose in Save As, which then makes the file called name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("groupSize");
        QTest::addColumn<bool>("hasResults");
        // 30.000 can only come from BaseValuesFile, as a new window shows 20.830. The value thus
        // proves that the file was read.
        QTest::newRow("base values") << "start.BAS" << "" << "30.000" << false;
        QTest::newRow("all values") << "run.ECO" << "All Values (*.ECO)" << "30.000" << true;
        // A results table holds no parameters, so the group size is the 20.830 of a new window
        // although the run that made the table used 30.000.
        QTest::newRow("results table") << "run.TAB" << "Tables (*.TAB)" << "20.830" << true;
    }

    void namedFilesOpenAsFileOpenOpensThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, groupSize);
        QFETCH(bool, hasResults);
        TUiFixture ui;
        WriteFile(files->filePath("start.BAS"), BaseValuesFile);
        TEcoChild *start = ui.frame->OpenNamedFile(files->filePath("start.BAS"));
        // Pressing the button runs the calculation and fills DataOutput, so that the files saved
        // below have results to bring back.
        QTest::keyClick(ControlOf<QWidget>(start, "BitBtn1"), Qt::Key_Space);
        if (!type.isEmpty()) {
            ui.dialogs.answer = ChooseFile(files->filePath(name), type);
            start->FileSaveAsItemClick();
            ui.dialogs.answer = nullptr;
            // Preparing the file used a dialog and put start.BAS on the recent list. Both traces
            // are removed, so that the checks at the end see the effect of the second opening
            // alone.
            ui.dialogs.seen.clear();
            RememberedSettings::ForgetRecentFile(files->filePath("start.BAS"));
        }

        // A name relative to the working folder, as a shell passes it.
        const QString workingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(files->path()));
        TEcoChild *opened = ui.frame->OpenNamedFile(name);
        // The working folder belongs to the whole process. It is put back before the first check
        // on the result, because a failing QVERIFY returns at once and would leave later tests in
        // a deleted folder.
        QDir::setCurrent(workingFolder);

        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), name);
        QCOMPARE(ControlOf<QLineEdit>(opened, "GroupSize")->text(), groupSize);
        QCOMPARE(ControlOf<QPlainTextEdit>(opened, "DataOutput")->toPlainText().isEmpty(), !hasResults);
        QVERIFY(ui.dialogs.seen.isEmpty());
        // The name was given relative to the working folder but is remembered as an absolute path.
        // In the base values row the same file has been opened twice and still stands only once.
        QCOMPARE(RememberedSettings::RecentFiles(), QStringList{files->filePath(name)});
    }

    void aNamedChartFileOpensItsChartBesideAnEmptyDocument()
    {
        TUiFixture ui;
        QTest::keyClick(ControlOf<QWidget>(ui.Document(), "BitBtn1"), Qt::Key_Space);
        ControlOf<QAction>(ui.Document(), "GeneCorrelations1")->trigger();
        auto *chart = qobject_cast<Chartfrm::TChart *>(ui.Children().last());
        QVERIFY(chart);
        const QString chartFile = files->filePath("corr.CHF");
        // Writes the file through the chart control itself, so no dialog has to be answered.
        chart->ChartControl1->SaveChartFile(chartFile);

        TEcoChild *opened = ui.frame->OpenNamedFile(chartFile);

        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QString("corr.CHF"));
        QVERIFY(ControlOf<QPlainTextEdit>(opened, "DataOutput")->toPlainText().isEmpty());
        // The four are the fixture's own document, the chart made from it, the document opened for
        // corr.CHF and the chart shown from that file.
        QCOMPARE(ui.Children().size(), 4);
        QVERIFY(qobject_cast<Chartfrm::TChart *>(ui.Children().last()));
        QCOMPARE(RememberedSettings::RecentFiles(), QStringList{chartFile});
    }

    // A chart of a document never saved has no folder of its own: its Save
    // starts where the last Open or Save was, and a chart file saved is one
    // File Open can show again, so Reopen offers it.
    void aChartOfAnUnsavedDocumentSavesFromTheLastFolderOntoReopen()
    {
        TUiFixture ui;
        // Only the folder part counts: earlier.ECO is never created, yet its folder is where the
        // Save dialog must start.
        RememberedSettings::RememberFolderOf(files->filePath("earlier.ECO"));
        QTest::keyClick(ControlOf<QWidget>(ui.Document(), "BitBtn1"), Qt::Key_Space);
        ControlOf<QAction>(ui.Document(), "GeneCorrelations1")->trigger();
        auto *chart = qobject_cast<Chartfrm::TChart *>(ui.Children().last());
        QVERIFY(chart);
        // A second folder, so that the check on LastFolder can tell the folder saved to from the
        // one the dialog started in.
        QTemporaryDir elsewhere;
        const QString chartFile = elsewhere.filePath("corr.CHF");
        QString startFolder;
        ui.dialogs.answer = [&](QDialog &dialog) {
            auto &fileDialog = static_cast<QFileDialog &>(dialog);
            // Read before selectFile, since selecting a file by its full path can move the dialog
            // to that file's folder.
            startFolder = fileDialog.directory().absolutePath();
            fileDialog.selectFile(chartFile);
            return int(QDialog::Accepted);
        };

        chart->ChartControl1->Actions().save->trigger();

        QCOMPARE(startFolder, files->path());
        QVERIFY(QFile::exists(chartFile));
        QCOMPARE(RememberedSettings::RecentFiles(), QStringList{chartFile});
        QCOMPARE(RememberedSettings::LastFolder(), elsewhere.path());
    }

    void aMissingNamedFileIsReportedAndOpensNoWindow()
    {
        TUiFixture ui;
        const QString missing = files->filePath("missing.ECO");

        QCOMPARE(ui.frame->OpenNamedFile(missing), nullptr);

        QCOMPARE(ui.dialogs.Texts(), QStringList{missing + ": File not found"});
        QCOMPARE(ui.dialogs.seen.constFirst().title, QString("Tessaline"));
        QCOMPARE(ui.Children().size(), 1);
        // A file that failed to open must not be remembered, or Reopen would offer a name that
        // leads nowhere.
        QVERIFY(RememberedSettings::RecentFiles().isEmpty());
    }

    // Named on the command line, a thousand missing files make one box, and
    // a FIFO (whose reading would wait for a writer) is refused unopened.
    void namedFilesThatCannotBeOpenedAreReportedTogether()
    {
        TUiFixture ui;
        const QString pipe = files->filePath("pipe.BAS");
        QVERIFY(::mkfifo(QFile::encodeName(pipe), 0600) == 0);
        const QString studyPipe = files->filePath("pipe.tsv");
        QVERIFY(::mkfifo(QFile::encodeName(studyPipe), 0600) == 0);
        QStringList names{pipe, studyPipe};
        for (int i = 0; i < 1000; ++i)
            names << files->filePath(QString("missing%1.ECO").arg(i));

        ui.frame->OpenNamedFiles(names);

        QCOMPARE(ui.dialogs.seen.size(), 1);
        const QStringList lines = ui.dialogs.Texts().constFirst().split(u'\n');
        // The failures are listed in the order of the names given, with the two FIFOs first.
        QCOMPARE(lines.mid(0, 3), (QStringList{pipe + ": Not a regular file", studyPipe + ": Not a regular file",
                                               files->filePath("missing0.ECO") + ": File not found"}));
        QVERIFY2(lines.size() < 20, qPrintable(QString::number(lines.size())));
        // Two FIFOs and 1000 missing files make 1002 failures. With 990 only counted, 12 are
        // spelled out, and this closing line brings the box to 13 lines, within the bound above.
        QCOMPARE(lines.constLast(), QString("and 990 more"));
        QCOMPARE(ui.Children().size(), 1);

        // From the Open dialog too.
        ui.dialogs.seen.clear();
        ui.dialogs.answer = ChooseFile(pipe);
        MenuItemOf(ui.Document(), "FileOpenItem")->trigger();
        // The Open dialog comes before the message box, so the refusal is the last text.
        QCOMPARE(ui.dialogs.Texts().constLast(), pipe + ": Not a regular file");
        QCOMPARE(ui.Children().size(), 1);
    }

    // Reopen shows absolute names only, each cut in the middle when long.
    void reopenShowsOnlyWhatItCanOpen()
    {
        const QString longName = "/data/" + QString(5000, u'x') + ".BAS";
        TUiFixture ui;
        // Stored behind the frame's back, after it was built. The empty and the relative entry are
        // to be passed over, leaving two of the four.
        QSettings().setValue("RecentFiles", QStringList{"", "relative.BAS", longName, "/data/short.BAS"});
        const QStringList captions = ReopenCaptions(ui);
        QCOMPARE(captions.size(), 2);
        // The full name has 5010 characters, which uncut would make a menu wider than a screen.
        QVERIFY2(captions[0].size() < 80, qPrintable(captions[0]));
        QVERIFY(captions[0].startsWith("&1 xxx") && captions[0].endsWith("xxx.BAS"));
        // U+2026 is the ellipsis that stands for the part cut out. The start and the extension
        // stay readable on either side of it.
        QVERIFY(captions[0].contains(QChar(0x2026)));
        // Numbers are given after the unusable entries are dropped: short.BAS is fourth in the
        // settings but second in the menu.
        QCOMPARE(captions[1], QString("&2 short.BAS"));
        // The cut is for display only. The list keeps the full name, which is needed to open the
        // file.
        QCOMPARE(RememberedSettings::RecentFiles(), (QStringList{longName, "/data/short.BAS"}));
    }

    // A settings file linked to a device (to keep a program from remembering)
    // or made a FIFO is left as it is: nothing read from it, nothing written.
    void aSettingsFileThatIsNoRegularFileIsLeftAlone()
    {
        Main::SetApplicationIdentity(); // which names the settings file
        const QString folder = settingsFolder->filePath("quillmere");
        // This has to be the very path the program uses within its settings folder, or the FIFO
        // would stand unnoticed and the test would prove nothing.
        const QString settingsFile = folder + "/quillmere.conf";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::mkfifo(QFile::encodeName(settingsFile), 0600) == 0);
        RememberedSettings::AddRecentFile("/data/one.BAS");
        // The running program still knows the name, although the FIFO can have kept nothing of it.
        QCOMPARE(RememberedSettings::RecentFiles(), QStringList{"/data/one.BAS"});
        // Writing settings by renaming a new file over the old one would leave a regular file
        // here, so the type is checked as well as the existence.
        QVERIFY(QFileInfo(settingsFile).exists() && !QFileInfo(settingsFile).isFile());

        // A null device of the test's own, in place of the system's, which a
        // failing test must not replace.
        QVERIFY(QFile::remove(settingsFile));
        const QByteArray device = QFile::encodeName(files->filePath("null"));
        // Making a device node commonly needs root. On an ordinary account the test ends here as
        // skipped, with the FIFO half already checked.
        if (::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("making a device needs the right to");
        QVERIFY(QFile::link(files->filePath("null"), settingsFile));
        // Naming the same folder again discards the list held in memory, which is why one.BAS is
        // no longer expected at the end.
        RememberedSettings::KeepSettingsIn(settingsFolder->path());
        RememberedSettings::AddRecentFile("/data/two.BAS");
        // Closing the frame is a further occasion to write settings, as its place is remembered
        // then. The temporary fixture lives until the end of this statement.
        TUiFixture{}.frame->close();
        struct stat info{};
        QVERIFY(::stat(device.constData(), &info) == 0 && S_ISCHR(info.st_mode));
        // Both ends are checked: the node must still be a device, and the settings name must still
        // be a link rather than a file put in its place.
        QVERIFY(QFileInfo(settingsFile).isSymLink());
        QCOMPARE(RememberedSettings::RecentFiles(), QStringList{"/data/two.BAS"});
    }

    void reopenListsTheLastEightFilesAcrossStarts()
    {
        {
            TUiFixture firstStart;
            // Nine files, a0 to a8, for a list of eight: opening a8 pushes out a0, the oldest.
            for (int i = 0; i <= 8; ++i) {
                WriteFile(files->filePath(QString("a%1.BAS").arg(i)), BaseValuesFile);
                firstStart.frame->OpenNamedFile(files->filePath(QString("a%1.BAS").arg(i)));
            }
            // Opened again, a file moves to the front instead of standing twice.
            firstStart.frame->OpenNamedFile(files->filePath("a5.BAS"));
        }

        TUiFixture secondStart;
        // After the loop the order is a8 down to a1. Opening a5 again takes it from fourth place
        // to the front, and the others keep their order.
        QCOMPARE(ReopenCaptions(secondStart), (QStringList{"&1 a5.BAS", "&2 a8.BAS", "&3 a7.BAS", "&4 a6.BAS",
                                                           "&5 a4.BAS", "&6 a3.BAS", "&7 a2.BAS", "&8 a1.BAS"}));
        ChooseReopenItem(secondStart, 3);
        QCOMPARE(secondStart.Children().size(), 2);
        QCOMPARE(secondStart.Document()->windowTitle(), QString("a7.BAS"));
        // Choosing from Reopen counts as opening: a7 moves from third place to first and a5
        // becomes second.
        QCOMPARE(ReopenCaptions(secondStart).mid(0, 2), (QStringList{"&1 a7.BAS", "&2 a5.BAS"}));
    }

    void aReopenedFileThatIsGoneIsReportedAndDropped()
    {
        TUiFixture ui;
        for (const char *name : {"kept.BAS", "gone.BAS"}) {
            WriteFile(files->filePath(name), BaseValuesFile);
            ui.frame->OpenNamedFile(files->filePath(name));
        }
        QVERIFY(QFile::remove(files->filePath("gone.BAS")));
        // Counted after both files are open, so that any window the failed reopening left behind
        // would show.
        const qsizetype windows = ui.Children().size();

        // gone.BAS was opened last and therefore stands first.
        ChooseReopenItem(ui, 1);

        QCOMPARE(ui.dialogs.Texts(), QStringList{files->filePath("gone.BAS") + ": File not found"});
        QCOMPARE(ui.Children().size(), windows);
        QCOMPARE(ReopenCaptions(ui), QStringList{"&1 kept.BAS"});
    }

    void reopenStandsAfterOpenInTheFramesAndEachDocumentsFileMenu()
    {
        TUiFixture ui;
        QAction *reopen = ReopenMenu(ui)->menuAction();
        // With nothing remembered there is nothing to offer, so the entry is greyed out.
        QVERIFY(!reopen->isEnabled());
        const auto itemAfterOpen = [](const QMenu *menu) {
            const QList<QAction *> items = menu->actions();
            // Stops one short of the end, so that i + 1 is a valid index. If FileOpenItem is last
            // or absent, the result is null and the comparison fails.
            for (qsizetype i = 0; i + 1 < items.size(); ++i)
                if (items[i]->objectName() == "FileOpenItem")
                    return items[i + 1];
            // The cast gives both return statements the type QAction *, which the deduced return
            // type of the lambda requires.
            return static_cast<QAction *>(nullptr);
        };
        QCOMPARE(itemAfterOpen(ui.Document()->Menus().file), reopen);
        QCOMPARE(itemAfterOpen(ui.frame->findChild<QMenu *>("File1Menu")), reopen);

        WriteFile(files->filePath("one.BAS"), BaseValuesFile);
        ui.frame->OpenNamedFile(files->filePath("one.BAS"));
        // The entry must be enabled by the time the File menu around it opens. Its own aboutToShow
        // would come too late, as a disabled submenu cannot be opened.
        emit ui.Document()->Menus().file->aboutToShow();
        QVERIFY(reopen->isEnabled());
        QCOMPARE(itemAfterOpen(ui.Document()->Menus().file), reopen);
    }

    void theFrameComesBackWhereItWas()
    {
        {
            TUiFixture firstStart;
            // Leaves any maximized state first, so that the geometry set next is that of a normal
            // window.
            firstStart.frame->showNormal();
            firstStart.frame->setGeometry(120, 90, 1000, 720);
            QVERIFY(firstStart.frame->close());
        }
        TUiFixture secondStart;
        // Hidden so that ShowAsRemembered does the showing, as at a real start.
        secondStart.frame->hide();
        secondStart.frame->ShowAsRemembered();
        QCOMPARE(secondStart.frame->geometry(), QRect(120, 90, 1000, 720));
        QVERIFY(!secondStart.frame->isMaximized());

        // Second half: the maximized state, too, is remembered on closing and must win over the
        // normal geometry stored before.
        secondStart.frame->showMaximized();
        QVERIFY(secondStart.frame->close());
        TUiFixture thirdStart;
        thirdStart.frame->hide();
        thirdStart.frame->ShowAsRemembered();
        QVERIFY(thirdStart.frame->isMaximized());
    }

    void theOpenDialogStartsInTheFolderLastChosen()
    {
        WriteFile(files->filePath("one.BAS"), BaseValuesFile);
        QStringList folders;
        {
            TUiFixture firstStart;
            firstStart.dialogs.answer = [&](QDialog &dialog) {
                auto &fileDialog = static_cast<QFileDialog &>(dialog);
                folders << fileDialog.directory().absolutePath();
                fileDialog.selectFile(files->filePath("one.BAS"));
                return int(QDialog::Accepted);
            };
            firstStart.frame->FileOpenItemClick();
        }
        TUiFixture secondStart;
        secondStart.dialogs.answer = [&](QDialog &dialog) {
            folders << static_cast<QFileDialog &>(dialog).directory().absolutePath();
            return int(QDialog::Rejected);
        };
        secondStart.frame->FileOpenItemClick();
        // Guards the index below: a dialog that never opened would leave fewer entries. The first
        // entry is not checked, as nothing was remembered when it was taken.
        QCOMPARE(folders.size(), 2);
        QCOMPARE(folders.at(1), files->path());
        QCOMPARE(RememberedSettings::LastFolder(), files->path());
    }

    void aSavedFileIsOnReopenAndItsFolderIsTheNextSaveAsFolder()
    {
        TUiFixture ui;
        QTest::keyClick(ControlOf<QWidget>(ui.Document(), "BitBtn1"), Qt::Key_Space);
        ui.dialogs.answer = ChooseFile(files->filePath("saved.ECO"), "All Values (*.ECO)");
        ui.Document()->FileSaveAsItemClick();
        QCOMPARE(RememberedSettings::RecentFiles(), QStringList{files->filePath("saved.ECO")});

        TEcoChild *other = ui.frame->FileNewItemClick();
        QTest::keyClick(ControlOf<QWidget>(other, "BitBtn1"), Qt::Key_Space);
        QString folder;
        ui.dialogs.answer = [&folder](QDialog &dialog) {
            folder = static_cast<QFileDialog &>(dialog).directory().absolutePath();
            return int(QDialog::Rejected);
        };
        // This document has never been saved and has no folder of its own, so the dialog falls
        // back on the folder of the other document's save.
        other->FileSaveAsItemClick();
        QCOMPARE(folder, files->path());
        // The second dialog was cancelled, so it adds nothing to the list.
        QCOMPARE(RememberedSettings::RecentFiles().size(), 1);
    }

    // Print Setup is one choice for the whole program, and for its next start.
    void printSetupHoldsForEveryWindowAndTheNextStart()
    {
        // A5 in landscape differs from the portrait a fresh printer has, so a window that missed
        // the choice shows it.
        const auto setLandscapeA5 = [](QDialog &dialog) {
            QPrinter *printer = static_cast<QPageSetupDialog &>(dialog).printer();
            printer->setPageSize(QPageSize(QPageSize::A5));
            printer->setPageOrientation(QPageLayout::Landscape);
            return int(QDialog::Accepted);
        };
        QList<QPageLayout> seen;
        const auto seePrinter = [&seen](QDialog &dialog) {
            if (auto *preview = qobject_cast<QPrintPreviewDialog *>(&dialog))
                seen << preview->printer()->pageLayout();
            else
                seen << static_cast<QPrintDialog &>(dialog).printer()->pageLayout();
            // Rejected, so that the layout is recorded but nothing is printed.
            return int(QDialog::Rejected);
        };
        {
            TUiFixture firstStart;
            TEcoChild *first = firstStart.Document();
            TEcoChild *second = firstStart.frame->FileNewItemClick();
            QTest::keyClick(ControlOf<QWidget>(second, "BitBtn1"), Qt::Key_Space);
            firstStart.dialogs.answer = setLandscapeA5;
            // The choice is made in the first window and looked at from the second, which shows
            // that it is not kept per document.
            first->PrintSetup1Click();
            firstStart.dialogs.answer = seePrinter;
            second->Print1Click();
            second->PrintPreview1Click();
            ControlOf<QAction>(second, "EffectiveSizes1")->trigger();
            auto *chart = qobject_cast<Chartfrm::TChart *>(firstStart.Children().last());
            QVERIFY(chart);
            chart->ChartControl1->Actions().print->trigger();
        }
        TUiFixture secondStart;
        QTest::keyClick(ControlOf<QWidget>(secondStart.Document(), "BitBtn1"), Qt::Key_Space);
        secondStart.dialogs.answer = seePrinter;
        secondStart.Document()->Print1Click();

        // Print, preview and chart print in the first start and Print in the second make four.
        // Without this count, a dialog that never opened would go unnoticed by the loop.
        QCOMPARE(seen.size(), 4);
        for (const QPageLayout &layout : seen) {
            QCOMPARE(layout.pageSize().id(), QPageSize::A5);
            QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        }
    }

    void aCancelledPrintSetupIsNotRemembered()
    {
        TUiFixture ui;
        ui.dialogs.answer = [](QDialog &dialog) {
            // The printer is changed before the dialog is rejected, so remembering must depend on
            // the dialog's answer and not on the state of the printer.
            static_cast<QPageSetupDialog &>(dialog).printer()->setPageOrientation(QPageLayout::Landscape);
            return int(QDialog::Rejected);
        };
        ui.Document()->PrintSetup1Click();
        QPrinter printer;
        // With nothing remembered, the fresh printer must keep its portrait default.
        RememberedSettings::RestorePrintSetup(printer);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }
};

QTEST_MAIN(RememberedSettingsTest)
#include "RememberedSettingsTest.moc"
