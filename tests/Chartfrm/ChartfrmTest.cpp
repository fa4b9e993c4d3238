// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCategoryAxis>
#include <cmath>
#include <QChartView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QGuiApplication>
#include <QMdiArea>
#include <QPointer>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "Chartfrm/ChartDrawing.h"
#include "Chartfrm/ChartTicks.h"
#include "Chartfrm/ChartFile.h"
#include "Chartfrm/TChart.h"
#include "Chartfrm/TChartWindowHost.h"
#include "testsupport/DefaultRun.h"
#include "AnsweringDialogs.h"
#include "ChartTesting.h"
#include "Ecoform/charts/ChartBuilding.h"

using namespace Chartfrm;
using namespace ChartTesting;

namespace {

// Tests the chart control, its file format, its axis ticks and the windows that hold it, mostly
// without a dialog. Many tests pass this table to Fill(), which feeds a control through the same
// calls as chart building, and then compare its Document(), its text or the pixels it draws. Files
// go to m_dir and are read back through a control or as raw bytes. Tests with windows build their
// own QMdiArea, and what they check depends on the order of showing, resizing, filling and
// processing events.
const std::vector<KnownSeries> KnownChart = {
    {"F", {{0, 0.0}, {1, 0.25}, {2, 0.5}}},
    {"Theta", {{0, 0.1}, {1, 0.2}, {2, 0.3}}},
};

// Gives an empty array when the file cannot be opened, so the checks on its first bytes fail for a
// file that was never written.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY here leaves only this function: the test is marked as failed, but its caller
// goes on. The file is flushed and closed on return, before the caller reads it.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Both members are shared by all the tests and are not reset between them. The controls and
// windows are created inside the tests and so are gone before m_dialogs, which they are given at
// construction.
class ChartfrmTest : public QObject {
    Q_OBJECT

private slots:
    void aChartFileReadsBackEveryValueAndSetting();
    void foreignFilesAreRejected_data();
    void foreignFilesAreRejected();
    void exportsWriteWholeFiles();
    void thePictureOfAKnownChartHasTheWindowsSizeAndItsLines();
    void theDataCopiesAsTabSeparatedText();
    void theToolBarSwitchesTheChart();
    void zoomingKeepsTheAxesLabelledAndGoesBack();
    void axisTicksAreRoundAndReadable_data();
    void axisTicksAreRoundAndReadable();
    void everyRangeGetsAFewTicks_data();
    void everyRangeGetsAFewTicks();
    void theChartFillsTheWindowOnEveryResize();
    void anActiveChartDisablesTheEditMenu();
    void buildingOpensFreeStandingWindowsWithTheCorrelationsInFront();
    void aRejectedChartFileLeavesAnEmptyChartWindowOpen();

private:
    QTemporaryDir m_dir;
    TAnsweringDialogs m_dialogs;
};

void ChartfrmTest::aChartFileReadsBackEveryValueAndSetting()
{
    TChartControl written(m_dialogs);
    // The names hold a tab, a backslash and a newline, which would break a format made of lines
    // and tab-separated fields unless they are escaped. The two series differ in their x values,
    // and the y values run from 1e-7 to 123456.79, so digits lost in the text would show.
    Fill(written,
         {{"F\tone\\two", {{0, 1e-7}, {1, -3.25}, {2, 123456.79}}},
          {"\u0398 new\nline", {{0.5, 0.1}, {1.5, 1.0f / 3}, {2.5, -0.0}}}},
         {-3.25f, 123456.79f, 0.5f, 2.5f});
    written.SetCaption(QStringLiteral("Gruppe \u00e4 -- Gene Correlations"));
    // Type, grid and legend all differ from their defaults, so a setting that is not written or
    // not read cannot pass unnoticed.
    written.SetSettings({ChartType::Bars, false, false});
    const QString path = m_dir.filePath(QStringLiteral("round.CHF"));
    written.SaveChartFile(path);
    QVERIFY(ReadAll(path).startsWith("Quillmere chart\t1\n"));

    TChartControl read(m_dialogs);
    read.ChartFileName(path.toStdString());
    // Compares caption, settings and content in one go, so a field left out of the file fails
    // here.
    QCOMPARE(read.Document(), written.Document());
    QCOMPARE(read.Document().content.series[1].points[1].y, 1.0f / 3);

    // A logarithmic y axis needs format 2; a linear one stays readable as format 1.
    written.SetSettings({ChartType::Points, true, true, true});
    written.SaveChartFile(path);
    QVERIFY(ReadAll(path).startsWith("Quillmere chart\t2\n"));
    // Read into the control that still holds the first document, which must be replaced
    // completely.
    read.ChartFileName(path.toStdString());
    QCOMPARE(read.Document(), written.Document());
}

// Each row gives a file and a part of the message expected for it. Most start from a header that
// is correct as far as it goes and spoil one spot, so that the reader gets as far as that spot
// before it stops.
void ChartfrmTest::foreignFilesAreRejected_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    const QByteArray header = "Quillmere chart\t1\ncaption\tC\ntype\tlines\ngrid\ton\nlegend\ton\n"
                              "limits\t0\t1\t0\t1\npoints\t1\n";
    QTest::newRow("an all-values file") << QByteArray("1\r\n20.830\r\n2.650\r\n") << "line 1";
    QTest::newRow("empty") << QByteArray() << "the file ends before \"Quillmere chart\"";
    // Formats 1 and 2 are known, so 3 is the first that must be refused as newer.
    QTest::newRow("newer format") << QByteArray("Quillmere chart\t3\n") << "format 3 is newer";
    // Only the format number is raised. Format 2 wants a "y axis" line between the legend and the
    // limits, and here the limits follow at once.
    QTest::newRow("format 2 without its y axis") << QByteArray(header).replace("chart\t1", "chart\t2") << "\"y axis\" expected";
    QTest::newRow("an unknown y axis") << QByteArray(header).replace("chart\t1", "chart\t2").replace("on\nlimits", "on\ny axis\tcubic\nlimits")
                                       << "\"linear\" or \"logarithmic\"";
    QTest::newRow("unknown type") << QByteArray(header).replace("lines", "pie") << "unknown chart type";
    QTest::newRow("switch not on or off") << QByteArray(header).replace("grid\ton", "grid\t1") << "\"on\" or \"off\"";
    // Leaves two of the four numbers on the limits line.
    QTest::newRow("too few limits") << QByteArray(header).replace("\t0\t1\t0\t1", "\t0\t1") << "4 field(s)";
    // Many number parsers accept "inf", so the reader has to check for finite values itself.
    QTest::newRow("infinite value") << header + "series\tF\n0\tinf\nend\n" << "not a finite number";
    // The header announces one point per series, and the file stops before it comes.
    QTest::newRow("series cut short") << header + "series\tF\n" << "ends within a series";
    // The series is complete, but without the closing "end" a file cut off between two series
    // could not be told from a whole one.
    QTest::newRow("no end") << header + "series\tF\n0\t1\n" << "\"end\"";
    QTest::newRow("text after the end") << header + "end\nmore\n" << "text after";
    // The bytes ff and fe never occur in UTF-8.
    QTest::newRow("not UTF-8") << QByteArray(header).replace("\tC\n", "\t\xff\xfe\n") << "not UTF-8";
    // The file receives a backslash and a q, a pair that stands for nothing in the format.
    QTest::newRow("bad escape") << QByteArray(header).replace("\tC\n", "\tC\\q\n") << "unknown escape";
}

