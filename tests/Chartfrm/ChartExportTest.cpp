// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QMdiArea>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <charconv>

#include "AnsweringDialogs.h"
#include "ChartTesting.h"
#include "Chartfrm/ChartFile.h"
#include "Chartfrm/ChartFileNames.h"
#include "Chartfrm/TPictureSizeDialog.h"
#include "Chartfrm/TChart.h"
#include "Chartfrm/TChartWindowHost.h"

using namespace Chartfrm;
using namespace ChartTesting;

namespace {

// Runs the save, export, copy and print actions of a chart control while code answers the dialogs,
// then checks the files, images and clipboard contents that result. NewControl() fills a control
// from this table and hands it m_dialogs; a test assigns m_dialogs.answer, triggers an action and
// reads from m_dialogs.seen which dialogs came up and in what order. The answer must be set before
// the trigger, and seen must be cleared between runs whose dialogs are counted. The table mixes
// plain sizes with 1.0f / 3, which needs eight digits as text, and 1e30, the marker for an
// infinite size.
const std::vector<KnownSeries> Sizes = {
    {"NeI", {{0, 0}, {1, 0}, {2, 41.6603355}, {3, 40.25}}},
    {"Net", {{0, 0}, {1, 0}, {2, 61.1}, {3, 1.0f / 3}}},
    {"Nea", {{0, 0}, {1, 0}, {2, 1e30}, {3, 123456.79}}},
};

// Accepts a file dialog with this name typed and this filter chosen.
std::function<int(QDialog &)> SaveAs(const QString &name, const QString &filter = {})
{
    // Both strings are captured by value, because the returned function runs after SaveAs() has
    // ended and its parameters are gone.
    return [name, filter](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        // A dialog that is no file dialog, such as a question or an error box, gets Yes, so one
        // function can answer a save that raises further boxes.
        if (files == nullptr)
            return static_cast<int>(QMessageBox::Yes);
        // The filter goes first: when it changes, Qt's own file dialog may swap the extension of a
        // name already entered, which would turn figure.svg into figure.png under a PNG filter.
        if (!filter.isEmpty())
            files->selectNameFilter(filter);
        files->selectFile(name);
        return static_cast<int>(QDialog::Accepted);
    };
}

// A file that cannot be opened gives the same empty array as an empty file, so a missing export
// shows up as a failed comparison of its content.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the text independently of the locale and accepts it only if the whole of it is a number.
// Empty text, "0.25x" or a value out of range give -1, which cannot pass for a real result because
// the charts here hold no negative value.
float Number(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    float value = -1;
    const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return result.ptr == bytes.data() + bytes.size() ? value : -1;
}

} // namespace

// m_dir lives as long as the test object, so files written by one test are still there for the
// next one. The tests therefore keep to file names of their own.
class ChartExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // QtTest pairs the slots by name: the one ending in _data fills a table first, then its
    // partner runs once for each row.
    void suggestedNamesEndInTheirExtension_data();
    void suggestedNamesEndInTheirExtension();
    void aChartSavedUnderItsSuggestedNameOpensAgain();
    void aChartFileThatNeverEndsIsRefused();
    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo();
    void aFailedSaveIsReportedAndKeepsTheOldFile();
    void exportedDataHoldTheChartsSeriesAndValues_data();
    void exportedDataHoldTheChartsSeriesAndValues();
    void aPictureAtTwiceTheSizeHasTwiceThePixelsOnWhite();
    void theSizeDialogConvertsLengthsAtTheResolution();
    void exportPictureAsksForTheSizeAndWritesTheFormatChosen();
    void ctrlCCopiesThePictureAndTheData();
    void printAndPreviewGoThroughTheDialogsInColour();
    void theExceptionBoxGoesThroughTheDialogs();

private:
    TChartControl *NewControl();
    QTemporaryDir m_dir;
    TAnsweringDialogs m_dialogs;
    // Declared after m_dialogs and so destroyed before it, since the control goes on using the
    // dialogs it was constructed with.
    std::unique_ptr<TChartControl> m_control;
};

