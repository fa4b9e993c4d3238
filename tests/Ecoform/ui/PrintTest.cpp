// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"

#include "Ecoform/ui/TPrinterTextOutput.h"

#include <QFontDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Waits up to 30 seconds for the tool and returns what it printed. A tool that doesn't start, runs
// too long or reports failure gives an empty string, which the helpers below turn into no lines,
// no title or a page count of -1.
QString RunTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file, one entry per line that holds any text, with the
// spaces between words reduced to one.
QStringList PdfLines(const QString &pdf)
{
    QStringList lines;
    // The layout option keeps the columns of a row on one line, and the dash sends the text to
    // standard output. Simplifying also drops the form feeds the tool puts between pages.
    for (const QString &line : RunTool(PDFTOTEXT, {"-layout", pdf, "-"}).split(u'\n')) {
        const QString words = line.simplified();
        if (!words.isEmpty())
            lines << words;
    }
    return lines;
}

int PdfPages(const QString &pdf)
{
    for (const QString &line : RunTool(PDFINFO, {pdf}).split(u'\n')) {
        // The label is six characters long, so the rest of the line is the padded number: "Pages:
        // 4" gives 4. The -1 below can't be mistaken for a real count.
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

QString PdfTitle(const QString &pdf)
{
    for (const QString &line : RunTool(PDFINFO, {pdf}).split(u'\n')) {
        if (line.startsWith("Title:"))
            return line.mid(6).trimmed();
    }
    return {};
}

// Brings report lines into the form PdfLines returns, so the two can be compared: "1 \t 0.5"
// becomes "1 0.5", and empty lines drop out.
QStringList NonEmptySimplified(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (!line.simplified().isEmpty())
            kept << line.simplified();
    }
    return kept;
}

// Used both to lay out the pages and to work out the expected tab stop; the two only match at the
// same resolution.
constexpr int PrintResolution = 300;

QFont PrintFont()
{
    return QFont("DejaVu Sans Mono", 10);
}

// Where each word of the first page begins, in points from the left edge.
QMap<QString, double> WordLefts(const QString &pdf)
{
    QMap<QString, double> lefts;
    // Captures the left edge and the text of a word. The map keeps one position per word and a
    // later match replaces an earlier one, so the words looked up should be unique.
    static const QRegularExpression word(R"re(<word xMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    const QString boxes = RunTool(PDFTOTEXT, {"-bbox", pdf, "-"});
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        lefts.insert(found.captured(2), found.captured(1).toDouble());
    }
    return lefts;
}

// Lays the lines out with the printer's text output on a PDF page of A6,
// small enough that the layout's line and page breaks come soon.
void PrintLines(const QString &pdf, const QStringList &lines)
{
    // Page size and resolution are set before the painter starts, so they hold from the first page
    // on. The locals are destroyed in reverse order, output, painter, then writer, so the file is
    // complete when the function returns.
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A6));
    writer.setResolution(PrintResolution);
    QPainter painter(&writer);
    Ecoform::TPrinterTextOutput output(painter, writer, PrintFont());
    for (const QString &line : lines)
        output.WriteLine(line);
}

} // namespace