void ChartfrmTest::foreignFilesAreRejected()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("foreign.CHF"));
    WriteAll(path, text);
    TChartControl control(m_dialogs);
    // The control is filled before the attempt, so that a file applied halfway would change
    // something that can be compared.
    Fill(control, KnownChart, {0, 1, 0, 2});
    const ChartDocument before = control.Document();
    try {
        control.ChartFileName(path.toStdString());
        QFAIL("the file was read");
    } catch (const Ecoform::ChartPropertyError &error) {
        // The failure arrives as a property error with a fixed index. Its what() is a fixed first
        // line followed by the detail, which is where the reader's own message is found.
        QCOMPARE(error.index(), 76);
        QVERIFY2(QString::fromStdString(error.detail()).contains(reason), error.detail().c_str());
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Error setting property at index #76\n") + QString::fromStdString(error.detail()));
    }
    // A rejected file must leave the control as it was, so reading has to finish before anything
    // is replaced.
    QCOMPARE(control.Document(), before);
}

void ChartfrmTest::exportsWriteWholeFiles()
{
    TChartControl control(m_dialogs);
    Fill(control, KnownChart, {0, 1, 0, 2});
    control.resize(500, 300);
    control.show();
    const std::pair<PictureFormat, QByteArray> formats[] = {
        {PictureFormat::Png, "\x89PNG"}, {PictureFormat::Svg, "<?xml"}, {PictureFormat::Pdf, "%PDF"}};
    for (const auto &[format, magic] : formats) {
        // The extension is cut from the first bytes of the format and need not be a real one:
        // "%PDF" gives export.PDF, but "<?xml" gives "export.?xm". The format argument alone
        // decides what is written.
        const QString path = m_dir.filePath(QStringLiteral("export.") + QString::fromLatin1(magic.mid(1, 3)));
        control.ExportPicture(path, format, control.WindowSize());
        const QByteArray bytes = ReadAll(path);
        QVERIFY2(bytes.startsWith(magic), magic.constData());
        // More than a bare header must have been written.
        QVERIFY2(bytes.size() > 1000, magic.constData());
    }
    // Printing to a PDF file exercises Print() without a printer.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("printed.pdf")));
    control.Print(printer);
    QVERIFY(ReadAll(printer.outputFileName()).startsWith("%PDF"));

    // The folder does not exist, so the export must throw and not return as if the picture had
    // been written.
    QVERIFY_THROWS_EXCEPTION(ChartFileError,
                             control.ExportPicture(m_dir.filePath(QStringLiteral("missing/x.png")), PictureFormat::Png, control.WindowSize()));
}

