// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyFixtures.h"
#include "StudyUi.h"

#include "Ecoform/ui/RememberedSettings.h"
#include "StudyWindow/ResultViews.h"
#include "StudyWindow/StudyCharts.h"
#include "StudyWindow/StudyNumber.h"
#include "StudyWindow/TReplicatesDialog.h"
#include "StudyWindow/TReplicatesEdit.h"
#include "StudyWindow/TSweepDialog.h"
#include "StudyWindow/TStudyChartView.h"
#include "StudyWindow/TStudyChild.h"
#include "StudyWindow/TStudyMenu.h"
#include "StudyWindow/TStudyResults.h"
#include "StudyWindow/TStudyTable.h"
#include "StudyWindow/TStudyWindowHost.h"
#include "Ecoform/report/ResultsReport.h"
#include "Ecoform/report/TableNumbers.h"
#include "Studies/StudyForm.h"

#include "Chartfrm/ChartDrawing.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QClipboard>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QPushButton>
#include <QSplitter>
#include <sstream>

using StudyWindow::TStudyChild;
using StudyWindow::TStudyTable;

namespace {

// Answers the Replicates dialog with this many replicates.
std::function<int(QDialog &)> AnswerReplicates(int replicates)
{
    // The returned function is called for each dialog that opens. It sets the count before it
    // returns, since the caller reads the dialog afterwards, and it rejects a dialog of any other
    // type, so an unexpected message is not accepted by accident.
    return [replicates](QDialog &dialog) {
        auto *asked = qobject_cast<StudyWindow::TReplicatesDialog *>(&dialog);
        if (!asked)
            return int(QDialog::Rejected);
        asked->Replicates()->SetCount(replicates);
        return int(QDialog::Accepted);
    };
}

TStudyTable *TableOf(TStudyChild *study, const char *name)
{
    return ControlOf<TStudyTable>(study, name);
}

QString Cell(TStudyTable *table, int row, int column)
{
    // Reads through the view's model, so the row is the one shown: after a sort, row 0 is the top
    // row on screen and not the first row of the data.
    return table->model()->index(row, column).data().toString();
}

// A table of the cells given, each column captioned as named.
Studies::TResultTable CellTable(const std::vector<std::pair<std::string, Studies::TCellKind>> &columns,
                                std::vector<std::vector<Studies::TCell>> rows)
{
    Studies::TResultTable table;
    for (const auto &[caption, kind] : columns)
        table.columns.push_back({caption, caption, kind});
    // The count has to be taken before the next line moves the rows away; afterwards the vector is
    // left empty and the table would claim no rows.
    table.rows = rows.size();
    // The closure owns the cells, so the table can be copied and can outlive the arguments it was
    // built from.
    table.cell = [rows = std::move(rows)](std::size_t row, std::size_t column) { return rows[row][column]; };
    return table;
}

// The rows of cells of a study file's table, its '#' lines left out.
std::vector<QStringList> FileRows(const std::string &text)
{
    std::vector<QStringList> rows;
    // Skipping empty parts drops the piece after the last newline. The split at tabs below keeps
    // empty cells, so that a blank cell does not shift those after it one column to the left.
    for (const QString &line : QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#'))
            rows.push_back(line.split(u'\t'));
    return rows;
}

// Every cell the table shows is the cell of the file's table, row by row
// in the file's order; the header row of the file names the columns.
void ExpectCellsOfFile(TStudyTable *table, const std::string &file, const char *what)
{
    const std::vector<QStringList> rows = FileRows(file);
    // A failed check returns from this helper only, not from the test that called it. A caller
    // that goes on afterwards has to ask QTest::currentTestFailed() itself.
    QVERIFY2(!rows.empty(), what);
    const QAbstractItemModel *model = table->model();
    // The first row of the file is its header, which the model shows as column captions and not as
    // a row: a file of 28 rows belongs to a table of 27.
    QCOMPARE(model->rowCount(), static_cast<int>(rows.size()) - 1);
    QCOMPARE(model->columnCount(), static_cast<int>(rows[0].size()));
    // Rows of the model count from 0 below the header, so model row 0 is compared with rows[1].
    // The comparison is of text, so even 0.5 against 0.50 is a difference.
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (Cell(table, row, column) != rows[static_cast<std::size_t>(row) + 1][column])
                QFAIL(qPrintable(QString("%1: row %2, column %3 shows '%4', the file holds '%5'")
                                     .arg(what)
                                     .arg(row + 1)
                                     .arg(rows[0][column], Cell(table, row, column),
                                          rows[static_cast<std::size_t>(row) + 1][column])));
}

template <typename Result>
std::string Written(void (*write)(std::ostream &, const Result &), const Studies::TStudyFile &study)
{
    std::ostringstream out;
    // The writer passed in decides Result, so the call needs no template argument. A study of
    // another kind makes std::get throw std::bad_variant_access, which ends the test rather than
    // writing a wrong table.
    write(out, std::get<Result>(study));
    return std::move(out).str();
}

// A figure as the study files write it.
QString TableNumber(double value)
{
    return QString::fromStdString(Ecoform::TableNumber(value));
}

QChart *ChartOf(TStudyChild *study, const char *name)
{
    return ControlOf<QChartView>(study, name)->chart();
}

QList<QPointF> Points(QAbstractSeries *series)
{
    // The cast is not checked, so the series has to be a line or scatter series. An area series is
    // no QXYSeries: take the points of its upperSeries() or lowerSeries() instead.
    return static_cast<QXYSeries *>(series)->points();
}

} // namespace

// Each private slot is a test of its own, and those that need windows build a fresh TUiFixture, so
// no window or answer carries over. A test that sets StudyHost().runner checks the windows against
// ready figures; one that leaves it alone runs the real computation and compares it with the
// Studies functions.
class StudyWindowTest : public QObject {
    Q_OBJECT
    // Saves and opens put files on Reopen: in a folder of the test's own.
    QTemporaryDir settingsFolder;

private slots:
    // Qt Test calls this once, before the first test. Files opened and saved later are then
    // remembered in the temporary folder, which lasts as long as the test object, and not among
    // the user's own settings.
    void initTestCase() { Ecoform::RememberedSettings::KeepSettingsIn(settingsFolder.path()); }


    void studyMenuFollowsRun()
    {
        TUiFixture ui;
        Ecoform::TEcoChild *document = ui.Document();
        // The captions are read from the frame's bar while the document is active, so this also
        // checks the place of the Study menu, between Chart and Window.
        QStringList bar;
        for (QAction *menu : ui.frame->menuBar()->actions())
            bar << menu->text();
        QCOMPARE(bar, (QStringList{"&File", "&Edit", "&Chart", "&Study", "&Window", "&Help"}));

        StudyWindow::TStudyMenu &menu = StudyMenuOf(document);
        const QList<QAction *> items{menu.ReplicatesItem(), menu.SweepItem(), menu.SensitivityItem(),
                                     menu.GroupsItem()};
        QStringList captions;
        for (QAction *item : items) {
            captions << item->text();
            QVERIFY(!item->statusTip().isEmpty());
        }
        QCOMPARE(captions, (QStringList{"&Replicates...", "&Parameter Sweep...", "&Sensitivity",
                                        "&Groups Needed for Ne..."}));

        // The Run button's command is compared with the same expected state as the items, so the
        // two cannot differ unnoticed. A failed comparison in here leaves the lambda only; the
        // test is still marked as failed.
        const auto followsRun = [&](bool enabled) {
            QCOMPARE(document->Document().Enabled(Ecoform::TCommand::BitBtn1), enabled);
            for (QAction *item : items)
                QCOMPARE(item->isEnabled(), enabled);
        };
        followsRun(true);
        TypeInto(document, "Females", "1.2");
        // Typing alone does not check the value. Moving the focus away does, and only then can the
        // state of Run and of the menu items change.
        FocusOn(document, "ProgenyNumber");
        followsRun(false);
        TypeInto(document, "Females", "2.65");
        FocusOn(document, "ProgenyNumber");
        followsRun(true);
    }

    void aStudyFirstCompletesTheFocusedEditsCheck()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        // Accepts the Replicates dialog with the counts it opens with, and answers Ok to anything
        // else, which here is the message about a value out of range.
        ui.dialogs.answer = [](QDialog &dialog) {
            if (qobject_cast<StudyWindow::TReplicatesDialog *>(&dialog))
                return int(QDialog::Accepted);
            return int(QMessageBox::Ok);
        };
        Ecoform::TEcoChild *document = ui.Document();
        // The focus stays in the edit, so the value is still unchecked when the menu item is
        // triggered. A menu action does not take the focus as a click on a button would, so the
        // start of the study has to complete the check.
        TypeInto(document, "GroupSize", "500");
        QVERIFY(!RunFromMenu(ui, StudyMenuOf(document).ReplicatesItem()));
        // One dialog in all: the range message. The Replicates dialog must not open over a form
        // whose value was just refused.
        QCOMPARE(ui.dialogs.seen.size(), 1);
        QCOMPARE(ui.dialogs.seen[0].objectName, QString("RangeMessage"));

