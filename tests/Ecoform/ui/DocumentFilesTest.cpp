// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"

#include "Chartfrm/TChart.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

using Ecoform::TEcoChild;

namespace {

// Drives document windows through their own controls and menu items: files are opened and saved in
// a temporary folder, then captions, edits and the memo are read back. Dialogs are answered by a
// function set on the fixture beforehand, because they appear inside the call that opens them;
// what was shown is kept in ui.dialogs.seen. The three byte constants are parts of files: a table
// alone, parameters alone, and rows that repeat the inputs and follow the parameters in a full
// file.
const QByteArray TableFile = "1\r\n"
                             "t\tF\tTheta\tAlpha\tFis\tFit\tFst\tNeI\tNet\tNea\r\n"
                             "0\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\r\n"
                             "1\t0.010\t0.020\t0.030\t-0.010\t0.011\t0.019\t0.000\t0.000\t0.000\r\n"
                             "2\t0.020\t0.030\t0.040\t-0.012\t0.021\t0.030\t40.000\t41.000\t42.000\r\n"
                             "3\t0.030\t0.040\t0.050\t-0.013\t0.031\t0.040\t45.000\t46.000\t47.000\r\n";

const QByteArray ParameterBlock = "1\r\n30.000\r\n2.650\r\n1.330\r\n2.000\r\n1.440\r\n1.600\r\n0.600\r\n1.670\r\n"
                                  "0.670\r\n1.000\r\n0.020\r\n0\r\n0\r\n3\r\n";

const QByteArray AllValuesRows =
    "t\tn\tm\tk\tvk\tp\tvp\tb\tvb\tdm\tdf\tF\tTheta\tAlpha\tFis\tFit\tFst\tNeI\tNet\tNea\r\n"
    "0\t2.650\t1.330\t2.000\t1.440\t1.600\t0.600\t1.670\t0.670\t1.000\t0.020\t0.000\t0.000\t0.000\t0.000\t0.000\t0."
    "000\t0.000\t0.000\t0.000\r\n"
    "1\t2.650\t1.330\t2.000\t1.440\t1.600\t0.600\t1.670\t0.670\t1.000\t0.020\t0.010\t0.020\t0.030\t-0.010\t0.011\t0."
    "019\t0.000\t0.000\t0.000\r\n"
    "2\t2.650\t1.330\t2.000\t1.440\t1.600\t0.600\t1.670\t0.670\t1.000\t0.020\t0.020\t0.030\t0.040\t-0.012\t0.021\t0."
    "030\t40.000\t41.000\t42.000\r\n"
    "3\t2.650\t1.330\t2.000\t1.440\t1.600\t0.600\t1.670\t0.670\t1.000\t0.020\t0.030\t0.040\t0.050\t-0.013\t0.031\t0."
    "040\t45.000\t46.000\t47.000\r\n";

// A QVERIFY in a helper returns from the helper only, so the test would go on with the failure
// recorded. The file is closed when the QFile goes out of scope, hence complete when the test
// opens it.
void WriteFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report's first seven columns: generation and the six correlations
// and indices, which a file holds to their shown three decimals.
QStringList ReportCorrelations(TEcoChild *document)
{
    QStringList columns;
    for (const QString &line : MemoLines(document))
        columns << line.split(" \t ").mid(0, 7).join(u'|');
    return columns;
}

void Run(TEcoChild *document)
{
    QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn1"), Qt::LeftButton);
}

} // namespace