void ChartfrmTest::thePictureOfAKnownChartHasTheWindowsSizeAndItsLines()
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    TChartWindowHost host(area, m_dialogs);
    auto *chart = static_cast<TChart *>(host.CreateChartWindow());
    chart->resize(700, 480);
    // Lets the resize take effect before the chart is filled, so that only the filling is still
    // fresh when the picture is taken.
    QCoreApplication::processEvents();
    Fill(chart->Control(), KnownChart, {0, 0.5, 0, 2}); // no event loop after it: the picture must still be right

    const QString path = m_dir.filePath(QStringLiteral("known.png"));
    chart->ChartControl1->ExportPicture(path, PictureFormat::Png, chart->ChartControl1->WindowSize());
    const QImage picture(path);
    // The picture covers the inside of the window without its frame, at one pixel per unit when
    // the device pixel ratio is 1.
    QCOMPARE(picture.size(), chart->contentsRect().size());
    QVERIFY(PixelsOf(picture, QColor(0x00, 0x72, 0xB2)) > 200); // F's line
    QVERIFY(PixelsOf(picture, QColor(0xD5, 0x5E, 0x00)) > 200); // Theta's line

    // One picture is taken before the event loop has run and one after. If they are equal, no
    // layout or repaint was still pending when the first was drawn.
    const QImage atOnce = chart->ChartControl1->Picture();
    QCoreApplication::processEvents();
    QCOMPARE(atOnce, chart->ChartControl1->Picture());
}

void ChartfrmTest::theDataCopiesAsTabSeparatedText()
{
    TChartControl control(m_dialogs);
    Fill(control, KnownChart, {0, 1, 0, 2});
    // Both series have the same x values, so these are written once, under "Generation". The
    // numbers are the shortest that fit a float: 0.1, not 0.100000001.
    const QString shared = QStringLiteral("Generation\tF\tTheta\n0\t0\t0.1\n1\t0.25\t0.2\n2\t0.5\t0.3\n");
    QCOMPARE(control.DataText(), shared);
    control.CopyData();
    QCOMPARE(QGuiApplication::clipboard()->text(), shared);

    TChartControl apart(m_dialogs);
    // With different x values a shared column would be wrong, so each series brings its own: the
    // first row pairs 0 with 1 for a, and 0.5 with 3 for b.
    Fill(apart, {{"a", {{0, 1}, {1, 2}}}, {"b", {{0.5, 3}, {1.5, 4}}}}, {0, 1, 0, 2});
    QCOMPARE(apart.DataText(), QStringLiteral("a x\ta\tb x\tb\n0\t1\t0.5\t3\n1\t2\t1.5\t4\n"));
}