// QtTest calls this before each test function and each data row. Replacing the dialogs drops the
// previous answer, which may refer to local variables of a test that has returned, along with the
// list of dialogs seen.
void ChartExportTest::init()
{
    m_dialogs = TAnsweringDialogs();
    m_control.reset();
}

// The control belongs to m_control, so the pointer is valid until the next call or the next
// init(). The caption has a dot in it on purpose: names derived from it must not lose " ECO --
// Effective Sizes" as if that were an extension.
TChartControl *ChartExportTest::NewControl()
{
    m_control = std::make_unique<TChartControl>(m_dialogs);
    m_control->resize(621, 410);
    m_control->show();
    // The y limits come first, then the x limits. The chart shows generations 2 to 3 up to
    // 123456.79, while the data start at generation 0 and reach 1e30, so saving or exporting only
    // the visible part would be noticed.
    Fill(*m_control, Sizes, {0, 123456.79f, 2, 3});
    m_control->SetCaption(QStringLiteral("v.ECO -- Effective Sizes"));
    m_control->SetSaveFolder(m_dir.path());
    return m_control.get();
}

void ChartExportTest::suggestedNamesEndInTheirExtension_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("suggested");
    // The extension is appended, not put in place of what follows the dot in "v.ECO".
    QTest::newRow("a caption with a dot") << "/data" << "v.ECO -- Effective Sizes" << "CHF"
                                          << "/data/v.ECO -- Effective Sizes.CHF";
    // Without a folder the suggestion is a bare file name, with no leading slash.
    QTest::newRow("an unsaved document") << "" << "Breeding Group Data -- 1 -- Fixation Indices" << "png"
                                         << "Breeding Group Data -- 1 -- Fixation Indices.png";
    QTest::newRow("a slash is no folder") << "/data" << "a/b" << "svg" << "/data/a-b.svg";
    QTest::newRow("no caption") << "/data" << "" << "CHF" << "/data/Chart.CHF";
    // A caption of dots alone would name a directory, so it falls back to "Chart" just as an empty
    // caption does.
    QTest::newRow("only dots") << "/data" << ".." << "CHF" << "/data/Chart.CHF";
}

void ChartExportTest::suggestedNamesEndInTheirExtension()
{
    QFETCH(QString, folder);
    QFETCH(QString, caption);
    QFETCH(QString, extension);
    QFETCH(QString, suggested);
    QCOMPARE(SuggestedFileName(folder, caption, extension), suggested);

    const QList<FileKind> kinds = {{"PNG (*.png)", "png"}, {"SVG (*.svg)", "svg"}};
    // The last argument is the index returned when no extension matches. It is 1 here and in the
    // next check, so the 0 expected for figure.PNG can come only from the name, compared without
    // regard to case.
    QCOMPARE(KindOfName(QStringLiteral("v.ECO -- Sizes"), kinds, 1), 1);
    QCOMPARE(KindOfName(QStringLiteral("figure.PNG"), kinds, 1), 0);
    QCOMPARE(WithExtension(QStringLiteral("v.ECO -- Sizes"), QStringLiteral("svg")), QStringLiteral("v.ECO -- Sizes.svg"));
    QCOMPARE(WithExtension(QStringLiteral("figure.SVG"), QStringLiteral("svg")), QStringLiteral("figure.SVG"));
    // A name that is nothing but ".svg" counts as a base name without an extension, so it gets one
    // added.
    QCOMPARE(WithExtension(QStringLiteral(".svg"), QStringLiteral("svg")), QStringLiteral(".svg.svg"));
}

