// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import Field Records...: the dialog, the table of estimates beside
// what quillmere-records prints, and the new document made of them.
#include "UiFixture.h"

#include "RecordsWindow/TRecordsChild.h"
#include "StudyWindow/TStudyChild.h"
#include "StudyWindow/TStudyMenu.h"
#include "StudyWindow/TStudyTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QClipboard>
#include <QListWidget>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

using RecordsWindow::TRecordsChild;

namespace {

// Adjacent literals are joined at compile time, so QUILLMERE_SOURCE_DIR must be a string literal.
// Both paths end in a slash, and file names are appended directly.
const QString Example = QUILLMERE_SOURCE_DIR "/examples/records/";
const QString Data = QUILLMERE_SOURCE_DIR "/tests/Records/data/";

struct TImportAnswer {
    QString breeders;
    QString offspring;
    // Matched by exact name; seasons not listed here are left as the dialog has them.
    QStringList uncheckedSeasons = {};
    // The tests that compare with the command line pass the same number as --bootstrap.
    int resamples = 200;
};

// Fills the import dialog as a person would and presses OK; every other
// dialog is answered with its default.
std::function<int(QDialog &)> Importing(const TImportAnswer &answer)
{
    // Captured by copy: the function is stored and called later, when the answer it was made from
    // may be gone.
    return [answer](QDialog &dialog) {
        if (dialog.objectName() != "RecordsImportDlg")
            return int(QMessageBox::Ok);
        // Shown, so that leaving an edit is leaving it.
        dialog.show();
        // QVERIFY returns without a value and cannot stand in a function that returns int, so a
        // failure here ends the program.
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("the import dialog did not become active");
        // The dialog may open with the files of the last import; typed text would be added to
        // theirs. An empty answer thus leaves its edit empty.
        for (const char *edit : {"BreedersFile", "OffspringFile"})
            ControlOf<QLineEdit>(&dialog, edit)->clear();
        TypeInto(&dialog, "BreedersFile", answer.breeders);
        TypeInto(&dialog, "OffspringFile", answer.offspring);
        // Events still waiting are handled before the list is searched: findItems gives an empty
        // list for a season not there yet, and nothing would be unchecked without any failure.
        QCoreApplication::processEvents();
        auto *seasons = ControlOf<QListWidget>(&dialog, "SeasonsList");
        for (const QString &season : answer.uncheckedSeasons)
            for (QListWidgetItem *item : seasons->findItems(season, Qt::MatchExactly))
                item->setCheckState(Qt::Unchecked);
        ControlOf<QSpinBox>(&dialog, "ResamplesEdit")->setValue(answer.resamples);
        // A fixed seed, the one the command lines below pass as --seed 3; without it the standard
        // errors could not be compared.
        TypeInto(&dialog, "SeedEdit", "3");
        // A click on the button, not a call of accept(), so that what the dialog checks on OK
        // takes part in the test.
        ControlOf<QDialogButtonBox>(&dialog, "RecordsButtons")->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    };
}

// The rows of a table, without its header: the window heads its columns
// with captions for people, the file with names for programs.
QStringList BodyOf(const QString &table)
{
    // Empty lines go first, so the line cut off is the first one with text. A table with a header
    // alone gives an empty list.
    return table.split(u'\n', Qt::SkipEmptyParts).mid(1);
}

// A table's rows without its # lines.
QStringList TableRows(const QString &text)
{
    // The header stays as the first row, so sizes taken from this list count it, and callers use
    // mid(1) to compare with BodyOf.
    QStringList rows;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#'))
            rows << line;
    return rows;
}

// What a command-line program prints, without its # lines.
QStringList ProgramRows(const char *program, const QStringList &arguments)
{
    QProcess run;
    run.start(program, arguments);
    // waitForFinished is false both when the program did not start and when it took over a minute;
    // either way, as with an exit code other than 0, there is nothing to compare and the run ends.
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        qFatal("%s failed: %s", program, run.readAllStandardError().constData());
    return TableRows(QString::fromUtf8(run.readAllStandardOutput()));
}

// What quillmere-records prints for the same import, without its # lines.
QStringList CommandLineRows(const QStringList &arguments) { return ProgramRows(QUILLMERE_RECORDS, arguments); }

QStringList FileRows(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("'%s' was not written", qPrintable(name));
    return TableRows(QString::fromUtf8(file.readAll()));
}

} // namespace