void ChartfrmTest::theToolBarSwitchesTheChart()
{
    TChartControl control(m_dialogs);
    control.resize(621, 410);
    control.show();
    Fill(control, KnownChart, {0, 1, 0, 2});
    // The tool bar and the plot get their final places only once the layout has run, and the
    // geometry is read right after this.
    QCoreApplication::processEvents();
    const QRect toolBar = control.findChild<QToolBar *>()->geometry();
    QVERIFY(control.findChild<QToolBar *>()->isVisible());
    QVERIFY(control.rect().contains(toolBar));
    QVERIFY(toolBar.bottom() < control.findChild<QChartView *>()->chart()->plotArea().top()); // above the plot, not over it
    QCOMPARE(control.Document().settings, ChartSettings{});
    control.findChild<QAction *>(QStringLiteral("BarsAction"))->trigger();
    control.findChild<QAction *>(QStringLiteral("GridAction"))->trigger();
    control.findChild<QAction *>(QStringLiteral("LegendAction"))->trigger();
    // Grid and legend are on by default, so one trigger each turns them off.
    QCOMPARE(control.Document().settings, (ChartSettings{ChartType::Bars, false, false}));
    control.findChild<QAction *>(QStringLiteral("PointsAction"))->trigger();
    QCOMPARE(control.Document().settings.type, ChartType::Points);
    // The chart types exclude each other: choosing points has to release the button for bars.
    QVERIFY(!control.findChild<QAction *>(QStringLiteral("BarsAction"))->isChecked());
    QCOMPARE(control.Document().content.series.size(), 2u); // the data stay as they were
}

void ChartfrmTest::zoomingKeepsTheAxesLabelledAndGoesBack()
{
    TChartControl control(m_dialogs);
    control.resize(600, 400);
    control.show();
    Fill(control, {{"F", {{0, 0}, {10, 1}, {20, 0.5}}}}, {0, 1, 0, 20});
    // The pointer is kept across the zoom and the way back, so the control must put new labels on
    // this same axis and not replace it with another.
    auto *xAxis = control.findChild<QChartView *>()->chart()->axes(Qt::Horizontal).first();
    const auto labels = [xAxis] { return static_cast<QCategoryAxis *>(xAxis)->categoriesLabels(); };
    QCOMPARE(labels(), (QStringList{"0", "5", "10", "15", "20"}));

    // Zooms the chart directly, past the control's own actions. The control has to notice the
    // changed range and choose new labels; the old ones are 5 apart, and few of them would be left
    // in a small section.
    control.findChild<QChartView *>()->chart()->zoomIn(QRectF(100, 50, 100, 100));
    QVERIFY2(labels().size() >= 3, qPrintable(labels().join(u' ')));
    QVERIFY(labels() != (QStringList{"0", "5", "10", "15", "20"}));

    // The right button opens the menu and leaves the zoom alone.
    const QStringList zoomed = labels();
    QWidget *viewport = control.findChild<QChartView *>()->viewport();
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(200, 200));
    // A simulated right click does not bring a context menu event with it, so one is sent by hand.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(200, 200), viewport->mapToGlobal(QPoint(200, 200)));
    QCoreApplication::sendEvent(viewport, &menuEvent);
    QCOMPARE(labels(), zoomed);
    // The menu has to open without waiting for a choice. If it ran a loop of its own, sendEvent()
    // would not return and this line would not be reached.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(menu->actions().contains(control.findChild<QAction *>(QStringLiteral("ZoomBackAction"))));
    menu->close();

    // Going back must restore the first labels exactly, not just a similar range.
    control.findChild<QAction *>(QStringLiteral("ZoomBackAction"))->trigger();
    QCOMPARE(labels(), (QStringList{"0", "5", "10", "15", "20"}));
}

void ChartfrmTest::axisTicksAreRoundAndReadable_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("wholeNumbers");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("wanted");
    // Whole numbers from 0 to 14 in steps of 2 make eight ticks, with both ends on a step.
    QTest::newRow("generations") << 0.0 << 14.0 << true << QStringList{"0", "2", "4", "6", "8", "10", "12", "14"} << UsualTickCount;
    QTest::newRow("from generation 2") << 2.0 << 5.0 << true << QStringList{"2", "3", "4", "5"} << UsualTickCount;
    // The step is 0.05, and only multiples inside the range count, so the ticks start at -0.15 and
    // not at -0.18. The middle one must not show the sign of a tiny negative rounding error.
    QTest::newRow("no -0.00 near zero") << -0.18 << 0.16 << false
                                        << QStringList{"-0.15", "-0.10", "-0.05", "0.00", "0.05", "0.10", "0.15"} << UsualTickCount;
    // A range of 0.02 gets steps of 0.005, which two decimals could not tell apart.
    QTest::newRow("small steps get more decimals") << 0.5 << 0.52 << false
                                                   << QStringList{"0.500", "0.505", "0.510", "0.515", "0.520"} << UsualTickCount;
    // Steps of 2e29 are written with an exponent, since plain digits would fill the axis.
    QTest::newRow("the infinite-size marker") << 0.0 << 1e30 << false
                                              << QStringList{"0.00e+00", "2.00e+29", "4.00e+29", "6.00e+29", "8.00e+29", "1.00e+30"} << UsualTickCount;
    // Short axes: their ends, then the high end alone.
    QTest::newRow("room for two") << 0.0 << 4.3 << false << QStringList{"0.00", "4.30"} << 1;
    // With 1 wanted, both ends are labelled although 4.3 is no round number; with 0 wanted, only
    // the high end stays.
    QTest::newRow("room for one") << 0.0 << 4.3 << false << QStringList{"4.30"} << 0;
    QTest::newRow("whole ends") << 2.0 << 10.0 << true << QStringList{"2", "10"} << 1;
}