void ChartExportTest::aChartSavedUnderItsSuggestedNameOpensAgain()
{
    TChartControl *control = NewControl();
    QString offered;
    QString folder;
    // The answer changes nothing in the dialog and only notes what it offers, so the file saved
    // below proves that the suggested name works as it stands.
    m_dialogs.answer = [&](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        offered = files.selectedFiles().value(0);
        folder = files.directory().absolutePath();
        return static_cast<int>(QDialog::Accepted); // the name as offered
    };
    control->Actions().save->trigger();

    QCOMPARE(m_dialogs.seen.size(), 1);
    QCOMPARE(m_dialogs.seen[0].objectName, QStringLiteral("SaveChartDlg"));
    // Both sides are made absolute by QDir, so that the comparison does not depend on how the
    // temporary path is spelled.
    QCOMPARE(folder, QDir(m_dir.path()).absolutePath());
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("v.ECO -- Effective Sizes.CHF"));
    const QString path = m_dir.filePath(QStringLiteral("v.ECO -- Effective Sizes.CHF"));
    QCOMPARE(ReadChartFile(path), control->Document());
    QCOMPARE(ReadChartFile(path).content.series[2].points[2].y, 1e30f); // the true value, not where it is drawn

    // Typed without its extension, it still gets one.
    m_dialogs.answer = SaveAs(m_dir.filePath(QStringLiteral("w.BAS -- Sizes")));
    control->Actions().save->trigger();
    // "BAS -- Sizes" after the dot is not taken for an extension either, so .CHF is still
    // appended.
    QCOMPARE(ReadChartFile(m_dir.filePath(QStringLiteral("w.BAS -- Sizes.CHF"))), control->Document());
}

// The reader has to limit how much it reads: /dev/zero delivers bytes without end, and its
// reported size gives no warning of that. The second case checks that a file that is not there
// gets a message of its own.
void ChartExportTest::aChartFileThatNeverEndsIsRefused()
{
    const QString endless = m_dir.filePath(QStringLiteral("endless.CHF"));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), endless));
    const QString missing = m_dir.filePath(QStringLiteral("missing.CHF"));
    for (const auto &[path, message] : {std::pair{endless, endless + QStringLiteral(" is too large to be a chart file")},
                                        std::pair{missing, QStringLiteral("The chart file %1 could not be opened: File not found").arg(missing)}}) {
        try {
            ReadChartFile(path);
            QFAIL("read");
        } catch (const ChartFileError &error) {
            QCOMPARE(QString::fromStdString(error.what()), message);
        }
    }
}

void ChartExportTest::anExistingFileIsReplacedOnlyWhenTheUserSaysSo()
{
    TChartControl *control = NewControl();
    const QString path = m_dir.filePath(QStringLiteral("kept.CHF"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // No comes first, because the file must still hold "old" when the run with Yes replaces it.
    for (const int reply : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
        m_dialogs.seen.clear();
        m_dialogs.answer = [&](QDialog &dialog) {
            if (qobject_cast<QMessageBox *>(&dialog))
                return reply;
            // The name typed is "kept", yet the question below asks about kept.CHF, so the check
            // for an existing file has to come after the extension is added.
            return SaveAs(QStringLiteral("kept"))(dialog);
        };
        // The typed name is relative and is resolved against the current directory of the process.
        // The change outlasts this test; the later ones build their paths from m_dir.
        QDir::setCurrent(m_dir.path());
        control->Actions().save->trigger();
        QCOMPARE(m_dialogs.seen.size(), 2);
        QCOMPARE(m_dialogs.seen[1].text, QStringLiteral("Replace existing ") + QFileInfo(path).absoluteFilePath());
        // Both directions are checked at once: the content is still "old" exactly when the reply
        // was No.
        QCOMPARE(ReadAll(path) == "old", reply == QMessageBox::No);
    }
}

// The folder in the typed name does not exist, so the file cannot be created. The save must answer
// with an error box as its second dialog and must not create the folder on its own.
void ChartExportTest::aFailedSaveIsReportedAndKeepsTheOldFile()
{
    TChartControl *control = NewControl();
    m_dialogs.answer = SaveAs(m_dir.filePath(QStringLiteral("no such folder/chart")));
    control->Actions().save->trigger();
    QCOMPARE(m_dialogs.seen.size(), 2);
    QCOMPARE(m_dialogs.seen[1].objectName, QStringLiteral("ErrorMessage"));
    QVERIFY2(m_dialogs.seen[1].text.contains(QStringLiteral("could not be written")), qPrintable(m_dialogs.seen[1].text));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("no such folder"))));
}