// Runs the window through its menus and dialogs. Qt Test calls each private slot as a test, with
// init and cleanup around it. A test sets the answer its dialogs will get, triggers a menu item or
// clicks a button, and then looks at the windows opened; most get there through Import.
class RecordsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TUiFixture> m_ui;

    // The records window once its import has ended, or null when the import
    // was refused (its window closed) or the dialog cancelled.
    TRecordsChild *Import(const TImportAnswer &answer)
    {
        // Set before the trigger, because the dialog is answered while trigger() runs.
        m_ui->dialogs.answer = Importing(answer);
        // An equal count afterwards means no import window is left open.
        const int windows = m_ui->Children().size();
        MenuItemOf(m_ui->frame.get(), "FileImportRecordsItem")->trigger();
        if (m_ui->Children().size() == windows)
            return nullptr;
        // A QPointer turns null when its widget is deleted, so the wait ends both when the table
        // appears and when a refused import closes the window. A plain pointer would be left
        // dangling in the second case.
        QPointer<TRecordsChild> records = qobject_cast<TRecordsChild *>(m_ui->Children().constLast()->widget());
        if (!QTest::qWaitFor([&] { return !records || records->Table(); }, 20000))
            qFatal("the import did not end");
        TUiFixture::Settle();
        return records;
    }