// Qt Test calls the private slots in turn, and a slot whose name ends in _data fills the rows for
// the slot it is named after. Each test makes its own fixture, so none relies on windows left by
// another.
class DocumentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void openChoosesTheReaderByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("groupSize");
        QTest::addColumn<int>("reportRows");
        const QByteArray allValues = ParameterBlock + AllValuesRows;
        QTest::newRow("DATA.TAB") << "DATA.TAB" << TableFile << "20.830" << 3;
        QTest::newRow("data.tab") << "data.tab" << TableFile << "20.830" << 3;
        QTest::newRow("DATA.BAS") << "DATA.BAS" << ParameterBlock << "30.000" << 0;
        QTest::newRow("data.bas") << "data.bas" << ParameterBlock << "30.000" << 0;
        QTest::newRow("DATA.ECO") << "DATA.ECO" << allValues << "30.000" << 3;
        QTest::newRow("DATA") << "DATA" << allValues << "30.000" << 3;
        // A mixed-case ending is not taken for a table: this file holds parameters and all values,
        // and the group size of 30.000 shows that they were read, where a table would leave
        // 20.830.
        QTest::newRow("data.Tab") << "data.Tab" << allValues << "30.000" << 3;
    }

    void openChoosesTheReaderByExtension()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, groupSize);
        QFETCH(int, reportRows);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        WriteFile(path, contents);
        TUiFixture ui;
        ui.dialogs.answer = ChooseFile(path);

        MenuItemOf(ui.Document(), "FileOpenItem")->trigger();

        QCOMPARE(ui.dialogs.seen.size(), 1);
        QCOMPARE(ui.dialogs.seen.constFirst().objectName, QString("OpenDialog"));
        TEcoChild *opened = ui.Document();
        QCOMPARE(ui.Children().size(), 2);
        QCOMPARE(opened->windowTitle(), name);
        QCOMPARE(ControlOf<QLineEdit>(opened, "GroupSize")->text(), groupSize);
        const QString memo = ControlOf<QPlainTextEdit>(opened, "DataOutput")->toPlainText();
        // An empty memo still splits into one piece, which would count as -1 rows, so it is
        // handled first. Otherwise two pieces are not counted: a memo of five gives 3.
        QCOMPARE(memo.isEmpty() ? 0 : int(memo.split(u'\n').size()) - 2, reportRows);
        QVERIFY(!opened->Document().Modified());
        QCOMPARE(IsEnabledSave(opened), reportRows > 0);
    }

    void openingAChartFileGivesAnEmptyDocumentAndTheChartInFront()
    {
        QTemporaryDir folder;
        const QString chartFile = folder.filePath("corr.CHF");
        TUiFixture ui;
        Run(ui.Document());
        ControlOf<QAction>(ui.Document(), "GeneCorrelations1")->trigger();
        // A chart is itself the MDI subwindow, whereas a document is the widget inside one, which
        // is why the later cast to TEcoChild goes through widget().
        auto *chart = qobject_cast<Chartfrm::TChart *>(ui.Children().last());
        QVERIFY(chart);
        chart->ChartControl1->SaveChartFile(chartFile);

        ui.frame->OpenDocumentFile(chartFile);

        const QList<QMdiSubWindow *> children = ui.Children();
        // The first document and its chart, then the document opened for the file and the chart
        // loaded from it, in that order: hence indexes 2 and 3 below.
        QCOMPARE(children.size(), 4);
        auto *opened = qobject_cast<TEcoChild *>(children.at(2)->widget());
        QCOMPARE(opened->windowTitle(), QString("corr.CHF"));
        QCOMPARE(ControlOf<QLineEdit>(opened, "GroupSize")->text(), QString("20.830"));
        QVERIFY(ControlOf<QPlainTextEdit>(opened, "DataOutput")->toPlainText().isEmpty());
        QVERIFY(!opened->Document().Modified());
        QCOMPARE(ui.frame->MdiArea()->currentSubWindow(), children.at(3));
        QCOMPARE(children.at(3)->windowTitle(), QString("Chart"));
        QVERIFY(ui.dialogs.seen.isEmpty());
    }

    void aFailedLoadLeavesTheFormShowingWhatTheNextRunComputes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        // Cuts before the two switches and the final 3, keeping the line end after 0.020, so each
        // row can append its own switches and end in a line that is no number. The failure thus
        // comes after a switch has been given as 1.
        const QByteArray baseValues = ParameterBlock.left(ParameterBlock.indexOf("0\r\n0\r\n3"));
        QTest::newRow("cyclic .BAS") << "cyclic.BAS" << baseValues + "1\r\n12\r\nabc\r\n";
        QTest::newRow("stochastic .ECO") << "stochastic.ECO" << baseValues + "0\r\n1\r\n20\r\n0\r\nx\r\n";
        QTest::newRow("correlated .BAS") << "correlated.BAS" << baseValues + "0\r\n1\r\n20\r\n1\r\n0.5\r\nx\r\n";
    }

    void aFailedLoadLeavesTheFormShowingWhatTheNextRunComputes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        WriteFile(path, contents);
        TUiFixture ui;
        TEcoChild *untouched = ui.Document();
        Run(untouched);

        TEcoChild *failed = ui.frame->OpenDocumentFile(path);

        QCOMPARE(ui.dialogs.Texts(), QStringList{"Invalid numeric input"});
        const Ecoform::TEcoDocument &document = failed->Document();
        const GeneEng::TGeneEng &engine = document.GeneEng1();
        // Engine and check boxes must agree, or a run would use an option that the form does not
        // show. The loop below pins the boxes to off, though each file turns at least one option
        // on before its bad line.
        QCOMPARE(engine.CyclesOn, document.Checked(Ecoform::TCheck::CyclesCheckBox));
        QCOMPARE(engine.StochasticOn, document.Checked(Ecoform::TCheck::StochasticCheckBox));
        QCOMPARE(engine.CorrelatedOn, document.Checked(Ecoform::TCheck::CorrelatedCheckButton));
        for (const char *box : {"CyclesCheckBox", "StochasticCheckBox", "CorrelatedCheckButton"})
            QVERIFY2(!ControlOf<QCheckBox>(failed, box)->isChecked(), box);
        Run(failed);
        // Equal memos show that nothing read before the bad line, such as the group size of
        // 30.000, has a part in the run.
        QCOMPARE(MemoLines(failed), MemoLines(untouched));
    }

    void cancelledOpenMakesNoWindow()
    {
        TUiFixture ui;
        ui.frame->FileOpenItemClick();
        QCOMPARE(ui.Children().size(), 1);
    }

    void saveAsAndOpenGiveTheSameDocument()
    {
        QTemporaryDir folder;
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        TypeInto(document, "GroupSize", "30");
        Run(document);
        QString suggested;
        QStringList types;
        // Looks at the dialog before answering it, since the suggested name and the filters belong
        // to the dialog while it is open. Both results are captured by reference and checked after
        // the save; choose is a copy owned by the lambda.
        ui.dialogs.answer = [&, choose = ChooseFile(folder.filePath("round"), "All Values (*.ECO)")](QDialog &dialog) {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            suggested = QFileInfo(files->selectedFiles().value(0)).fileName();
            types = files->nameFilters();
            return choose(dialog);
        };

        ControlOf<QAction>(document, "FileSaveAsItem")->trigger();

        QCOMPARE(suggested, QString("Varnhol1.Eco"));
        QCOMPARE(types, (QStringList{"All Values (*.ECO)", "Base Values (*.BAS)", "Tables (*.TAB)", "All Files (*.*)"}));
        // The name was given without an ending; the chosen filter supplies .ECO.
        const QString saved = folder.filePath("round.ECO");
        QVERIFY(QFile::exists(saved));
        QCOMPARE(ui.dialogs.seen.constFirst().objectName, QString("SaveAsDlg"));
        QCOMPARE(document->windowTitle(), QString("round.ECO"));
        QVERIFY(!document->Document().Modified());
        QVERIFY(!QApplication::overrideCursor());

        TEcoChild *opened = ui.frame->OpenDocumentFile(saved);
        QCOMPARE(ControlOf<QLineEdit>(opened, "GroupSize")->text(), QString("30.000"));
        QCOMPARE(ReportCorrelations(opened), ReportCorrelations(document));
    }

    void answeringNoToReplaceKeepsTheFileAndCaption()
    {
        QTemporaryDir folder;
        const QString existing = folder.filePath("kept.BAS");
        WriteFile(existing, "old contents");
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        Run(document);
        ui.dialogs.answer = ChooseFile(existing, "Base Values (*.BAS)");

        document->FileSaveAsItemClick();

        QCOMPARE(ui.dialogs.Texts().last(), "Replace existing " + existing);
        QCOMPARE(ui.dialogs.seen.last().title, QString("Information"));
        // Refusing must neither write the file nor give the document its name, so both the bytes
        // on disk and the caption are checked.
        QCOMPARE(ReadFile(existing), QByteArray("old contents"));
        QCOMPARE(document->windowTitle(), QString("Breeding Group Data -- 1"));
    }

    void closingAfterARunAsksToSave()
    {
        TUiFixture ui;
        Run(ui.Document());
        ui.dialogs.answer = [](QDialog &) { return int(QMessageBox::No); };

        ui.Children().constFirst()->close();
        TUiFixture::Settle();

        QCOMPARE(ui.dialogs.Texts(), QStringList{"Save the File Breeding Group Data -- 1"});
        const TAnsweringDialogs::TSeen &question = ui.dialogs.seen.constFirst();
        QCOMPARE(question.title, QString("Warning"));
        QCOMPARE(int(question.icon), int(QMessageBox::Warning));
        QCOMPARE(question.buttons.size(), 2);
        QVERIFY(ui.Children().isEmpty());
    }

    void aSaveThatDoesNotCompleteKeepsTheWindowAndTheFrame()
    {
        QTemporaryDir folder;
        TUiFixture ui;
        Run(ui.Document());
        // Yes to saving, then the Save As dialog is cancelled.
        ui.dialogs.answer = [](QDialog &dialog) {
            // The question and the file dialog come through the same function, so the type of the
            // dialog decides the answer.
            return qobject_cast<QMessageBox *>(&dialog) ? int(QMessageBox::Yes) : int(QDialog::Rejected);
        };

        ui.Children().constFirst()->close();
        TUiFixture::Settle();
        QCOMPARE(ui.Children().size(), 1);
        // QWidget::close returns false when the close is refused: one document whose save was
        // cancelled must hold back the whole frame.
        QVERIFY(!ui.frame->close());
        QVERIFY(ui.frame->isVisible());
        QCOMPARE(ui.Children().size(), 1);

        const QString target = folder.filePath("kept.ECO");
        ui.dialogs.answer = [target](QDialog &dialog) {
            return qobject_cast<QMessageBox *>(&dialog) ? int(QMessageBox::Yes) : ChooseFile(target)(dialog);
        };
        QVERIFY(ui.frame->close());
        QVERIFY(QFile::exists(target));
    }

private:
    static bool IsEnabledSave(TEcoChild *document) { return ControlOf<QWidget>(document, "SaveBtn")->isEnabled(); }
};

// Supplies main with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(DocumentFilesTest)
#include "DocumentFilesTest.moc"