void ChartExportTest::exportedDataHoldTheChartsSeriesAndValues_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("comment");
    QTest::newRow("TSV") << "Tab-separated values (*.tsv)" << "tsv" << "\t" << "# v.ECO -- Effective Sizes";
    // An empty comment means that the file starts directly with the column names, as no caption
    // line is expected in a CSV file.
    QTest::newRow("CSV") << "Comma-separated values (*.csv)" << "csv" << "," << "";
}

void ChartExportTest::exportedDataHoldTheChartsSeriesAndValues()
{
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    QFETCH(QString, separator);
    QFETCH(QString, comment);
    TChartControl *control = NewControl();
    m_dialogs.answer = SaveAs(m_dir.filePath(QStringLiteral("sizes")), filter);
    control->Actions().exportData->trigger();
    QCOMPARE(m_dialogs.seen.value(0).objectName, QStringLiteral("ExportDataDlg"));

    // Splitting text that ends in a newline leaves one empty string at the end, which the next
    // check removes.
    QStringList lines = QString::fromUtf8(ReadAll(m_dir.filePath(QStringLiteral("sizes.") + extension))).split(u'\n');
    QCOMPARE(lines.takeLast(), QString()); // the last line ends like the others
    if (!comment.isEmpty())
        QCOMPARE(lines.takeFirst(), comment);
    QCOMPARE(lines.takeFirst(), QStringList({"Generation", "NeI", "Net", "Nea"}).join(separator));
    const Ecoform::ChartContent content = control->Document().content;
    QCOMPARE(lines.size(), 4);
    // One line per generation: the x value shared by the three series, then one y value from each.
    // Reading the numbers back as float checks that the text kept enough digits.
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(separator);
        QCOMPARE(fields.size(), 4);
        QCOMPARE(Number(fields[0]), content.series[0].points[i].x);
        // The third series at generation 2 is left out, because its text is "Inf" and would read
        // back as infinity, not as the 1e30 in the chart. It is checked on its own below.
        for (int j = 0; j < 3; ++j)
            if (i != 2 || j != 2)
                QCOMPARE(Number(fields[j + 1]), content.series[j].points[i].y);
    }
    // An infinite Nea as R and pandas read infinity; the chart keeps its marker.
    QCOMPARE(lines[2].split(separator)[3], QStringLiteral("Inf"));
    QCOMPARE(content.series[2].points[2].y, 1e30f);
    // The shortest text that reads back as the float nearest to one third.
    QCOMPARE(lines[3].split(separator)[2], QStringLiteral("0.33333334"));
}