void ChartfrmTest::axisTicksAreRoundAndReadable()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, wholeNumbers);
    QFETCH(QStringList, labels);
    QFETCH(int, wanted);
    QStringList shown;
    for (const Tick &tick : Ticks(low, high, wholeNumbers, wanted)) {
        shown << tick.label;
        // A tick outside the range would be drawn beyond the end of the axis, however round it is.
        QVERIFY(tick.value >= low && tick.value <= high);
    }
    QCOMPARE(shown, labels);
}

// Ranges without round steps that a double can count: sizes at the
// infinite-size marker, a few units in the last place apart, or wider than
// a double holds. Zooming reaches such ranges too.
void ChartfrmTest::everyRangeGetsAFewTicks_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const double marker = 1e30;
    QTest::newRow("all at the marker") << marker << marker;
    // The two ends are neighbours but one, so just three doubles lie in the range. A step smaller
    // than their distance, added to a value, would leave it unchanged, and a loop counting that
    // way would not end.
    QTest::newRow("a few ulps apart") << marker << std::nextafter(std::nextafter(marker, 2e30), 2e30);
    // Doubles between 2^60 and 2^61 lie 2^(60-52) = 256 apart, so this range holds five of them
    // and no finer step is possible.
    QTest::newRow("above 2^53, a step of 256") << 0x1p60 << 0x1p60 + 1024;
    // The ends differ so much in size that 1e30 vanishes when it is added to 1e308.
    QTest::newRow("down to -1e308") << -1e308 << marker;
    // high - low would be 3.4e308, above the largest double of about 1.8e308, and so becomes
    // infinite.
    QTest::newRow("wider than a double") << -1.7e308 << 1.7e308;
    // A range of zero width, as when every value is the same, leaves nothing to divide into steps.
    QTest::newRow("one small value") << 5.5 << 5.5;
}

void ChartfrmTest::everyRangeGetsAFewTicks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    for (const int wanted : {UsualTickCount, 1}) {
        const QList<Tick> ticks = Ticks(low, high, false, wanted);
        // The upper bound catches a step far too small for the range, and the lower one an axis
        // left without a label.
        QVERIFY2(!ticks.isEmpty() && ticks.size() <= 2 * UsualTickCount, qPrintable(QString::number(ticks.size())));
        for (const Tick &tick : ticks)
            QVERIFY2(tick.value >= low && tick.value <= high && !tick.label.isEmpty(), qPrintable(tick.label));
    }
    // The axis is never added to a chart, so nothing else owns it and it is deleted by hand at the
    // end.
    QCategoryAxis *axis = NewChartAxis("Ne");
    SetAxisTicks(*axis, low, high, false, false, true);
    QVERIFY(!axis->categoriesLabels().isEmpty());
    delete axis;
}