// Prints to PDF files and reads them back with command line tools, comparing the text, pages,
// title and fonts with what the document window shows. Tests of whole documents go through the
// window's print and preview commands or PrintResults, while the layout tests call PrintLines and
// need no window. The files go to temporary folders that are removed at the end of a test.
class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void printPutsEveryLineOfTheResultsOnPaper()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("results.pdf");
        TUiFixture ui;
        Ecoform::TEcoChild *document = ui.Document();
        QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn1"), Qt::LeftButton);
        // Answers the print dialog by turning its printer to a PDF file. This has to happen before
        // the dialog is accepted, since printing follows with that printer.
        ui.dialogs.answer = [&pdf](QDialog &dialog) {
            QPrinter *printer = qobject_cast<QPrintDialog *>(&dialog)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        };

        ControlOf<QAction>(document, "Print1")->trigger();

        QCOMPARE(ui.dialogs.seen.constFirst().objectName, QString("PrintDialog1"));
        const QStringList memo = MemoLines(document);
        // Makes sure there is a report of some length before the two lists are compared.
        QVERIFY(memo.size() > 10);
        QCOMPARE(PdfLines(pdf), NonEmptySimplified(memo));
        QCOMPARE(PdfTitle(pdf), QString("Pravik -- Breeding Group Data -- 1"));
    }

    // The preview shows the pages Print would print, and printing from it
    // prints them.
    void previewShowsThePagesAndPrintsThem()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("previewed.pdf");
        TUiFixture ui;
        Ecoform::TEcoChild *document = ui.Document();
        auto *preview = ControlOf<QAction>(document, "PrintPreview1");
        QVERIFY(!preview->isEnabled());
        QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn1"), Qt::LeftButton);
        QVERIFY(preview->isEnabled());
        int pagesShown = 0;
        ui.dialogs.answer = [&](QDialog &dialog) {
            auto *shown = dialog.findChild<QPrintPreviewWidget *>();
            // Has the preview draw its pages now, so that the page count below is up to date.
            shown->updatePreview();
            pagesShown = shown->pageCount();
            QPrinter *printer = qobject_cast<QPrintPreviewDialog *>(&dialog)->printer();
            // Only the output is redirected, and only after counting, so the pages on screen and
            // those in the file come from the same preview.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            shown->print();
            return int(QDialog::Accepted);
        };

        preview->trigger();

        QCOMPARE(ui.dialogs.seen.size(), 1);
        QCOMPARE(ui.dialogs.seen.constFirst().objectName, QString("PrintPreviewDlg"));
        QCOMPARE(pagesShown, PdfPages(pdf));
        QVERIFY(pagesShown >= 1);
        QCOMPARE(PdfLines(pdf), NonEmptySimplified(MemoLines(document)));
    }

    void printerTakesTheFontOfTheResults()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("serif.pdf");
        TUiFixture ui;
        Ecoform::TEcoChild *document = ui.Document();
        QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn1"), Qt::LeftButton);
        ui.dialogs.answer = [](QDialog &dialog) {
            qobject_cast<QFontDialog *>(&dialog)->setCurrentFont(QFont("DejaVu Serif", 11));
            dialog.accept();
            return dialog.result();
        };
        document->Font1Click();
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Called directly with a printer of the test's own, so no print dialog is involved.
        document->PrintResults(printer);
        // Font names in a PDF carry no spaces and may have a prefix for an embedded subset, hence
        // the search for a part of the text.
        QVERIFY(RunTool(PDFFONTS, {pdf}).contains("DejaVuSerif"));
    }

    void cancelledPrintDialogPrintsNothing()
    {
        QTemporaryDir folder;
        TUiFixture ui;
        // Print1 is disabled without results, so the handler is called directly to get to the
        // dialog.
        ui.Document()->Print1Click();
        QCOMPARE(ui.dialogs.seen.size(), 1);
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    void aPrinterThatCannotStartShowsTheError()
    {
        TUiFixture ui;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder doesn't exist, so the PDF can't be created and printing fails at its start.
        printer.setOutputFileName("/nonexistent-folder/results.pdf");
        ui.Document()->PrintResults(printer);
        QCOMPARE(ui.dialogs.Texts(), QStringList{"The printer could not be started"});
        QCOMPARE(int(ui.dialogs.seen.constFirst().icon), int(QMessageBox::Critical));
    }

    void longLinesContinueOnTheNextLine()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("long.pdf");
        // Thirty four-digit numbers, 0000 to 0029, make 120 characters without a space, so the
        // line can only break inside the text. As the groups all differ, a lost or repeated piece
        // shows when the printed lines are joined.
        QString longLine;
        for (int i = 0; i < 30; ++i)
            longLine += QString("%1").arg(i, 4, 10, QChar('0'));
        PrintLines(pdf, {longLine});
        const QStringList printed = PdfLines(pdf);
        QVERIFY(printed.size() > 1);
        QCOMPARE(printed.join(QString()), longLine);
    }

    void tabsMoveToTheNextStop()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("tabs.pdf");
        // Stops lie eight characters apart. The tab after "a" goes to column 8; "abcdefghij" is
        // ten characters long and already past that stop, so its tab goes to column 16.
        PrintLines(pdf, {"a\tb", "abcdefghij\tc"});
        const QMap<QString, double> left = WordLefts(pdf);
        QPdfWriter writer(folder.filePath("unused.pdf"));
        writer.setResolution(PrintResolution);
        // Turns eight character widths from device dots into points, of which an inch has 72. A
        // width of 25 dots would give 8 * 25 * 72 / 300 = 48 points.
        const double stop = 8.0 * QFontMetrics(PrintFont(), &writer).averageCharWidth() * 72 / PrintResolution;
        QVERIFY(stop > 0);
        QVERIFY(qAbs(left.value("b") - left.value("a") - stop) < 0.5);
        QVERIFY(qAbs(left.value("c") - left.value("abcdefghij") - 2 * stop) < 0.5);
    }

    void pagesBreakNearTheBottomAndAtFormFeeds()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("pages.pdf");
        QStringList lines;
        for (int i = 1; i <= 120; ++i)
            lines << QString("line %1").arg(i);
        // The form feed starts a new page and must not be printed itself, so the expected text has
        // the line without it.
        lines << "\fafter the form feed";
        PrintLines(pdf, lines);
        QStringList expected = lines;
        expected.last() = "after the form feed";
        QCOMPARE(PdfLines(pdf), expected);
        const int pagesOfLines = PdfPages(pdf);
        QVERIFY(pagesOfLines >= 4);

        const QString fedPdf = folder.filePath("fed.pdf");
        // Two short lines fit on one page, so the second page can only come from the form feed.
        PrintLines(fedPdf, {"first", "\fsecond"});
        QCOMPARE(PdfPages(fedPdf), 2);
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