void ChartExportTest::aPictureAtTwiceTheSizeHasTwiceThePixelsOnWhite()
{
    TChartControl *control = NewControl();
    // Replaces the data with a single rising line, so that the pixels in the first colour come
    // from one series.
    Fill(*control, {{"F", {{0, 0.0}, {1, 0.25}, {2, 0.5}}}}, {0, 0.5, 0, 2});
    const PictureSize window = control->WindowSize();
    QCOMPARE(window.pixels, QSize(621, 410) * control->devicePixelRatioF());
    const QImage once = control->Picture(window);
    // Pixels and resolution are doubled together, which leaves the physical size as it was. With
    // the pixels alone doubled, the picture would be a larger sheet, not the same drawing in finer
    // detail.
    const QImage twice = control->Picture({window.pixels * 2, window.dpi * 2});
    QCOMPARE(once.size(), window.pixels);
    QCOMPARE(twice.size(), window.pixels * 2);
    // The same drawing, twice as large: lines twice as long and twice as wide.
    const int lineOnce = PixelsOf(once, FirstColour);
    // Makes sure that a line was drawn at all, as the ratio below would mean little for a handful
    // of pixels.
    QVERIFY2(lineOnce > 200, qPrintable(QString::number(lineOnce)));
    // Twice the length and twice the width make about four times the pixels; three times leaves
    // room for smoothed edges, yet still fails if the line only grew longer, which gives about
    // two.
    QVERIFY2(PixelsOf(twice, FirstColour) > 3 * lineOnce, qPrintable(QString::number(PixelsOf(twice, FirstColour))));
    QCOMPARE(twice.pixelColor(1, 1), QColor(Qt::white));
    QCOMPARE(once.pixelColor(1, 1), QColor(Qt::white));
    // The window goes on showing its grey margin.
    QCOMPARE(control->grab().toImage().pixelColor(1, control->height() - 2), QColor(0xEE, 0xEE, 0xEE));
}

void ChartExportTest::theSizeDialogConvertsLengthsAtTheResolution()
{
    TPictureSizeDialog dialog({QSize(621, 410), 96});
    QCOMPARE(dialog.Size(), (PictureSize{QSize(621, 410), 96}));
    dialog.UnitBox->setCurrentIndex(1); // cm
    // 621 pixels at 96 dpi are 621 / 96 * 2.54 = 16.4306 cm, shown with two decimals.
    QCOMPARE(dialog.WidthEdit->value(), 16.43);
    dialog.WidthEdit->setValue(17);
    dialog.DpiEdit->setValue(300); // 17 cm stay 17 cm
    // 17 / 2.54 * 300 = 2007.87, which rounds to 2008 pixels.
    QCOMPARE(dialog.Size().pixels.width(), qRound(17 / 2.54 * 300));
    QCOMPARE(dialog.Size().dpi, 300.0);
    dialog.UnitBox->setCurrentIndex(0); // pixels stay pixels
    dialog.DpiEdit->setValue(150);
    QCOMPARE(dialog.Size().pixels.width(), qRound(17 / 2.54 * 300));
    dialog.UnitBox->setCurrentIndex(2);
    // The dialog has to keep the width unrounded: 2007.874 / 150 = 13.3858 shows as 13.386,
    // whereas the whole 2008 pixels would give 13.387.
    QCOMPARE(dialog.WidthEdit->value(), 13.386); // inches at 150 dpi
}

void ChartExportTest::exportPictureAsksForTheSizeAndWritesTheFormatChosen()
{
    TChartControl *control = NewControl();
    struct Case {
        QString typed;
        QString filter;
        QString written;
        QByteArray magic;
    };
    // The first name gets its extension from the filter. The second has a known extension, which
    // wins over the PNG filter. The third has a dot but no known extension, so the filter decides
    // again.
    const Case cases[] = {
        {"figure", "PNG picture (*.png)", "figure.png", "\x89PNG"},
        {"figure.svg", "PNG picture (*.png)", "figure.svg", "<?xml"},
        {"v.ECO -- Sizes", "PDF document (*.pdf)", "v.ECO -- Sizes.pdf", "%PDF"},
    };
    for (const Case &one : cases) {
        m_dialogs.seen.clear();
        PictureSize offered;
        m_dialogs.answer = [&](QDialog &dialog) {
            // Two dialogs come up in one export, the file dialog and then the size dialog, and
            // this answer tells them apart by type.
            if (auto *size = qobject_cast<TPictureSizeDialog *>(&dialog)) {
                offered = size->Size();
                size->WidthEdit->setValue(size->WidthEdit->value() * 2);
                size->HeightEdit->setValue(size->HeightEdit->value() * 2);
                return static_cast<int>(QDialog::Accepted);
            }
            return SaveAs(m_dir.filePath(one.typed), one.filter)(dialog);
        };
        control->Actions().exportPicture->trigger();
        QCOMPARE(m_dialogs.seen.size(), 2);
        QCOMPARE(m_dialogs.seen[1].objectName, QStringLiteral("PictureSizeDlg"));
        // The window's size is offered afresh in each run, although the run before ended with
        // twice that size.
        QCOMPARE(offered, control->WindowSize());
        const QByteArray bytes = ReadAll(m_dir.filePath(one.written));
        QVERIFY2(bytes.startsWith(one.magic), qPrintable(one.written));
    }
    QCOMPARE(QImage(m_dir.filePath(QStringLiteral("figure.png"))).size(), control->WindowSize().pixels * 2);

    // Cancelling the size writes nothing.
    m_dialogs.answer = [&](QDialog &dialog) {
        // The file dialog is accepted and only the size dialog is rejected, so the file must not
        // be created before the size is known.
        return qobject_cast<TPictureSizeDialog *>(&dialog) ? int(QDialog::Rejected)
                                                          : SaveAs(m_dir.filePath(QStringLiteral("never")))(dialog);
    };
    control->Actions().exportPicture->trigger();
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("never.png"))));
}