private slots:
    // A new fixture for each test, so no window or dialog answer is carried over from the one
    // before.
    void init() { m_ui = std::make_unique<TUiFixture>(); }
    void cleanup() { m_ui.reset(); }

    void TheTableShowsWhatTheCommandLinePrints()
    {
        TRecordsChild *records = Import({Example + "breeders.csv", Example + "offspring.csv"});
        QVERIFY(records);
        // The same files, resamples and seed as the dialog was given, so that the rows must agree
        // to the last digit.
        const QStringList expected = CommandLineRows({"estimate", Example + "breeders.csv", Example + "offspring.csv",
                                                      "--bootstrap", "200", "--seed", "3"});
        QCOMPARE(BodyOf(records->Table()->Text(u'\t')), expected.mid(1));
        // Three seasons and all, for each of the eleven parameters.
        QCOMPARE(expected.size(), 1 + 11 * 4);
        // Checked on the printed header, since the comparison above leaves both headers out.
        QCOMPARE(expected.constFirst(), QString("parameter\tseason\testimate\tse\tn_obs\ttyped\tnote"));
        QVERIFY(ControlOf<QLabel>(records, "RecordsFormState")->text().contains("phi(m) = 0.892"));
        // The frame shows the window's own menus, with the shared File items.
        QCOMPARE(m_ui->frame->menuBar()->actions().constFirst()->menu(), records->Menus().file);
        QVERIFY(records->Menus().file->actions().contains(MenuItemOf(records, "FileImportRecordsItem")));
    }

    void SeasonsLeftUncheckedAreNotUsed()
    {
        TRecordsChild *records =
            Import({Example + "breeders.csv", Example + "offspring.csv", {"2022"}, 0});
        QVERIFY(records);
        QCOMPARE(records->Import()->seasons, (std::vector<std::string>{"2021", "2023"}));
        // The dialog names the season to leave out and the command line the two to keep; both must
        // come to the same rows.
        QCOMPARE(BodyOf(records->Table()->Text(u'\t')),
                 CommandLineRows({"estimate", Example + "breeders.csv", Example + "offspring.csv", "--season", "2021",
                                  "--season", "2023", "--bootstrap", "0", "--seed", "3"})
                     .mid(1));
    }

    void NewDocumentHoldsTheEstimatesOverAllSeasons()
    {
        TRecordsChild *records = Import({Example + "breeders.csv", Example + "offspring.csv"});
        QVERIFY(records);
        const int windows = m_ui->Children().size();
        ControlOf<QPushButton>(records, "NewDocumentBtn")->click();
        QCOMPARE(m_ui->Children().size(), windows + 1);
        Ecoform::TEcoChild *document = m_ui->Document();
        QVERIFY(document);
        // In the form's three decimals and in the order of edits below: the two lists are paired
        // by index, so a value moved in one must move in the other.
        const QStringList typed = {"20.000", "2.717", "1.367", "2.111", "1.692", "1.598",
                                   "0.515", "2.468", "0.397", "0.913", "0.107"};
        const char *edits[] = {"GroupSize", "Females", "Males", "ProgenyNumber", "ProgenyVariance", "MaleProgeny",
                               "MaleProgenyVariance", "FemaleMates", "FemaleMatesVariance", "MaleDispersal",
                               "FemaleDispersal"};
        for (int i = 0; i < typed.size(); ++i)
            QCOMPARE(ControlOf<QLineEdit>(document, edits[i])->text(), typed[i]);
        QCOMPARE(ControlOf<QLabel>(document, "phimPanel")->text().trimmed(), QString("phi(m) = 0.892"));
        QVERIFY(ControlOf<QPushButton>(document, "BitBtn1")->isEnabled());
    }

    // The document made of the estimates offers the import's own resamples
    // to its uncertainty studies, which draw exactly the sets the file of
    // resamples quillmere-records writes would give quillmere-study.
    void UncertaintyOfTheNewDocumentDrawsTheImportsResamples()
    {
        TRecordsChild *records = Import({Example + "breeders.csv", Example + "offspring.csv"});
        QVERIFY(records);
        ControlOf<QPushButton>(records, "NewDocumentBtn")->click();
        Ecoform::TEcoChild *document = m_ui->Document();
        QVERIFY(document);
        // Noted inside the answer and checked after it, as a failed check cannot leave a function
        // that returns int.
        bool offered = false, fileClosed = false;
        m_ui->dialogs.answer = [&](QDialog &dialog) {
            if (dialog.objectName() != "UncertaintyDialog")
                return int(QMessageBox::Ok);
            // A missing check box gives null and leaves offered false, so the test fails instead
            // of crashing. The 200 is the default number of resamples in TImportAnswer.
            auto *imported = dialog.findChild<QCheckBox *>("ImportedResamplesCheck");
            offered = imported && imported->isChecked() && imported->text().contains("(200)");
            // In this dialog ResamplesEdit is a line edit; the import dialog's control of that
            // name is a spin box.
            fileClosed = !ControlOf<QLineEdit>(&dialog, "ResamplesEdit")->isEnabled();
            ControlOf<QLineEdit>(&dialog, "DrawsEdit")->setText("60");
            ControlOf<QLineEdit>(&dialog, "SeedEdit")->setText("5");
            dialog.accept();
            return dialog.result();
        };
        const int windows = m_ui->Children().size();
        document->findChild<StudyWindow::TStudyMenu *>()->UncertaintyItem()->trigger();
        QVERIFY(offered);
        QVERIFY(fileClosed);
        QCOMPARE(m_ui->Children().size(), windows + 1);
        auto *study = qobject_cast<StudyWindow::TStudyChild *>(m_ui->Children().constLast()->widget());
        QVERIFY(study);
        // The spy is connected before Running() is asked. A study that has ended already is not
        // waited for, since its signal would not come again and wait would run out its minute.
        QSignalSpy ended(study, &StudyWindow::TStudyChild::StudyEnded);
        QVERIFY(!study->Running() || ended.wait(60000));
        QVERIFY(study->Study());

        QTemporaryDir folder;
        const QString resamples = folder.filePath("resamples.tsv"), base = folder.filePath("field.BAS");
        // Run for the two files it writes, the base values and the resamples; its printed rows are
        // dropped. It must come before the study program, which reads both.
        CommandLineRows({"estimate", Example + "breeders.csv", Example + "offspring.csv", "--bootstrap", "200",
                         "--seed", "3", "--save", base, "--resamples", resamples});
        const QString draws = folder.filePath("draws.tsv"), summaries = folder.filePath("summaries.tsv");
        // 60 draws from seed 5, as typed into the uncertainty dialog above.
        ProgramRows(QUILLMERE_STUDY, {"uncertainty", base, "--records-resamples", resamples, "--draws", "60", "--seed",
                                      "5", "--out", draws, "--summary-out", summaries});
        const auto shown = [study](const char *table) {
            return BodyOf(study->findChild<StudyWindow::TStudyTable *>(table)->Text(u'\t'));
        };
        const QStringList drawRows = FileRows(draws);
        // The header and 60 draws; this keeps two empty tables from passing as equal below.
        QCOMPARE(drawRows.size(), 61);
        QCOMPARE(shown("DrawTable"), drawRows.mid(1));
        QCOMPARE(shown("UncertaintySummaryTable"), FileRows(summaries).mid(1));
    }

    void TheKeyboardReachesTheTableAndNewDocument()
    {
        TRecordsChild *records = Import({Example + "breeders.csv", Example + "offspring.csv", {}, 0});
        QVERIFY(records);
        // The frame is active again once the dialog has gone, as a window manager makes it.
        m_ui->frame->activateWindow();
        // Without an active window focusWidget() is null, and the key below would have nowhere to
        // go.
        QVERIFY(QTest::qWaitForWindowActive(m_ui->frame.get()));
        // The table has the focus with no click on it, so the key that follows starts from where a
        // keyboard user would be.
        QCOMPARE(QApplication::focusWidget(), records->Table());
        const int windows = m_ui->Children().size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        // A button's key clicks it as the mouse does, a moment later.
        QTRY_COMPARE(m_ui->Children().size(), windows + 1);
    }

    void ClosingTheWindowStopsTheImport()
    {
        // A million resamples take minutes; the window does not wait for them.
        m_ui->dialogs.answer = Importing({Example + "breeders.csv", Example + "offspring.csv", {}, 1000000});
        MenuItemOf(m_ui->frame.get(), "FileImportRecordsItem")->trigger();
        QMdiSubWindow *window = m_ui->Children().constLast();
        auto *records = qobject_cast<TRecordsChild *>(window->widget());
        QVERIFY(records);
        // No table means the import is still running, so that the close below does interrupt it.
        QVERIFY(!records->Table());
        QVERIFY(ControlOf<QLabel>(records, "RecordsStatus")->text().startsWith("Importing "));
        QVERIFY(!MenuItemOf(records, "NewDocumentItem")->isEnabled());
        QElapsedTimer closing;
        closing.start();
        // Cleared so that the count at the end covers only dialogs shown by closing, such as a
        // question whether to stop.
        m_ui->dialogs.seen.clear();
        window->close();
        TUiFixture::Settle();
        QVERIFY(closing.elapsed() < 5000);
        // After the close the pointer is only compared, not followed, as the window may be deleted
        // by now.
        QVERIFY(!m_ui->Children().contains(window));
        QCOMPARE(m_ui->dialogs.seen.size(), 0);
    }

    void RefusedValueIsShownAsTheFormShowsIt()
    {
        TRecordsChild *records = Import({Data + "many-groups.csv", Data + "many-groups-offspring.csv", {}, 0});
        QVERIFY(records);
        QVERIFY(ControlOf<QLabel>(records, "RecordsFormState")
                    ->text()
                    .contains("s = 120.000 refused: Not a Valid Number.  Must be >= 1.000 and <= 100.000"));
        // Leaves only what the new document itself shows to be compared below.
        m_ui->dialogs.seen.clear();
        ControlOf<QPushButton>(records, "NewDocumentBtn")->click();
        QCOMPARE(m_ui->dialogs.Texts(), QStringList{"Not a Valid Number.  Must be >= 1.000 and <= 100.000"});
        // The refused value leaves its edit empty, yet the values after it are still typed:
        // Females holds its estimate.
        QCOMPARE(ControlOf<QLineEdit>(m_ui->Document(), "GroupSize")->text(), QString());
        QCOMPARE(ControlOf<QLineEdit>(m_ui->Document(), "Females")->text(), QString("1.000"));
    }

    void BadRowsAreNamedAndNothingOpens()
    {
        const int windows = m_ui->Children().size();
        QVERIFY(!Import({Data + "breeders.csv", Data + "bad-offspring.csv"}));
        QCOMPARE(m_ui->Children().size(), windows);
        const QString shown = m_ui->dialogs.Texts().join(u'\n');
        // The message gives the file's line, so a line added to the data file above this row
        // changes the 4.
        QVERIFY2(shown.contains("bad-offspring.csv:4: father 'G02M1' is in no group of season '2022'"), qPrintable(shown));
        QVERIFY(shown.contains("nothing imported: 2 bad rows"));
    }

    void TheNextImportStartsFromTheLastFiles()
    {
        QVERIFY(Import({Example + "breeders.csv", Example + "offspring.csv", {}, 0}));
        QStringList shown;
        m_ui->dialogs.answer = [&shown](QDialog &dialog) {
            shown << ControlOf<QLineEdit>(&dialog, "BreedersFile")->text()
                  << ControlOf<QLineEdit>(&dialog, "OffspringFile")->text();
            // A count of 3 with nothing typed shows that the remembered breeders file was read as
            // the dialog opened.
            shown << QString::number(ControlOf<QListWidget>(&dialog, "SeasonsList")->count());
            return int(QDialog::Rejected);
        };
        MenuItemOf(m_ui->frame.get(), "FileImportRecordsItem")->trigger();
        // The dialog gives absolute paths, so the expected ones are made absolute as well.
        QCOMPARE(shown, (QStringList{QFileInfo(Example + "breeders.csv").absoluteFilePath(),
                                     QFileInfo(Example + "offspring.csv").absoluteFilePath(), "3"}));
    }

    void TheDialogAsksForWhatIsMissing()
    {
        const int windows = m_ui->Children().size();
        QVERIFY(!Import({Example + "breeders.csv", ""}));
        // All three seasons of the example are unchecked, which leaves none to estimate from.
        QVERIFY(!Import({Example + "breeders.csv", Example + "offspring.csv", {"2021", "2022", "2023"}}));
        QCOMPARE(m_ui->Children().size(), windows);
        // The filter drops the text of other dialogs; the two messages stay in the order of the
        // two imports.
        QCOMPARE(m_ui->dialogs.Texts().filter(QRegularExpression("^(Name both|Check at least)")),
                 (QStringList{"Name both the breeders file and the offspring file", "Check at least one season"}));
    }

    void ExportWritesTheCommandLinesFile()
    {
        TRecordsChild *records = Import({Example + "breeders.csv", Example + "offspring.csv"});
        QVERIFY(records);
        QTemporaryDir folder;
        const QString name = folder.filePath("estimates.tsv");
        // Replaces the answer Import left in place, which would not choose a file.
        m_ui->dialogs.answer = ChooseFile(name);
        MenuItemOf(records, "ExportItem")->trigger();
        QFile written(name);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        // The # lines are dropped from the comparison below, so the line with the source file and
        // its hash is checked here.
        QVERIFY(text.contains("# breeders: '" + Example + "breeders.csv' sha256 "));
        QStringList rows;
        for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(u'#'))
                rows << line;
        QCOMPARE(rows.mid(1), BodyOf(records->Table()->Text(u'\t')));
    }

    void CopyTakesTheSelectedCells()
    {
        TRecordsChild *records = Import({Example + "breeders.csv", Example + "offspring.csv", {}, 0});
        QVERIFY(records);
        StudyWindow::TStudyTable *table = records->Table();
        table->setFocus();
        // Rows and columns count from 0: column 2 is the estimate, after parameter and season.
        table->setCurrentIndex(table->model()->index(3, 2));
        table->selectionModel()->select(table->model()->index(3, 2), QItemSelectionModel::ClearAndSelect);
        MenuItemOf(records, "CopyItem")->trigger();
        // The column's heading is copied with the cell, even for a selection of one.
        QCOMPARE(QApplication::clipboard()->text().trimmed(), QString("Estimate\n20"));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(RecordsWindowTest)
#include "RecordsWindowTest.moc"