        TypeInto(document, "GroupSize", "20.83");
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(document).ReplicatesItem());
        QVERIFY(study);
        // The check writes the value with three decimals, so 20.830 instead of the typed 20.83
        // shows that the study took the form after the check and not the raw text.
        QCOMPARE(Ecoform::TextOf(std::get<Studies::TReplicatesSettings>(*study->Settings()).form.texts,
                                 Ecoform::TEdit::GroupSize),
                 std::string("20.830"));
    }

    // A screen reader may set an edit that has not the focus, and a study
    // may start before the window checked it: the study still takes the
    // form as checked, and a refused value starts none.
    void aStudyTakesAValueSetWithoutTheFocusAsChecked()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        ui.dialogs.answer = [](QDialog &dialog) {
            if (qobject_cast<StudyWindow::TReplicatesDialog *>(&dialog))
                return int(QDialog::Accepted);
            return int(QMessageBox::Ok);
        };
        Ecoform::TEcoChild *document = ui.Document();
        QAccessibleInterface *groupSize =
            QAccessible::queryAccessibleInterface(ControlOf<QLineEdit>(document, "GroupSize"));
        // Puts the focus elsewhere before the text is set, so that no loss of focus can trigger
        // the check of GroupSize later on.
        FocusOn(document, "Females");
        groupSize->setText(QAccessible::Value, "20.83");
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(document).ReplicatesItem());
        QVERIFY(study);
        QCOMPARE(Ecoform::TextOf(std::get<Studies::TReplicatesSettings>(*study->Settings()).form.texts,
                                 Ecoform::TEdit::GroupSize),
                 std::string("20.830"));

        // The study window has the focus now.
        groupSize->setText(QAccessible::Value, "500");
        QVERIFY(!RunFromMenu(ui, StudyMenuOf(document).ReplicatesItem()));
        // The first entry is the Replicates dialog of the study that ran, the second the range
        // message. A third would mean that the refused value still led to a dialog.
        QCOMPARE(ui.dialogs.seen.size(), 2);
        QCOMPARE(ui.dialogs.seen[1].objectName, QString("RangeMessage"));
        // Refusing a value empties the edit, so the 500 cannot be picked up by a later study.
        QCOMPARE(ControlOf<QLineEdit>(document, "GroupSize")->text(), QString());
    }

    void replicatesWindowShowsTheStudysFigures()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        ui.dialogs.answer = AnswerReplicates(50);
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(ui.Document()).ReplicatesItem());
        QVERIFY(study);
        QCOMPARE(study->windowTitle(), QString("Breeding Group Data -- 1 -- Replicates"));
        QCOMPARE(std::get<Studies::TReplicatesSettings>(*study->Settings()).replicates, 50);
        // Results that were never written to a file count as unsaved, and closing the window would
        // ask about them.
        QVERIFY(study->Modified());

        TStudyTable *summary = TableOf(study, "SummaryTable");
        // After the caption come the mean, the median, the 2.5 % and 97.5 % quantiles, and then
        // mean and median over the census: 100.25 / 200 = 0.50125 and 98.5 / 200 = 0.4925.
        const QStringList neI{"NeI", "100.25", "98.5", "80.125", "120.75", "0.50125", "0.4925"};
        for (int column = 0; column < neI.size(); ++column)
            QCOMPARE(Cell(summary, 0, column), neI[column]);

        // Per series a 95 % band, a 50 % band and the median, over t.
        QChart *correlations = ChartOf(study, "GeneCorrelationsChart");
        // Three correlations with three chart series each. The order repeats for each of them: the
        // 95 % band at 3k, the 50 % band at 3k + 1 and the median at 3k + 2, which the indices
        // below count on.
        QCOMPARE(correlations->series().size(), 9);
        auto *band95 = qobject_cast<QAreaSeries *>(correlations->series()[0]);
        auto *band50 = qobject_cast<QAreaSeries *>(correlations->series()[1]);
        QVERIFY(band95 && band50);
        // The upper edge of the 95 % band is the 97.5 % quantile, 2 above the centre: for series 0
        // at t = 1 that is 10.5 + 2 = 12.5. The lower edge of the 50 % band is 1 below it, 9.5.
        QCOMPARE(band95->upperSeries()->points(), (QList<QPointF>{{1, 12.5}, {2, 22.5}, {3, 32.5}}));
        QCOMPARE(band50->lowerSeries()->points(), (QList<QPointF>{{1, 9.5}, {2, 19.5}, {3, 29.5}}));
        QCOMPARE(Points(correlations->series()[2]), (QList<QPointF>{{1, 10.5}, {2, 20.5}, {3, 30.5}}));
        // Index 8 is the median of the third size. Its value 18.5 is 1 * 10 + 8 + 0.5, so it comes
        // from series 8 at t = 1 and from no other cell.
        QCOMPARE(Points(ChartOf(study, "EffectiveSizesChart")->series()[8]).first(), QPointF(1, 18.5));
        // The axes show every series and band: F's lowest 8.5 to Alpha's
        // highest 34.5; the sizes' medians and middle bands at least, NeI's
        // lowest 15.5 to Nea's highest 39.5.
        auto *correlationAxis = qobject_cast<QValueAxis *>(correlations->axes(Qt::Vertical).first());
        QVERIFY(correlationAxis->min() <= 8.5 && correlationAxis->max() >= 34.5);
        auto *sizes = qobject_cast<QValueAxis *>(ChartOf(study, "EffectiveSizesChart")->axes(Qt::Vertical).first());
        QVERIFY(sizes->min() <= 15.5 && sizes->max() >= 39.5);
        for (const char *histogram : {"NeIHistogram", "NetHistogram", "NeaHistogram"})
            QVERIFY(!ChartOf(study, histogram)->series().isEmpty());
        // One row for each generation and series: 3 generations times 9 series.
        QCOMPARE(TableOf(study, "GenerationTable")->model()->rowCount(), 27);
        const QStringList settings = TableOf(study, "SettingsTable")->Text(u'\t').split(u'\n');
        // The form's words for people, and the name --set and --check take.
        QCOMPARE(settings.first(), QString("setting\tvalue\tname"));
        QVERIFY(settings.contains("replicates\t50\treplicates"));
        QVERIFY(settings.contains("Number of Groups (s)\t20.830\tGroupSize"));
        QVERIFY(settings.contains("Incorporate Stochastic Population Dynamics (Stochastic)\tclear\tStochasticCheckBox"));
        // File New counts the study window as it counts every child.
        QCOMPARE(ui.frame->FileNewItemClick()->windowTitle(), QString("Breeding Group Data -- 3"));
    }

    void cancelHalfWayKeepsNothingAndTheProgramGoesOn()
    {
        TUiFixture ui;
        // The host gets a copy of this runner, but both share the stopped flag, so the test can
        // read here what the copy did.
        const TEndlessStudy endless;
        ui.frame->StudyHost().runner = endless;
        ui.dialogs.answer = AnswerReplicates(10);
        // Triggered directly, because RunFromMenu waits for the end of the study, and this one
        // does not end before it is cancelled.
        StudyMenuOf(ui.Document()).ReplicatesItem()->trigger();
        TStudyChild *study = LastStudy(ui);
        QVERIFY(study && study->Running());
        auto *progress = ControlOf<QProgressBar>(study, "StudyProgress");
        // The count is reported by the running study and reaches the bar through the event loop,
        // so the test has to keep trying while events are handled; a plain comparison could come
        // too early.
        QTRY_COMPARE(progress->value(), 5);
        QCOMPARE(progress->maximum(), 10);
        QCOMPARE(progress->text(), QString("5 of 10 runs"));
        QCOMPARE(progress->accessibleName(), QString("Runs done"));
        // A screen reader reads the count the bar shows, not only its value.
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(progress);
        QCOMPARE(bar->text(QAccessible::Description), QString("5 of 10 runs"));
        QVERIFY(ControlOf<QLabel>(study, "StudyTime")->text().contains("remaining"));

        // The document window works on while the study runs.
        QTest::mouseClick(ControlOf<QWidget>(ui.Children().first()->widget(), "BitBtn1"), Qt::LeftButton);
        QVERIFY(!MemoLines(ui.Children().first()->widget()).isEmpty());

        // The spy has to exist before the click, or an end reported at once would be missed and
        // the wait would run out.
        QSignalSpy ended(study, &TStudyChild::StudyEnded);
        QTest::mouseClick(ControlOf<QPushButton>(study, "CancelButton"), Qt::LeftButton);
        QVERIFY(ended.wait(10000));
        // The flag is set by the runner itself, so it proves that the work ended and not merely
        // that the window stopped showing it.
        QVERIFY(*endless.stopped);
        QVERIFY(!study->Running());
        // A cancelled study leaves nothing behind: no result, no unsaved state, no result pages,
        // and so nothing that Save could write.
        QVERIFY(!study->Study());
        QVERIFY(!study->Modified());
        QCOMPARE(study->Results().count(), 0);
        QVERIFY(ControlOf<QLabel>(study, "StudyStatus")->text().startsWith("Cancelled after 5 of 10 runs"));
        QVERIFY(study->findChild<QAction *>("RunAgainItem")->isEnabled());
        QVERIFY(!study->findChild<QAction *>("FileSaveItem")->isEnabled());
        // Beside the sentence, not only in the menu.
        auto *runAgain = ControlOf<QPushButton>(study, "RunAgainButton");
        QVERIFY(runAgain->isVisible() && runAgain->isEnabled());
        // The same endless runner starts again, so the study is certain to be still running when
        // the next two checks look at it.
        QTest::mouseClick(runAgain, Qt::LeftButton);
        QVERIFY(study->Running());
        QVERIFY(!runAgain->isVisible());
    }

    // Two studies of one kind from one document are told apart in the
    // Window menu: the second is numbered, as File New numbers documents.
    void studiesOfOneKindAreNumbered()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        QStringList captions;
        for (int i = 0; i < 3; ++i) {
            TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", Studies::TSensitivitySettings{});
            // The spy can be made after the start because the end is reported through the event
            // loop, which does not run before ended.wait(). Do not handle events between the two
            // lines, or the signal may pass unseen.
            QSignalSpy ended(study, &TStudyChild::StudyEnded);
            QVERIFY(ended.wait(10000));
            captions << study->windowTitle();
        }
        // A study of another kind from the same document starts without a number, so the count
        // goes by document and kind together. The caption is there from the start, so this one
        // needs no wait.
        captions << ui.frame->StudyHost().StartStudy("Doc", Studies::TReplicatesSettings{})->windowTitle();
        QCOMPARE(captions, (QStringList{"Doc -- Sensitivity", "Doc -- Sensitivity -- 2", "Doc -- Sensitivity -- 3",
                                        "Doc -- Replicates"}));
    }

    // Ctrl+PageDown and Ctrl+PageUp turn the pages (Ctrl+Tab goes to the
    // next window), from wherever the focus is in the window.
    void pagesTurnFromTheKeyboard()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", Studies::TSensitivitySettings{});
        QSignalSpy ended(study, &TStudyChild::StudyEnded);
        QVERIFY(ended.wait(10000));
        StudyWindow::TStudyResults &pages = study->Results();
        QVERIFY(pages.count() >= 2);
        // Starts from a table inside the page and not from the tab bar, since a table handles the
        // page keys itself and could swallow them.
        TableOf(study, "ElasticityTable")->setFocus();
        const int first = pages.currentIndex();
        // The key goes to whichever widget has the focus now. The target is looked up again for
        // each key, because turning the page moves the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(pages.currentIndex(), first + 1);
        // The focus has to follow to the page now shown, or rest on the tab bar. Left on the
        // hidden page, it would send the next key to a widget nobody sees.
        QVERIFY(pages.currentWidget()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == pages.tabBar());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages.currentIndex(), first);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        // Turning back from the first page wraps round to the last one: with three pages, 0 goes
        // to 2.
        QCOMPARE(pages.currentIndex(), first == 0 ? pages.count() - 1 : first - 1);
    }

    void closingARunningStudyStopsIt()
    {
        TUiFixture ui;
        const TEndlessStudy endless;
        ui.frame->StudyHost().runner = endless;
        ui.dialogs.answer = AnswerReplicates(10);
        StudyMenuOf(ui.Document()).ReplicatesItem()->trigger();
        QVERIFY(LastStudy(ui)->Running());
        // close() returns true only if the window let itself be closed, so a running study must
        // not hold it open or wait for an answer.
        QVERIFY(ui.Children().last()->close());
        TUiFixture::Settle();
        // The window is gone, but the shared flag outlives it and shows that the runner saw the
        // stop and left its loop.
        QVERIFY(*endless.stopped);
        QCOMPARE(ui.Children().size(), 1);
        QCOMPARE(ui.dialogs.seen.size(), 1); // the Replicates dialog; closing asked nothing
    }

    // A study window's File menu stands in for the frame's: Reopen after
    // Open, the frame's own New, Open, Close and Exit, and every key a
    // document window's File menu has.
    void aStudysFileMenuHasReopenAndTheDocumentsKeys()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        ui.dialogs.answer = AnswerReplicates(10);
        Ecoform::TEcoChild *document = ui.Document();
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(document).ReplicatesItem());
        QVERIFY(study);
        const QList<QAction *> items = study->Menus().file->actions();
        // Found by object name and not by position, so the test only fixes that Reopen comes
        // directly after Open, wherever the two stand in the menu.
        const auto open = std::find_if(items.begin(), items.end(),
                                       [](const QAction *item) { return item->objectName() == "FileOpenItem"; });
        // Both positions are checked before they are used: the first test guards the + 1, and the
        // second guards the dereference below.
        QVERIFY(open != items.end() && open + 1 != items.end());
        QVERIFY((*(open + 1))->menu());
        QCOMPARE((*(open + 1))->menu()->objectName(), QString("ReopenItemMenu"));
        for (const char *name : {"FileNewItem", "FileOpenItem", "FileCloseItem", "FileExitItem"}) {
            QAction *shared = MenuItemOf(study, name);
            // The very same QAction object in both menus, not a copy with equal text. Its parent
            // is the frame, so closing a study window cannot delete an item the document still
            // shows.
            QCOMPARE(shared, MenuItemOf(document, name));
            QCOMPARE(shared->parent(), ui.frame.get());
        }
        // These act on the window they belong to, so each window has its own items and only their
        // keys have to agree.
        for (const char *name : {"FileSaveItem", "FileSaveAsItem", "Print1"})
            QCOMPARE(ControlOf<QAction>(study, name)->shortcuts(), ControlOf<QAction>(document, name)->shortcuts());
    }

    void anUnsavedStudyAsksBeforeItClosesAndCancelKeepsIt()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        ui.dialogs.answer = AnswerReplicates(10);
        QVERIFY(RunFromMenu(ui, StudyMenuOf(ui.Document()).ReplicatesItem()));
        QMdiSubWindow *window = ui.Children().last();
        // Cancel, or Escape, which the box takes as Cancel: the study stays.
        for (const int answer : {int(QMessageBox::Cancel), int(QDialog::Rejected)}) {
            ui.dialogs.answer = [answer](QDialog &) { return answer; };
            // close() returns false when the window refuses. The result is looked at again
            // afterwards, because a window that stays but has lost its study would be no better
            // than a closed one.
            QVERIFY(!window->close());
            QVERIFY(LastStudy(ui)->Study());
        }
        // Taken as a copy, since the dialogs answered further down are added to the same list and
        // could move its entries.
        const TAnsweringDialogs::TSeen asked = ui.dialogs.seen.last();
        // Worded as a document window asks, down to its punctuation.
        QTest::mouseClick(ControlOf<QWidget>(ui.Children().first()->widget(), "BitBtn1"), Qt::LeftButton);
        // No closes the document without saving. The answer stays in place, so it also closes the
        // study window at the end of the test.
        ui.dialogs.answer = [](QDialog &) { return int(QMessageBox::No); };
        QVERIFY(ui.Children().first()->close());
        const QString documentAsked = ui.dialogs.seen.last().text;
        QCOMPARE(documentAsked, QString("Save the File Breeding Group Data -- 1"));
        // The two questions differ only by the title: the study's is the document's with its kind
        // added, which gives "Save the File Breeding Group Data -- 1 -- Replicates".
        QCOMPARE(asked.text, documentAsked + " -- Replicates");
        QCOMPARE(asked.icon, QMessageBox::Warning);
        QStringList buttons = asked.buttons; // in the platform's order
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&No", "&Yes", "Cancel"}));
        QVERIFY(window->close());
    }

    // A study window is fitted to a small frame's area as a document window
    // is, for the results it shows once the study ends or the file is read:
    // all of them within reach, inside the area where they fit in it.
    void studyWindowsFitASmallFrameWithTheirResults()
    {
        TUiFixture ui;
        // The frame is made small before any study window opens, because the windows are to be
        // fitted to the area as they find it.
        ui.frame->resize(560, 400);
        QCoreApplication::processEvents();
        ui.frame->StudyHost().runner = FixtureStudy;
        const QRect area = ui.frame->MdiArea()->viewport()->rect();
        QTemporaryDir folder;
        const QString saved = folder.filePath("replicates.tsv");
        // Several windows and not one, because each new window may be placed further down and to
        // the right, and the later ones have to fit as well.
        for (int i = 0; i < 3; ++i) {
            TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", Studies::TReplicatesSettings{});
            QSignalSpy ended(study, &TStudyChild::StudyEnded);
            QVERIFY(ended.wait(10000));
        }
        ui.dialogs.answer = ChooseFile(saved);
        QVERIFY(LastStudy(ui)->SaveAs());
        // The fourth study window gets its results from a file and not from a run, so it reaches
        // its size by the other way.
        ui.frame->OpenDocumentFile(saved);
        QCoreApplication::processEvents();
        // The first child is the document window, which is not under test here, so the loop starts
        // after it.
        for (QMdiSubWindow *window : ui.Children().mid(1)) {
            const QString where = QString("%1 at %2,%3 %4x%5, needs %6x%7")
                                      .arg(window->windowTitle())
                                      .arg(window->x())
                                      .arg(window->y())
                                      .arg(window->width())
                                      .arg(window->height())
                                      .arg(window->minimumSizeHint().width())
                                      .arg(window->minimumSizeHint().height());
            // A window smaller than its minimum size hint would cut off some of its results. With
            // the next check this sets both bounds: large enough for the contents and still inside
            // the area.
            QVERIFY2(window->width() >= window->minimumSizeHint().width() &&
                         window->height() >= window->minimumSizeHint().height(),
                     qPrintable(where));
            QVERIFY2(area.contains(window->geometry()), qPrintable(where));
        }
    }

    void sweepStartsOnTheFocusedEditAndClosesOnlyOnValuesItTakes()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        Ecoform::TEcoChild *document = ui.Document();
        QString shownValues, shownPoints, refusedPoints, groupedPoints;
        bool refusedClosed = true;
        // The dialog is driven through all its states in one call: first what it offers, then a
        // refused text, then a large count, and last the values to run. What it shows on the way
        // is kept in the variables above and checked after the study has ended.
        ui.dialogs.answer = [&](QDialog &dialog) {
            auto *sweep = qobject_cast<StudyWindow::TSweepDialog *>(&dialog);
            if (!sweep)
                return int(QDialog::Rejected);
            shownValues = sweep->FirstAxis().values->text();
            shownPoints = sweep->Points()->text();
            sweep->FirstAxis().values->setText("1:x");
            // accept() on text that cannot be read has to leave the dialog open, so its result
            // must not have become Accepted. The place of the count then shows what forms are
            // taken.
            sweep->accept();
            refusedClosed = sweep->result() == QDialog::Accepted;
            refusedPoints = sweep->Points()->text();
            sweep->Replicates()->SetCount(3);
            // 1,000 values with 3 replicates each make 3,000 runs; figures this large show that
            // both numbers are grouped.
            sweep->FirstAxis().values->setText("1:1000:1");
            groupedPoints = sweep->Points()->text();
            sweep->FirstAxis().values->setText("2.5,2.6");
            sweep->accept();
            return sweep->result();
        };
        // Leaves the focus in Females, and the dialog is to offer just that edit as its first
        // axis.
        TypeInto(document, "Females", "2.6");
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(document).SweepItem());
        // The offer runs from half the value to one and a half times it in steps of a tenth: for
        // 2.6 that is 1.3 to 3.9 by 0.26, which makes 10 steps and 11 points.
        QCOMPARE(shownValues, QString("1.300:3.900:0.260"));
        QCOMPARE(shownPoints, QString("11 points, 11 runs"));
        QVERIFY(!refusedClosed);
        QVERIFY(refusedPoints.contains("FROM:TO:STEP"));
        QCOMPARE(groupedPoints, QString("1,000 points, 3,000 runs"));
        QVERIFY(study);
        const auto &settings = std::get<Studies::TSweepSettings>(*study->Settings());
        QCOMPARE(settings.axes.size(), std::size_t(1));
        QCOMPARE(settings.axes[0].edit, Ecoform::TEdit::Females);
        // The axis keeps the values as they were typed, while the form further down holds the
        // checked 2.600.
        QCOMPARE(settings.axes[0].texts, (std::vector<std::string>{"2.5", "2.6"}));
        QCOMPARE(settings.replicates, 3);
        QCOMPARE(Ecoform::TextOf(settings.form.texts, Ecoform::TEdit::Females), std::string("2.600"));
    }

    void refusedSweepPointsAreListedWithTheirMessage()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        Studies::TSweepSettings settings;
        settings.form = Studies::StudyFormOf(ui.Document()->Document());
        // The third value is the one SweepFixture marks as refused. The texts here have to match
        // the fixture's, for the window shows both the settings and the points.
        settings.axes = {{"s", Ecoform::TEdit::GroupSize, "10,20,-5", {"10.000", "20.000", "-5.000"}}};
        TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
        QSignalSpy ended(study, &TStudyChild::StudyEnded);
        QVERIFY(ended.wait(10000));
        QCOMPARE(study->windowTitle(), QString("Doc -- Parameter Sweep"));

        TStudyTable *notRun = TableOf(study, "NeINotRunTable");
        // Only the refused point is listed, with its value, its status and the message, in that
        // order.
        QCOMPARE(notRun->model()->rowCount(), 1);
        QCOMPARE(Cell(notRun, 0, 0), QString("-5.000"));
        QCOMPARE(Cell(notRun, 0, 1), QString("refused"));
        QCOMPARE(Cell(notRun, 0, 2), QString("Value must lie between 1.000 and 100.000"));
        // The refused point has no place on the line.
        QCOMPARE(Points(ChartOf(study, "NeIChart")->series()[0]), (QList<QPointF>{{10, 10}, {20, 20}}));
        TStudyTable *points = TableOf(study, "PointTable");
        // Counted from the end, where the ratios stand, so the index does not depend on how many
        // columns come before them.
        QCOMPARE(Cell(points, 1, points->model()->columnCount() - 4), QString("0.25")); // NeI_per_N = 20 / 80
        // A refused point keeps its row in the table. Its NeI is NaN and shows as NA, so the
        // missing figure cannot be taken for a 0.
        QCOMPARE(Cell(points, 2, 5), QString("NA"));
    }

    void aSweepOfTwoEditsDrawsALineForEachOfAFewValuesOfTheSecond()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = [](const StudyWindow::TStudySettings &asked, const Studies::TStudyControl &) {
            Studies::TSweepResult result;
            result.settings = std::get<Studies::TSweepSettings>(asked);
            for (std::size_t first = 0; first < 2; ++first) {
                for (std::size_t second = 0; second < 12; ++second) {
                    Studies::TSweepPoint point;
                    // The second value runs fastest, as in a table read row by row: first = 1 and
                    // second = 11 give index 1 * 12 + 11 = 23, the last row checked below.
                    point.index = first * 12 + second;
                    point.texts = {first == 0 ? "10.000" : "20.000", std::to_string(second)};
                    point.census = 100;
                    // Gives each point a size of its own, 0 to 11 for s = 10 and 10 to 21 for s =
                    // 20, so a point drawn on the wrong line would show.
                    const double ne = static_cast<double>(10 * first + second);
                    point.run = {Studies::TRunStatus::Ok, "", 250, false, {ne, ne, ne}};
                    result.points.push_back(point);
                }
            }
            return Studies::TStudyFile(result);
        };
        Studies::TSweepSettings settings;
        settings.axes = {{"s", Ecoform::TEdit::GroupSize, "10,20", {"10.000", "20.000"}},
                         {"df", Ecoform::TEdit::FemaleDispersal, "0:11:1", {}}};
        // The texts have to be the same strings the runner above gives its points, since each line
        // stands for one of these values.
        for (int i = 0; i < 12; ++i)
            settings.axes[1].texts.push_back(std::to_string(i));
        TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
        QSignalSpy ended(study, &TStudyChild::StudyEnded);
        QVERIFY(ended.wait(10000));
        const QList<QAbstractSeries *> lines = ChartOf(study, "NeIChart")->series();
        // Twelve lines would be hard to tell apart, so eight are drawn, the first and the last
        // value among them. The table below leaves nothing out: 2 * 12 = 24 rows.
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.first()->name(), QString("0"));
        QCOMPARE(lines.last()->name(), QString("11"));
        // The line for the value 11 joins its point at s = 10, with NeI 0 + 11, to that at s = 20,
        // with NeI 10 + 11.
        QCOMPARE(Points(lines.last()), (QList<QPointF>{{10, 11}, {20, 21}}));
        QVERIFY(ControlOf<QLabel>(study, "NeINote")->text().contains("Lines for 8 of the 12 values of df"));
        TStudyTable *points = TableOf(study, "PointTable");
        QCOMPARE(points->model()->rowCount(), 24);
        QCOMPARE(Cell(points, 23, 1), QString("11"));
        // With two swept edits NeI stands in column 6, one further right than with a single edit.
        // The ratio in column 10 is 21 / 100.
        QCOMPARE(Cell(points, 23, 6), QString("21"));
        QCOMPARE(Cell(points, 23, 10), QString("0.21"));
    }

    // A screen reader meets a page's views in the order the splitter shows
    // them, left to right.
    void viewsReadInTheOrderTheyAreShown()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        ui.dialogs.answer = [](QDialog &) { return int(QDialog::Accepted); }; // every dialog as it opens
        const StudyWindow::TStudyMenu &menu = StudyMenuOf(ui.Document());
        for (QAction *item : {menu.ReplicatesItem(), menu.SensitivityItem(), menu.GroupsItem()}) {
            TStudyChild *study = RunFromMenu(ui, item);
            QVERIFY(study);
            // A page is a splitter holding the views side by side. The order of its widgets is the
            // order on screen, so it is the one the reading order is compared with.
            for (QSplitter *page : study->findChildren<QSplitter *>()) {
                QStringList shown, read;
                for (int i = 0; i < page->count(); ++i)
                    shown << page->widget(i)->objectName();
                QAccessibleInterface *splitter = QAccessible::queryAccessibleInterface(page);
                // The accessible children also include the handles between the views and may
                // include other helpers. Only widgets that the splitter holds as views are kept,
                // or the two lists could never be equal.
                for (int i = 0; i < splitter->childCount(); ++i)
                    if (QObject *child = splitter->child(i)->object();
                        !qobject_cast<QSplitterHandle *>(child) && page->indexOf(qobject_cast<QWidget *>(child)) >= 0)
                        read << child->objectName();
                QCOMPARE(read, shown);
            }
        }
    }

    void sensitivityShowsATornadoInTheStudysOrder()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(ui.Document()).SensitivityItem());
        QVERIFY(study);
        QCOMPARE(study->windowTitle(), QString("Breeding Group Data -- 1 -- Sensitivity"));
        auto *bars = qobject_cast<QHorizontalBarSeries *>(ChartOf(study, "TornadoChart")->series().first());
        QVERIFY(bars);
        // One set for each of the three sizes, with one value per parameter inside it.
        QCOMPARE(bars->barSets().size(), 3);
        // Drawn from the bottom up, so the largest elasticity is on top, and
        // within a base value NeI on top, Net and Nea below it, as the
        // legend reads them from the left.
        QCOMPARE(bars->barSets()[2]->label(), QString("NeI"));
        QCOMPARE(bars->barSets()[0]->label(), QString("Nea"));
        QVERIFY(ChartOf(study, "TornadoChart")->legend()->reverseMarkers());
        // Position 0 is the lowest row, n with -0.25, and position 1 the row above it, s with 1.
        // The study lists s first, so the chart holds the parameters in reverse.
        QCOMPARE(bars->barSets()[2]->at(0), -0.25);
        QCOMPARE(bars->barSets()[2]->at(1), 1.0);
        // A screen reader hears what the chart shows: the axis runs a little
        // past the longest bars.
        auto *tornado = ControlOf<QChartView>(study, "TornadoChart");
        QCOMPARE(QAccessible::queryAccessibleInterface(tornado)->role(), QAccessible::Chart);
        // The description has to name the series in the order of the legend, NeI first, although
        // the bar sets are stored the other way round. The range -0.35 to 1.1 reaches 0.1 past the
        // longest bars, -0.25 and 1.
        const QString words = tornado->accessibleDescription();
        QVERIFY2(words.startsWith("Series NeI, Net, Nea.") && words.contains("Elasticity from -0.35 to 1.1."),
                 qPrintable(words));
        TStudyTable *table = TableOf(study, "ElasticityTable");
        // Tab leaves a table for the next control, as from every other view.
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != table);
        // The elasticities first, where they are seen at any width; a base
        // value at 0 gives its slope, after them, and no bar.
        QCOMPARE(Cell(table, 0, 0), QString("s"));
        QCOMPARE(Cell(table, 1, 0), QString("n"));
        QCOMPARE(Cell(table, 1, 3), QString("0.0625"));
        QCOMPARE(Cell(table, 2, 0), QString("dm"));
        QCOMPARE(Cell(table, 2, 1), QString("NA"));
        QCOMPARE(Cell(table, 2, 5), QString(""));
        // The slope of Nea stands in the last of these columns and is there even for dm, whose
        // elasticities are all NA.
        QCOMPARE(Cell(table, 2, 9), QString("62.5"));
        // Three rows in the table but only two bars in a set: the parameter at 0 is left out of
        // the chart, not drawn as a bar of length 0.
        QCOMPARE(bars->barSets()[2]->count(), 2);
        QVERIFY(ControlOf<QLabel>(study, "SensitivityNote")->text().contains("A base value of 0 has no elasticity"));
    }

    // A screen reader hears each chart's series by the names the legend or
    // the study gives them, the histograms' too.
    void everyStudyChartNamesItsSeries()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        Studies::TSweepSettings sweep;
        // The sweep needs an axis, since its charts are drawn against one. The other kinds get
        // figures from the fixture even with default settings.
        sweep.axes = {{"s", Ecoform::TEdit::GroupSize, "10,20,-5", {"10.000", "20.000", "-5.000"}}};
        const std::vector<StudyWindow::TStudySettings> kinds = {
            Studies::TReplicatesSettings{}, sweep, Studies::TSensitivitySettings{}, Studies::TGroupsSettings{},
            Studies::TUncertaintySettings{}};
        QStringList heard;
        for (const StudyWindow::TStudySettings &settings : kinds) {
            TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
            QSignalSpy ended(study, &TStudyChild::StudyEnded);
            QVERIFY(ended.wait(10000));
            for (QChartView *view : study->findChildren<QChartView *>()) {
                const QString words = view->accessibleDescription();
                // The description begins with the names up to the first full stop, as in "Series
                // NeI, Net, Nea.". Cutting off the 7 characters of "Series " leaves the names, and
                // an empty one among them would be a series without a name.
                const QString series = words.section('.', 0, 0);
                QVERIFY2(series.startsWith("Series ") && !series.mid(7).split(", ").contains(QString()),
                         qPrintable(view->objectName() + ": " + words));
                heard << view->objectName() + ": " + series;
            }
        }
        // Looks for the exact names as well, because the check above would pass for a histogram
        // with any name that is not empty.
        for (const char *histogram : {"NeIHistogram: Series NeI", "NetHistogram: Series Net", "NeaHistogram: Series Nea"})
            QVERIFY2(heard.contains(histogram), qPrintable(heard.join('\n')));
    }

    // Counts are whole numbers, however few; the tallest bar, of a
    // histogram or a tornado, stands clear of the plot's frame.
    void histogramsCountInWholeNumbersAndBarsStayInsideTheFrame()
    {
        // Each sample comes with the height of its tallest bar. 200 equal values make one bar of
        // 200, three different ones make bars of 1, and the empty sample has no bar at all, yet
        // its axis must still reach above 0.
        const std::vector<std::pair<std::vector<double>, double>> samples = {
            {std::vector<double>(200, 50.0), 200}, {{1, 2, 3}, 1}, {{1, 1, 1, 2, 2, 5}, 3}, {{7}, 1}, {{}, 0}};
        for (const auto &[values, tallest] : samples) {
            // The chart is never put into a view that would take ownership, so the pointer has to
            // delete it.
            std::unique_ptr<QChart> chart(StudyWindow::HistogramChart("Histogram", "NeI", values));
            auto *counts = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Vertical).first());
            QVERIFY(counts);
            const QString shown = counts->categoriesLabels().join(' ');
            // Strictly above the tallest bar: an axis that ended at 200 for a bar of 200 would let
            // the bar touch the frame.
            QVERIFY2(counts->min() == 0 && counts->max() > tallest, qPrintable(shown));
            QVERIFY2(counts->categoriesLabels().size() >= 2, qPrintable(shown));
            // Starts below 0 so that a first label of 0 passes. Each label has to be greater than
            // the one before, which catches ticks such as 0, 0.5 and 1 being rounded to the same
            // count twice.
            int last = -1;
            for (const QString &label : counts->categoriesLabels()) {
                bool whole = false;
                const int count = label.toInt(&whole);
                QVERIFY2(whole && count > last, qPrintable(shown));
                last = count;
            }
        }

        // The inner lists go by series: NeI is 1 for s and -0.25 for dm. The longest bars on
        // either side are NeI's, and those are the ends the axis has to pass.
        StudyWindow::TTornado tornado{{"s", "dm"}, {"NeI", "Net"}, {{1, -0.25}, {0.98, 0.125}}};
        std::unique_ptr<QChart> chart(StudyWindow::TornadoChart("Tornado", "Elasticity", tornado));
        auto *elasticity = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).first());
        QVERIFY(elasticity);
        QVERIFY2(elasticity->min() < -0.25 && elasticity->max() > 1,
                 qPrintable(QString("%1 to %2").arg(elasticity->min()).arg(elasticity->max())));
    }

    // Three histograms side by side leave each a narrow plot: its value
    // axis keeps fewer ticks there, so that no label runs into the next.
    void narrowHistogramsKeepTheirValueLabelsApart()
    {
        std::vector<double> values;
        // The remainders by 97 and by 7 repeat together only after 679 values, so the 400 values
        // are all different pairs, spread unevenly from about 48 to 128, and the axis gets no
        // ready-made round limits.
        for (int i = 0; i < 400; ++i)
            values.push_back(48.125 + 0.61803 * (i % 97) + 3.5 * (i % 7));
        for (const int width : {160, 220, 300, 900}) {
            StudyWindow::TStudyChartView view(StudyWindow::HistogramChart("NeI over the draws", "NeI", values, "Runs",
                                                                          {50, 500}));
            view.resize(width, 260);
            view.show();
            // The axis is laid out for the size the view really has, so the view has to be on
            // screen and its events handled before the labels are read.
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QCoreApplication::processEvents();
            const QStringList labels = Chartfrm::ChartAxis(*view.chart(), Qt::Horizontal)->categoriesLabels();
            // Fewer, not none; and a wide plot keeps its usual ticks.
            QVERIFY(labels.size() >= (width > 600 ? 5 : 1));
            // The places of the labels are not available from the axis itself. They are found in
            // the scene as visible text items whose text is one of the axis labels.
            std::vector<QRectF> shown;
            for (QGraphicsItem *item : view.scene()->items())
                if (auto *text = dynamic_cast<QGraphicsTextItem *>(item);
                    text && text->isVisible() && labels.contains(text->toPlainText()))
                    shown.push_back(text->sceneBoundingRect());
            // Guards the search: a label hidden or cut short would be missing here, and the
            // comparison of neighbours would then pass without having seen it.
            QCOMPARE(static_cast<qsizetype>(shown.size()), labels.size());
            // The scene gives its items in stacking order, so they are sorted from left to right
            // before each is compared with the one before it.
            std::sort(shown.begin(), shown.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
            for (std::size_t i = 1; i < shown.size(); ++i)
                QVERIFY2(shown[i].left() >= shown[i - 1].right(),
                         qPrintable(QString("%1 wide: %2").arg(width).arg(labels.join(' '))));
        }
    }

    void groupsNeededAnswersInWords()
    {
        Studies::TGroupsSettings settings;
        // One result is changed step by step below, and each step keeps what the earlier ones set
        // unless it resets it. Their order matters if a case is added.
        Studies::TGroupsResult result = GroupsFixture(settings);
        // The whole number comes first, with the exact one in brackets. The ratio is the size
        // reached over the census, 500.25 / 1613.7 = 0.31.
        QCOMPARE(StudyWindow::GroupsAnswer(result), QString("At least 27 groups (27.412) give NeI ≥ 500; Ne/N = 0.31"));
        result.beyondForm = true;
        result.groups = 127.5;
        result.wholeGroups = 128;
        QCOMPARE(StudyWindow::GroupsAnswer(result),
                 QString("At least 128 groups (127.500) give NeI ≥ 500; Ne/N = 0.31 (beyond the form's limit of 100 "
                         "groups)"));
        // With assurance the share is of the runs it counts.
        result.settings.assurance = 0.9;
        QVERIFY(StudyWindow::GroupsAnswer(result).contains("≥ 500 in 90 % of the replicates;"));
        result.settings.draws = Studies::TUncertaintySettings{};
        QVERIFY(StudyWindow::GroupsAnswer(result).contains("≥ 500 in 90 % of the runs of the drawn sets;"));
        // Both options are taken back before the last case, so that its sentence speaks of the
        // target alone.
        result.settings.assurance.reset();
        result.settings.draws.reset();
        result.reached = false;
        result.note = "not reached";
        result.settings.target = 1000000;
        QCOMPARE(StudyWindow::GroupsAnswer(result), QString("No number of groups up to 100000 gives NeI ≥ 1000000"));

        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
        QSignalSpy ended(study, &TStudyChild::StudyEnded);
        QVERIFY(ended.wait(10000));
        QCOMPARE(ControlOf<QLabel>(study, "GroupsNeededNote")->text(),
                 QString("At least 27 groups (27.412) give NeI ≥ 500; Ne/N = 0.31"));
        const QList<QAbstractSeries *> series = ChartOf(study, "GroupsChart")->series();
        QCOMPARE(series.size(), 3); // the curve, the target, the found s
        // The target is a level line at 500 across the whole curve, from its first s to its last,
        // so it needs just two points.
        QCOMPARE(Points(series[1]), (QList<QPointF>{{1, 500}, {100, 500}}));
        QCOMPARE(Points(series[2]), (QList<QPointF>{{27.412, 500.25}}));

        // Past the form's 100 groups the chart marks where the form ends,
        // and shows the curve up to twice the answer; the table has it all.
        ui.frame->StudyHost().runner = [](const StudyWindow::TStudySettings &asked, const Studies::TStudyControl &) {
            Studies::TGroupsResult beyond = GroupsFixture(std::get<Studies::TGroupsSettings>(asked));
            beyond.groups = 127.5;
            beyond.wholeGroups = 128;
            beyond.beyondForm = true;
            // The curve goes far past the answer on purpose. Twice 127.5 is 255, so the point at
            // 150 is still drawn and the one at 100000 is not.
            beyond.curve = {{1, {18, 17, 16}}, {100, {400, 390, 380}}, {127.5, {500.25, 480, 470}},
                            {150, {2500, 2400, 2300}}, {100000, {1e6, 1e6, 1e6}}};
            return Studies::TStudyFile(beyond);
        };
        study = ui.frame->StudyHost().StartStudy("Doc", settings);
        // Each study needs its own spy; the one above listens to the first window only.
        QSignalSpy beyondEnded(study, &TStudyChild::StudyEnded);
        QVERIFY(beyondEnded.wait(10000));
        const QList<QAbstractSeries *> beyondSeries = ChartOf(study, "GroupsChart")->series();
        // The curve, the target, the form's limit and the found s. The limit stands before the
        // found point, which moves from index 2 to index 3.
        QCOMPARE(beyondSeries.size(), 4);
        QCOMPARE(Points(beyondSeries[0]).last(), QPointF(150, 2500));
        QCOMPARE(beyondSeries[2]->name(), QString("Form's limit, s = 100"));
        // An upright line at s = 100 from 0 to the highest point drawn, 2500, and not to the 1e6
        // of the point that was left out.
        QCOMPARE(Points(beyondSeries[2]), (QList<QPointF>{{100, 0}, {100, 2500}}));
        QCOMPARE(beyondSeries[3]->name(), QString("s = 127.500, beyond the form's range"));
        QCOMPARE(TableOf(study, "CurveTable")->model()->rowCount(), 5);
    }

    void tablesSortAndCopyAsTabText()
    {
        TStudyTable table("Table", CellTable({{"name", Studies::TCellKind::Text}, {"value", Studies::TCellKind::Number}},
                                             {{Studies::TCell::Text("b"), Studies::TCell::Number(10)},
                                              {Studies::TCell::Text("a"), Studies::TCell::Number(9)},
                                              {Studies::TCell::Text("c"), Studies::TCell::Number(100)}}));
        // The values are chosen to tell numbers from text: sorted as numbers they run 9, 10, 100,
        // but as text 9 would come last.
        table.sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(table.Text(u'\t'), QString("name\tvalue\na\t9\nb\t10\nc\t100\n"));
        // Now the rows are c, b, a, so rows 1 and 2 of the value column hold 10 and 9. The
        // selection goes by what is shown, and the copy has to follow that order.
        table.sortByColumn(0, Qt::DescendingOrder);
        table.selectionModel()->select(table.model()->index(1, 1), QItemSelectionModel::Select);
        table.selectionModel()->select(table.model()->index(2, 1), QItemSelectionModel::Select);
        QTest::keySequence(&table, QKeySequence::Copy);
        // Only the caption of the selected column is copied along, not that of the name column.
        QCOMPARE(QApplication::clipboard()->text(), QString("value\n10\n9\n"));
        const Studies::TResultTable quoted =
            CellTable({{"Value, as \"typed\"", Studies::TCellKind::Text}}, {{Studies::TCell::Text("s, n")}});
        // A caption or cell that holds the separator or a quote is put in quotes, and a quote
        // inside it is doubled. The comma is tested here because the tab text above needs no
        // quoting.
        QCOMPARE(TStudyTable("Quoted", quoted).Text(u','), QString("\"Value, as \"\"typed\"\"\"\n\"s, n\"\n"));
    }

    // A document saved under a name ending in .tsv opens again as the
    // document it is, from File Open and from the command line alike; a
    // study file damaged by hand still gets the study file's own message.
    void aTsvFileOpensAsAStudyOnlyWhenItBeginsAsOne()
    {
        TUiFixture ui;
        QTemporaryDir folder;
        Ecoform::TEcoChild *document = ui.Document();
        TypeInto(document, "GroupSize", "30");
        QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn1"), Qt::LeftButton);
        const QString saved = folder.filePath("x.tsv");
        // The type first: chosen after the name, it would replace the name's extension.
        ui.dialogs.answer = [&saved](QDialog &dialog) {
            // Triggering Save As may bring up a message as well as the file dialog; any dialog
            // that is no file dialog is answered with Ok.
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            if (!files)
                return int(QMessageBox::Ok);
            files->selectNameFilter("All Files (*.*)");
            files->selectFile(saved);
            return int(QDialog::Accepted);
        };
        ControlOf<QAction>(document, "FileSaveAsItem")->trigger();
        QVERIFY(QFile::exists(saved));
        // Forgets the dialogs of the save, so that the check for messages in the loop sees only
        // those of the opening.
        ui.dialogs.seen.clear();
        // Both ways of opening a file have the same signature, so the loop calls them through a
        // pointer to member and holds them to the same result.
        for (const auto open : {&Main::TMainForm::OpenDocumentFile, &Main::TMainForm::OpenNamedFile}) {
            Ecoform::TEcoChild *opened = (ui.frame.get()->*open)(saved);
            QVERIFY(opened);
            QCOMPARE(opened->windowTitle(), QString("x.tsv"));
            QCOMPARE(ControlOf<QLineEdit>(opened, "GroupSize")->text(), QString("30.000"));
            // No message at all: the file must not be tried as a study first and complained about
            // before it opens as a document.
            QCOMPARE(ui.dialogs.Texts(), QStringList());
        }

        const QString damaged = folder.filePath("damaged.tsv");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# quillmere-study 1.0\n# GroupSize: 20.830\n");
        file.close();
        ui.dialogs.answer = [](QDialog &) { return int(QMessageBox::Ok); };
        // Taken before the attempt, as a file that cannot be read must not leave an empty window
        // behind.
        const qsizetype windows = ui.Children().size();
        QVERIFY(!ui.frame->OpenDocumentFile(damaged));
        QCOMPARE(ui.Children().size(), windows);
        QCOMPARE(ui.dialogs.Texts(), QStringList{damaged + ": line 2: expected the line '# command: ...'"});
        QCOMPARE(ui.dialogs.seen[0].icon, QMessageBox::Critical);
    }

    void exportAndCopyTakeTheActiveChartOrTable()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        Studies::TSensitivitySettings settings;
        TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
        QSignalSpy ended(study, &TStudyChild::StudyEnded);
        QVERIFY(ended.wait(10000));
        QTemporaryDir folder;

        TStudyTable *table = TableOf(study, "ElasticityTable");
        // Export and Copy take the view that has the focus, so the focus decides here between the
        // table and the chart on the same page.
        table->setFocus();
        // The name is given without an extension. The filter chosen in the dialog has to add .csv,
        // and the file is then read back under that name.
        ui.dialogs.answer = ChooseFile(folder.filePath("elasticities"), "Comma-separated values (*.csv)");
        study->Export();
        QFile csv(folder.filePath("elasticities.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(csv.readAll()), table->Text(u','));
        // The same table goes to the clipboard with tabs, whatever separator the export before it
        // used.
        study->Copy();
        QCOMPARE(QApplication::clipboard()->text(), table->Text(u'\t'));
        // A write that fails is reported, as a chart window's is.
        ui.dialogs.answer = ChooseFile(folder.filePath("missing/elasticities.tsv"));
        // The folder "missing" was never made, so the file cannot be created and the export has to
        // say so with the full path.
        study->Export();
        QVERIFY2(ui.dialogs.Texts().constLast().startsWith(folder.filePath("missing/elasticities.tsv") +
                                                           " could not be written: "),
                 qPrintable(ui.dialogs.Texts().constLast()));

        ControlOf<QChartView>(study, "TornadoChart")->setFocus();
        ui.dialogs.answer = [&](QDialog &dialog) {
            if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
                files->selectFile(folder.filePath("tornado.svg"));
                return int(QDialog::Accepted);
            }
            return int(QDialog::Accepted); // the picture's size as offered
        };
        // A picture takes two dialogs, the file name first and then the size. The last one seen is
        // therefore the size dialog.
        study->Export();
        QFile svg(folder.filePath("tornado.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
        QCOMPARE(ChartOf(study, "TornadoChart")->title(), QString("Elasticities of the effective sizes"));
        QCOMPARE(ui.dialogs.seen.last().objectName, QString("PictureSizeDlg"));
        study->Copy();
        // A copied chart reaches the clipboard as a picture, where the table gave text.
        QVERIFY(!QApplication::clipboard()->image().isNull());
    }

    // A saved study offers its file's name without the ".tsv", as a
    // document's windows offer theirs, for every file made from it.
    void exportAndPrintOfferTheStudysNameWithoutItsExtension()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        Studies::TSweepSettings settings;
        settings.axes = {{"s", Ecoform::TEdit::GroupSize, "10,20,-5", {"10.000", "20.000", "-5.000"}}};
        TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
        QSignalSpy ended(study, &TStudyChild::StudyEnded);
        QVERIFY(ended.wait(10000));
        QTemporaryDir folder;
        ui.dialogs.answer = ChooseFile(folder.filePath("sweep.tsv"));
        QVERIFY(study->SaveAs());
        QCOMPARE(study->windowTitle(), QString("sweep.tsv -- Parameter Sweep"));

        QStringList offered;
        // Notes the name each dialog offers and then rejects it, so nothing is written or printed
        // and the offers can be read in one list.
        ui.dialogs.answer = [&offered](QDialog &dialog) {
            if (auto *files = qobject_cast<QFileDialog *>(&dialog))
                offered << QFileInfo(files->selectedFiles().value(0)).fileName();
            else if (auto *print = qobject_cast<QPrintDialog *>(&dialog))
                offered << print->printer()->docName();
            return int(QDialog::Rejected);
        };
        ControlOf<QChartView>(study, "NeIChart")->setFocus();
        study->Export();
        study->Print();
        // A table offers .tsv and the name of its page, while the chart above offered .png and its
        // own title.
        TableOf(study, "NeINotRunTable")->setFocus();
        study->Export();
        // A chart too small to show its title still names its picture.
        ui.Children().last()->resize(260, 220);
        QCoreApplication::processEvents();
        // Proves that the window really is small enough for the title to be gone; otherwise the
        // last export would only repeat the first.
        QVERIFY(ChartOf(study, "NeIChart")->title().isEmpty());
        ControlOf<QChartView>(study, "NeIChart")->setFocus();
        study->Export();
        // In the order asked for: the chart, the printout, which is named after the study alone,
        // the table, and the chart again without its visible title.
        QCOMPARE(offered, (QStringList{"sweep -- Parameter Sweep NeI against s.png", "sweep -- Parameter Sweep",
                                       "sweep -- Parameter Sweep NeI.tsv", "sweep -- Parameter Sweep NeI against s.png"}));
    }

    // The load empties an edit whose value it refuses, and the checks after
    // it cannot read the form; Run still runs it, and so does a study.
    void aLoadThatRefusedAValueIsStudiedAsRunRunsIt()
    {
        TUiFixture ui;
        ui.dialogs.answer = AnswerReplicates(2);
        Ecoform::TEcoChild *document =
            ui.frame->OpenDocumentFile(QUILLMERE_GOLDEN "/hand_varb5_row0_ECO/hand_varb5_row0.ECO");
        QVERIFY(document);
        // Shows that the file does bring a refused value, or the rest of the test would say
        // nothing about this case.
        QCOMPARE(ControlOf<QLineEdit>(document, "FemaleMatesVariance")->text(), QString());
        FocusOn(document, "BitBtn1");
        // Opening the file may already have shown messages, so the dialogs of the study are
        // counted from here.
        const qsizetype shownBefore = ui.dialogs.seen.size();
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(document).ReplicatesItem());
        QVERIFY(study && study->Study());
        QCOMPARE(ui.dialogs.seen.size(), shownBefore + 1); // the Replicates dialog alone
        const auto &result = std::get<Studies::TReplicatesResult>(*study->Study());
        QCOMPARE(result.replicates.size(), std::size_t(2));

        // Presses Run in effect, on the same form. The first replicate has to give the same number
        // of generations and the same three sizes as the document does.
        document->EcoForm1OK();
        const GeneEng::TGeneEng &engine = document->Document().GeneEng1();
        const auto pressed = Ecoform::SummaryValues(engine, ui.program.GenerationsRun);
        QCOMPARE(result.replicates[0].generations, int(ui.program.GenerationsRun));
        for (int ne = 0; ne < 3; ++ne)
            QCOMPARE(result.replicates[0].ne[ne], double(pressed[ne]));
    }

    void replicatesFromTheMenuShowTheCoresFigures()
    {
        TUiFixture ui;
        ui.dialogs.answer = AnswerReplicates(20);
        Ecoform::TEcoChild *document = ui.Document();
        ControlOf<QCheckBox>(document, "StochasticCheckBox")->click();
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(document).ReplicatesItem());
        QVERIFY(study && study->Study());
        // The same form and number of replicates are run again without a window. Equal settings
        // have to give equal figures, or a comparison with random noise switched on could not
        // hold.
        const Studies::TReplicatesResult expected =
            Studies::RunReplicates({Studies::StudyFormOf(document->Document()), 20}, {});
        TStudyTable *summary = TableOf(study, "SummaryTable");
        // The rows of the summary follow the order of TNe, so the number of the size serves both
        // as row and as index into the summaries.
        for (Studies::TNe ne : Studies::AllNe) {
            const Studies::TSummaryStatistics &s = expected.summaries[static_cast<int>(ne)];
            const int row = static_cast<int>(ne);
            QCOMPARE(Cell(summary, row, 1), TableNumber(s.mean));
            QCOMPARE(Cell(summary, row, 2), TableNumber(s.median));
            QCOMPARE(Cell(summary, row, 3), TableNumber(s.q2_5));
            QCOMPARE(Cell(summary, row, 4), TableNumber(s.q97_5));
        }
        QVERIFY(ControlOf<QLabel>(study, "SummaryNote")
                    ->text()
                    .endsWith(QString("; %1 stopped early, %2 failed")
                                  .arg(expected.counts->stopped)
                                  .arg(expected.counts->failed)));
        // The sizes begin at generation 2, the first that has them; the
        // correlations at generation 1.
        for (QAbstractSeries *series : ChartOf(study, "EffectiveSizesChart")->series()) {
            // Bands and medians come mixed in one list. A band is an area series without points of
            // its own, so its upper edge stands for it.
            const QList<QPointF> points = series->type() == QAbstractSeries::SeriesTypeArea
                                              ? qobject_cast<QAreaSeries *>(series)->upperSeries()->points()
                                              : Points(series);
            QVERIFY2(!points.isEmpty() && points.first().x() == 2, qPrintable(series->name()));
        }
        // Index 2 is the median of the first correlation, after its two bands.
        QCOMPARE(Points(ChartOf(study, "GeneCorrelationsChart")->series()[2]).first().x(), 1.0);
    }

    // A generation's Net swings far either way under noise: the chart is
    // fitted to the medians and the 50 % bands, and says that the 95 % bands
    // run off it; the correlations keep every band in sight.
    void theReplicatesSizesChartShowsTheMediansApart()
    {
        TUiFixture ui;
        ui.dialogs.answer = AnswerReplicates(300);
        Ecoform::TEcoChild *document = ui.Document();
        ControlOf<QCheckBox>(document, "StochasticCheckBox")->click();
        // The variance is typed first and the focus then moved away, so that the value is checked
        // and in force before the second box is ticked.
        TypeInto(document, "StochasticVariance", "10");
        FocusOn(document, "GroupSize");
        ControlOf<QCheckBox>(document, "StochasticNCheck")->click();
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(document).ReplicatesItem());
        QVERIFY(study && study->Study());
        const auto &result = std::get<Studies::TReplicatesResult>(*study->Study());
        // Collects two heights over the sizes alone: the top of the 95 % bands, and the top of all
        // that the chart promises to show, which are the medians and the upper quartiles. Infinite
        // values are passed over, as one would hide every finite maximum.
        double highest95 = 0, highestMiddle = 0;
        for (const Studies::TGenerationStatistics &cell : result.generations)
            if (cell.series >= Studies::TSeries::NeI && std::isfinite(cell.values.q97_5)) {
                highest95 = std::max(highest95, cell.values.q97_5);
                highestMiddle = std::max({highestMiddle, cell.values.q75, cell.values.median});
            }
        // A condition on the data and not on the chart: only if the 95 % bands reach far above the
        // rest can the next check tell the two ways of fitting the axis apart.
        QVERIFY2(highest95 > 2 * highestMiddle, "the fixture must swing");
        QChart *sizes = ChartOf(study, "EffectiveSizesChart");
        auto *y = qobject_cast<QValueAxis *>(sizes->axes(Qt::Vertical).first());
        // The axis has to take in the medians and 50 % bands, yet end below the top of the 95 %
        // bands. The title must then say that they run off.
        QVERIFY(y->max() >= highestMiddle && y->max() < highest95);
        QVERIFY(Chartfrm::ChartTitle(*sizes).endsWith("(the 95 % bands run off the chart)"));
        QChart *correlations = ChartOf(study, "GeneCorrelationsChart");
        // No addition to this title, since nothing runs off the correlations chart.
        QCOMPARE(Chartfrm::ChartTitle(*correlations), QString("Gene Correlations"));
    }

    // Without dispersal Nea is infinite: the pages that show the sizes say
    // what that means and link to the User's Guide; the others do not.
    void pagesWithInfiniteSizesSayWhatTheyMean()
    {
        TUiFixture ui;
        ui.dialogs.answer = AnswerReplicates(5);
        Ecoform::TEcoChild *document = ui.Document();
        // Both dispersals have to be 0, and each is checked as the focus leaves it, so every edit
        // is followed by a move to another control.
        TypeInto(document, "MaleDispersal", "0");
        FocusOn(document, "FemaleDispersal");
        TypeInto(document, "FemaleDispersal", "0");
        FocusOn(document, "GroupSize");
        ControlOf<QCheckBox>(document, "StochasticCheckBox")->click();
        TStudyChild *study = RunFromMenu(ui, StudyMenuOf(document).ReplicatesItem());
        QVERIFY(study && study->Study());
        // The name of each note is made from that of its page, so the lookup also fixes on which
        // page the note stands.
        for (const char *page : {"EffectiveSizes", "Histograms", "Summary", "Generations"}) {
            auto *note = study->findChild<QLabel *>(QString(page) + "ViewsSizesNote");
            QVERIFY2(note && note->text().startsWith("An infinite Nea means"), page);
            QVERIFY(note->text().contains("href=\"unusual-sizes\""));
        }
        QVERIFY(!study->findChild<QLabel *>("GeneCorrelationsViewsSizesNote"));
        QSignalSpy guide(study, &TStudyChild::GuideRequested);
        // Sends the signal a click on the link would send. The window has to pass on the link's
        // target unchanged as its request for the guide.
        emit study->findChild<QLabel *>("SummaryViewsSizesNote")->linkActivated("unusual-sizes");
        QCOMPARE(guide.size(), 1);
        QCOMPARE(guide.first().first().toString(), QString("unusual-sizes"));
    }

    // One draw of three refused: the page says so, and that the laws reach
    // well outside what the model accepts; the refused draw is listed.
    void anUncertaintyStudySaysWhenItsLawsReachOutsideTheModel()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        Studies::TUncertaintySettings settings;
        // The parser returns a variant, and std::get throws if the text was not understood, so a
        // mistyped law fails the test at once.
        settings.varied = {std::get<Studies::TVariedValue>(Studies::ParseVariedValue("n=normal(1)"))};
        TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
        QSignalSpy ended(study, &TStudyChild::StudyEnded);
        QVERIFY(ended.wait(10000));
        const QString note = ControlOf<QLabel>(study, "UncertaintyNote")->text();
        // The fixture has two draws that ran and one refused, and 1 / 3 is shown as 33.3 %. A
        // third refused is enough for the added sentence about the laws.
        QVERIFY2(note.startsWith("3 draws, 1 refused by the form (33.3 %)"), qPrintable(note));
        QVERIFY(note.contains("The laws reach well outside what the model accepts"));
        TStudyTable *refused = TableOf(study, "RefusedDrawTable");
        QCOMPARE(refused->model()->rowCount(), 1);
        QCOMPARE(Cell(refused, 0, 2), QString("Not a Valid Number.  Must be >= 1.000 and <= 100.000"));
        // The refused draw has a row here too, beside its own table, so the numbering 1, 2, 3 has
        // no gap.
        QCOMPARE(TableOf(study, "DrawTable")->model()->rowCount(), 3);
    }

    // Without dispersal Nea is infinite: the pages that show sizes say what it means.
    void anUncertaintyStudyWithInfiniteSizesSaysWhatTheyMean()
    {
        TUiFixture ui;
        Studies::TUncertaintySettings settings;
        settings.form = Studies::DefaultStudyForm();
        // No edit checks this text, so it is written as the check would leave it, with three
        // decimals. The array is indexed by the number of the edit.
        settings.form.texts[static_cast<int>(Ecoform::TEdit::MaleDispersal)] = "0.000";
        settings.form.texts[static_cast<int>(Ecoform::TEdit::FemaleDispersal)] = "0.000";
        settings.varied = {std::get<Studies::TVariedValue>(Studies::ParseVariedValue("s=normal(2)"))};
        // Ten draws keep the real computation short; the sizes are infinite in each, so more would
        // not change the notes.
        settings.draws = 10;
        TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
        QSignalSpy ended(study, &TStudyChild::StudyEnded);
        QVERIFY(ended.wait(60000));
        QVERIFY(study->Study());
        for (const char *page : {"Uncertainty", "Histograms", "Draws"}) {
            auto *note = study->findChild<QLabel *>(QString(page) + "ViewsSizesNote");
            QVERIFY2(note && note->text().startsWith("An infinite Nea means"), page);
        }
        // Correlations have no sizes on their page, so no explanation is due there.
        QVERIFY(!study->findChild<QLabel *>("CorrelationsViewsSizesNote"));
    }

    void sweepSensitivityAndGroupsFromTheMenuShowTheCoresFigures()
    {
        TUiFixture ui;
        Ecoform::TEcoChild *document = ui.Document();
        StudyWindow::TStudyMenu &menu = StudyMenuOf(document);
        // Taken before any study starts, so the expected figures are computed from the form the
        // windows are given.
        const Studies::TStudyForm form = Studies::StudyFormOf(document->Document());
        ui.dialogs.answer = [](QDialog &) { return int(QDialog::Accepted); }; // every dialog as it opens

        TStudyChild *sensitivity = RunFromMenu(ui, menu.SensitivityItem());
        QVERIFY(sensitivity && sensitivity->Study());
        // Only the form is set. The other settings are left at their defaults, and the study from
        // the menu has to use the same ones.
        const Studies::TSensitivityResult elasticities = Studies::RunSensitivity({form}, {});
        TStudyTable *table = TableOf(sensitivity, "ElasticityTable");
        // Compared before the loop, which goes by the rows shown and would otherwise pass over a
        // missing one.
        QCOMPARE(table->model()->rowCount(), static_cast<int>(elasticities.values.size()));
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const Studies::TElasticity &value = elasticities.values[static_cast<std::size_t>(row)];
            QCOMPARE(Cell(table, row, 0), StudyWindow::Utf8(value.parameter));
            QCOMPARE(Cell(table, row, 1), TableNumber(Studies::At(value.elasticity, Studies::TNe::NeI)));
        }

        TStudyChild *groups = RunFromMenu(ui, menu.GroupsItem());
        QVERIFY(groups && groups->Study());
        // The dialog was accepted as it opened, so the answer has to be that of the default
        // settings, down to the wording.
        QCOMPARE(ControlOf<QLabel>(groups, "GroupsNeededNote")->text(),
                 StudyWindow::GroupsAnswer(Studies::RunGroupsNeeded({form}, {})));

        TStudyChild *sweep = RunFromMenu(ui, menu.SweepItem());
        QVERIFY(sweep && sweep->Study());
        // The axis was chosen by the dialog, so the settings are taken from the window and the
        // same sweep is run again without it.
        const Studies::TSweepResult swept =
            Studies::RunSweep(std::get<Studies::TSweepSettings>(*sweep->Settings()), {});
        TStudyTable *points = TableOf(sweep, "PointTable");
        QCOMPARE(points->model()->rowCount(), static_cast<int>(swept.points.size()));
        for (int row = 0; row < points->model()->rowCount(); ++row) {
            const Studies::TSweepPoint &point = swept.points[static_cast<std::size_t>(row)];
            QCOMPARE(Cell(points, row, 0), StudyWindow::Utf8(point.texts[0]));
            // With one swept edit NeI stands in column 5, as the two-edit sweep's column 6 less
            // one.
            QCOMPARE(Cell(points, row, 5), TableNumber(Studies::At(point.run.ne, Studies::TNe::NeI)));
        }
    }

    // With replicates, each kind's window shows the cells of the file it
    // saves (and of the tables quillmere-study writes beside it), read
    // through the table models: the saved table and the screen agree.
    void everyShownCellIsTheCellOfTheSavedFile()
    {
        TUiFixture ui;
        Ecoform::TEcoChild *document = ui.Document();
        // Both boxes bring in random variation, so that replicates differ and the spreads and
        // quantiles in the tables are real figures.
        for (const char *box : {"StochasticCheckBox", "StochasticNCheck"})
            ControlOf<QCheckBox>(document, box)->click();
        const Studies::TStudyForm form = Studies::StudyFormOf(document->Document());
        // The shares below the targets, and summaries that start later, are
        // columns and cells like any other.
        Studies::TSweepSettings sweep{form, {}, 3, {}, 10, {50, 500}};
        // 10, 11 and 12 for s and 2 and 3 for n make 6 points, and 18 runs with 3 replicates each.
        for (const char *axis : {"s=10:12:1", "n=2,3"})
            sweep.axes.push_back(std::get<Studies::TSweepAxis>(Studies::ParseSweepAxis(axis)));
        Studies::TUncertaintySettings uncertainty;
        uncertainty.form = form;
        for (const char *varied : {"s=normal(10,2)", "n=lognormal(0.5)"})
            uncertainty.varied.push_back(std::get<Studies::TVariedValue>(Studies::ParseVariedValue(varied)));
        // 40 draws with 2 replicates each, 80 runs: few enough for a test, yet enough for every
        // summary to have figures.
        uncertainty.draws = 40;
        uncertainty.replicates = 2;
        const StudyWindow::TStudySettings kinds[] = {
            Studies::TReplicatesSettings{form, 20, 10, {50, 500}},
            sweep,
            Studies::TSensitivitySettings{form, 0.05, 2},
            Studies::TGroupsSettings{form, 50, Studies::TNe::NeI, 2},
            uncertainty,
        };
        QTemporaryDir folder;
        for (const StudyWindow::TStudySettings &settings : kinds) {
            TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
            QSignalSpy ended(study, &TStudyChild::StudyEnded);
            QVERIFY(ended.wait(60000));
            QVERIFY(study->Study());
            // The kind is part of the name, so each study gets a file of its own in the shared
            // folder.
            const QString name = folder.filePath(StudyWindow::KindCaption(StudyWindow::KindOf(settings)) + ".tsv");
            ui.dialogs.answer = ChooseFile(name);
            QVERIFY(study->SaveAs());
            QFile file(name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const std::string saved = file.readAll().toStdString();
            const Studies::TStudyFile &result = *study->Study();
            // The saved file holds one main table. It is compared as read from disk, while the
            // other tables of the kind are written here from the result, as they have no place in
            // that file.
            switch (StudyWindow::KindOf(settings)) {
            case StudyWindow::TStudyKind::Replicates:
                ExpectCellsOfFile(TableOf(study, "GenerationTable"), saved, "generations");
                ExpectCellsOfFile(TableOf(study, "SummaryTable"),
                                  Written(Studies::WriteReplicateSummaries, result), "summaries");
                break;
            case StudyWindow::TStudyKind::Sweep:
                ExpectCellsOfFile(TableOf(study, "PointTable"), saved, "points");
                break;
            case StudyWindow::TStudyKind::Sensitivity:
                ExpectCellsOfFile(TableOf(study, "ElasticityTable"), saved, "elasticities");
                break;
            case StudyWindow::TStudyKind::GroupsNeeded:
                // For this kind the saved file holds the answer but not the curve, so the curve is
                // written out separately.
                ExpectCellsOfFile(TableOf(study, "CurveTable"), Written(Studies::WriteGroupsCurve, result), "curve");
                break;
            case StudyWindow::TStudyKind::Uncertainty:
                ExpectCellsOfFile(TableOf(study, "DrawTable"), saved, "draws");
                ExpectCellsOfFile(TableOf(study, "UncertaintySummaryTable"),
                                  Written(Studies::WriteUncertaintySummaries, result), "summaries");
                ExpectCellsOfFile(TableOf(study, "CorrelationTable"),
                                  Written(Studies::WriteUncertaintyCorrelations, result), "correlations");
                break;
            }
            // A failure inside ExpectCellsOfFile returned from that helper only. Without this
            // check the loop would go on to further kinds and bury the first message.
            if (QTest::currentTestFailed())
                return;
            // Each setting shown is a '#' line of the file.
            TStudyTable *shown = TableOf(study, "SettingsTable");
            // More rows than the form has edits and boxes, so the study's own settings have to be
            // listed as well.
            QVERIFY(shown->model()->rowCount() > Ecoform::EditCount + Ecoform::CheckCount);
            const QString lines = QString::fromStdString(saved);
            for (int row = 0; row < shown->model()->rowCount(); ++row) {
                // Built from the name in column 2 and the value in column 1. The newlines on both
                // sides make the search match a whole line, so that a value of 20 is not found in
                // a line that ends in 200.
                const QString line = "\n# " + Cell(shown, row, 2) + ": " + Cell(shown, row, 1) + "\n";
                QVERIFY2(lines.contains(line), qPrintable(line));
            }
        }
    }

    void savedStudiesReopenWithTheirResults()
    {
        TUiFixture ui;
        const Studies::TStudyForm form = Studies::StudyFormOf(ui.Document()->Document());
        auto axis = std::get<Studies::TSweepAxis>(Studies::ParseSweepAxis("s=10:12:1"));
        Studies::TSweepSettings sweep;
        sweep.form = form;
        sweep.axes = {axis};
        Studies::TUncertaintySettings uncertainty;
        uncertainty.form = form;
        uncertainty.varied = {std::get<Studies::TVariedValue>(Studies::ParseVariedValue("n=normal(0.8)"))};
        uncertainty.draws = 50;
        // Each kind with the view whose text must come back as it was shown.
        const std::vector<std::pair<StudyWindow::TStudySettings, const char *>> kinds = {
            {Studies::TReplicatesSettings{form, 20}, "SummaryTable"},
            {sweep, "PointTable"},
            {Studies::TSensitivitySettings{form}, "ElasticityTable"},
            {Studies::TGroupsSettings{form, 50}, "GroupsNeededNote"},
            {uncertainty, "CorrelationTable"},
            {uncertainty, "RefusedDrawTable"},
        };
        // Takes the name of a label or of a table and returns its text either way, so one list can
        // hold both sorts of view. The label is looked for first and the table only if there is
        // none.
        const auto shown = [](TStudyChild *study, const char *view) {
            if (auto *label = study->findChild<QLabel *>(view))
                return label->text();
            return TableOf(study, view)->Text(u'\t');
        };
        QTemporaryDir folder;
        for (const auto &[settings, view] : kinds) {
            TStudyChild *study = ui.frame->StudyHost().StartStudy("Doc", settings);
            QSignalSpy ended(study, &TStudyChild::StudyEnded);
            QVERIFY(ended.wait(60000));
            QVERIFY2(study->Study(), view);
            // Named after the view and not the kind, since one kind appears twice in the list and
            // would overwrite its own file.
            const QString name = folder.filePath(QString(view) + ".tsv");
            ui.dialogs.answer = ChooseFile(name);
            QVERIFY(study->SaveAs());
            QVERIFY(!study->Modified());
            QFile saved(name);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // Compares the file byte for byte with the text of the result in memory, before
            // anything is read back.
            QCOMPARE(saved.readAll().toStdString(), StudyWindow::StudyFileText(*study->Study()));

            // The return value is the document opened, and a study file opens none. The new window
            // is therefore found as the last child, and it must not be the one the study was saved
            // from.
            QVERIFY(!ui.frame->OpenDocumentFile(name));
            TStudyChild *reopened = LastStudy(ui);
            QVERIFY(reopened && reopened != study);
            QVERIFY(!reopened->Modified());
            // The saved window took its title from the file, so both windows now show the file's
            // name and the kind.
            QCOMPARE(reopened->windowTitle(), study->windowTitle());
            QVERIFY(study->windowTitle().startsWith(QString(view) + ".tsv -- "));
            // The groups file holds the answer without the curve it was found on.
            if (std::holds_alternative<Studies::TGroupsSettings>(settings))
                QVERIFY(shown(reopened, view).startsWith(shown(study, view) + "\n"));
            else
                QCOMPARE(shown(reopened, view), shown(study, view));
            QVERIFY(reopened->findChild<QAction *>("RunAgainItem")->isEnabled());
            // The file opened last comes first in the list that Reopen offers.
            QCOMPARE(Ecoform::RememberedSettings::RecentFiles().constFirst(), name);
            // The file keeps no summaries of single replicates: no empty
            // histograms, but the way to compute them.
            if (std::holds_alternative<Studies::TReplicatesSettings>(settings)) {
                // The first window still holds the single replicates in memory and can draw them;
                // the reopened one has just what the file kept.
                QVERIFY(study->findChild<QChartView *>("NeIHistogram"));
                QVERIFY(!reopened->findChild<QChartView *>("NeIHistogram"));
                auto *runAgain = reopened->findChild<QPushButton *>("HistogramsPageRunAgain");
                QVERIFY(runAgain && !study->findChild<QPushButton *>("HistogramsPageRunAgain"));
                // The spy listens to the reopened window, and is set before the click that starts
                // its run.
                QSignalSpy again(reopened, &TStudyChild::StudyEnded);
                runAgain->click();
                QVERIFY(reopened->Running());
                QVERIFY(again.wait(60000));
                // The run gives the window its single replicates back, so the histograms replace
                // the button's page.
                QVERIFY(reopened->findChild<QChartView *>("NeIHistogram"));
            }
        }
    }
};

QTEST_MAIN(StudyWindowTest)
#include "StudyWindowTest.moc"