void ChartExportTest::ctrlCCopiesThePictureAndTheData()
{
    TChartControl *control = NewControl();
    control->activateWindow();
    // Keyboard shortcuts work only in an active window, so the key press has to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(control));
    // Cleared first, so that nothing copied earlier can satisfy the checks.
    QGuiApplication::clipboard()->clear();
    // The key goes to the viewport inside the control, which is where it arrives after a click on
    // the chart, and must still reach the copy action.
    QTest::keyClick(control->findChild<QChartView *>()->viewport(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasImage());
    QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), control->WindowSize().pixels);
    QCOMPARE(copied->text(), control->DataText());
    // Picture and text lie on the clipboard together. The text starts with the column names,
    // without the caption line that a TSV file has.
    QVERIFY(copied->text().startsWith(QStringLiteral("Generation\tNeI\tNet\tNea\n0\t0\t0\t0\n")));
}

void ChartExportTest::printAndPreviewGoThroughTheDialogsInColour()
{
    TChartControl *control = NewControl();
    // Starts as the opposite of what is expected, so the test fails if the print dialog never
    // comes up.
    QPrinter::ColorMode mode = QPrinter::GrayScale;
    QString documentName;
    m_dialogs.answer = [&](QDialog &dialog) {
        if (auto *print = qobject_cast<QPrintDialog *>(&dialog)) {
            mode = print->printer()->colorMode();
            documentName = print->printer()->docName();
        }
        // Rejecting both dialogs keeps the test from printing anything.
        return static_cast<int>(QDialog::Rejected);
    };
    control->Actions().print->trigger();
    control->Actions().printPreview->trigger();
    QCOMPARE(m_dialogs.seen.size(), 2);
    QCOMPARE(m_dialogs.seen[0].objectName, QStringLiteral("PrintDialog"));
    QCOMPARE(m_dialogs.seen[1].objectName, QStringLiteral("PrintPreviewDlg"));
    QCOMPARE(mode, QPrinter::Color);
    QCOMPARE(documentName, QStringLiteral("v.ECO -- Effective Sizes"));
}

// The host shows its message through the same m_dialogs as the controls, so no real box blocks the
// test. The text arrives unchanged, and OK is the only button.
void ChartExportTest::theExceptionBoxGoesThroughTheDialogs()
{
    QMdiArea area;
    TChartWindowHost host(area, m_dialogs);
    host.ShowException("Trying to make form visible");
    QCOMPARE(m_dialogs.seen.size(), 1);
    QCOMPARE(m_dialogs.seen[0].title, QStringLiteral("Exception"));
    QCOMPARE(m_dialogs.seen[0].text, QStringLiteral("Trying to make form visible"));
    QCOMPARE(m_dialogs.seen[0].buttons, QStringList{QStringLiteral("OK")});
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ChartExportTest)
#include "ChartExportTest.moc"