void ChartfrmTest::theChartFillsTheWindowOnEveryResize()
{
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    auto *chart = new TChart(m_dialogs);
    // The area becomes the parent of the chart and deletes it.
    area.addSubWindow(chart);
    chart->show();
    QCOMPARE(chart->size(), QSize(621, 437));
    const auto fills = [chart] { return chart->ChartControl1->geometry() == chart->contentsRect(); };
    QVERIFY(fills());
    // Grows, shrinks and returns to the first size, since a control that follows in one direction
    // only would still pass a single resize.
    for (const QSize size : {QSize(800, 500), QSize(300, 200), QSize(621, 437)}) {
        chart->resize(size);
        QVERIFY2(fills(), qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
    // Minimizing changes the size of the window without a call to resize(), and the control must
    // fill it again once it is restored.
    chart->showMinimized();
    chart->showNormal();
    QVERIFY(fills());
    QCOMPARE(chart->ChartControl1->Picture().size(), chart->contentsRect().size());
}

void ChartfrmTest::anActiveChartDisablesTheEditMenu()
{
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    auto *document = area.addSubWindow(new QWidget);
    document->show();
    auto *chart = new TChart(m_dialogs);
    // The spy is attached before the window is shown, as the first activation already sends the
    // signal.
    QSignalSpy edit(chart, &TChart::EditMenuEnabled);
    area.addSubWindow(chart);
    chart->show(); // the new window becomes the active one
    QCOMPARE(edit.size(), 1);
    area.setActiveSubWindow(document);
    edit.clear();

    area.setActiveSubWindow(chart);
    // The signal carries whether the edit menu is enabled: false when the chart becomes active,
    // true when another window takes over.
    QCOMPARE(edit.takeFirst().at(0).toBool(), false);
    area.setActiveSubWindow(document);
    QCOMPARE(edit.takeFirst().at(0).toBool(), true);
    // The chart has to be active again, with the spy emptied, for its closing to be what enables
    // the menu.
    area.setActiveSubWindow(chart);
    edit.clear();

    QPointer<TChart> closed(chart);
    chart->close();
    // value() gives an invalid entry, read as false, when no signal came, so the test fails here
    // and does not crash.
    QCOMPARE(edit.value(0).value(0).toBool(), true);
    // Closing only schedules the deletion. No event loop runs here, so the pending deletion is
    // carried out explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
}

// Goes through the whole of chart building, from the results of a run to the windows. The host
// creates three windows, and the last checks look at the one left active, whose title and stored
// caption must agree.
void ChartfrmTest::buildingOpensFreeStandingWindowsWithTheCorrelationsInFront()
{
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    TChartWindowHost host(area, m_dialogs);
    QSignalSpy created(&host, &TChartWindowHost::ChartWindowCreated);
    EcoformTesting::DefaultRun run;

    Ecoform::CreateAllCharts(host, {*run.engine.Data, run.generations, "Breeding Group Data -- 1"});

    QCOMPARE(created.size(), 3);
    QCOMPARE(area.subWindowList().size(), 3);
    QCOMPARE(area.activeSubWindow()->windowTitle(), QStringLiteral("Breeding Group Data -- 1 -- Gene Correlations"));
    // The host fills the area with TChart windows only, which makes the cast valid.
    auto *front = static_cast<TChart *>(area.activeSubWindow());
    QCOMPARE(front->ChartControl1->Document().caption, front->windowTitle());
    QCOMPARE(front->ChartControl1->Document().content.series[0].points.size(), 15u);
    QVERIFY(front->ChartControl1->isVisible());
}

// The window is created before the file is read, so it stays open and empty when reading throws.
// That is why one window is expected after the failure.
void ChartfrmTest::aRejectedChartFileLeavesAnEmptyChartWindowOpen()
{
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    TChartWindowHost host(area, m_dialogs);
    const QString path = m_dir.filePath(QStringLiteral("DATA.CHF"));
    WriteAll(path, "1\r\n20.830\r\n");
    try {
        host.OpenChartFile(path);
        QFAIL("the file was read");
    } catch (const Ecoform::ChartPropertyError &error) {
        QVERIFY(QString::fromUtf8(error.what()).startsWith(
            QStringLiteral("Error setting property at index #76\n") + path + QStringLiteral(" is not a valid chart file")));
    }
    QCOMPARE(area.subWindowList().size(), 1);
    QCOMPARE(area.subWindowList().first()->windowTitle(), QStringLiteral("Chart"));

    TChartControl saved(m_dialogs);
    Fill(saved, KnownChart, {0, 1, 0, 2});
    // Replaces the rejected file under the same name, so the second attempt differs only in the
    // content of the file.
    saved.SaveChartFile(path);
    TChart *opened = host.OpenChartFile(path);
    QCOMPARE(opened->windowTitle(), QStringLiteral("Chart"));
    QCOMPARE(opened->ChartControl1->Document(), saved.Document());
    // The window opened second must come to the front, ahead of the empty one left by the failure.
    QCOMPARE(area.activeSubWindow(), opened);
}

QTEST_MAIN(ChartfrmTest)
#include "ChartfrmTest.moc"
