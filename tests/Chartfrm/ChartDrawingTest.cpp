// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCategoryAxis>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QValueAxis>

#include "AnsweringDialogs.h"
#include "ChartTesting.h"
#include "Chartfrm/ChartFile.h"
#include "Chartfrm/ChartPictures.h"
#include "Chartfrm/TChartControl.h"
#include "Ecoform/charts/ChartContent.h"

using namespace Chartfrm;
using namespace ChartTesting;

namespace {

const double Infinite = 1e30; // the engine's marker for an infinite Nea

// A run without dispersal: Nea is infinite from generation 2 on.
const std::vector<KnownSeries> NoDispersal = {
    {"NeI", {{0, 0}, {1, 0}, {2, 38.5}, {3, 52.25}, {4, 61.0}}},
    {"Net", {{0, 0}, {1, 0}, {2, 40.0}, {3, 55.0}, {4, 63.5}}},
    {"Nea", {{0, 0}, {1, 0}, {2, Infinite}, {3, Infinite}, {4, Infinite}}},
};

// Nea infinite at one generation only, between finite ones.
const std::vector<KnownSeries> StoppedEarly = {
    {"Nea", {{0, 0}, {1, 0}, {2, 80}, {3, Infinite}, {4, 90}, {5, 95}}},
};

// A varied run: Theta fell in generation 3, so Net is negative there.
const std::vector<KnownSeries> ThetaFell = {
    {"NeI", {{0, 0}, {1, 0}, {2, 78.8}, {3, 92.2}, {4, 94.4}}},
    {"Net", {{0, 0}, {1, 0}, {2, 18.4}, {3, -5715}, {4, 85.8}}},
    {"Nea", {{0, 0}, {1, 0}, {2, 111.3}, {3, 97.1}, {4, 95.2}}},
};
// Lowest and highest value, then first and last generation shown. The zeros of generations 0 and 1
// lie before the range.
const Ecoform::ChartLimits ThetaFellLimits{-5715, 111.3f, 2, 4};
// Expected word for word at the end of the chart's description and in the tool's tips, and
// expected to be absent where no negative size is shown.
const QString NegativeSentence = QStringLiteral(
    "A negative effective size means that its correlation fell in that generation, and a very large one that it "
    "barely changed.");

// The control must contain a chart view: the result of findChild is not checked.
QChart &ChartOf(TChartControl &control) { return *control.findChild<QChartView *>()->chart(); }

// The cast also holds for the logarithmic axis, since QCategoryAxis derives from QValueAxis. The
// axis is looked up on every call, so a test sees the one in use after it has changed the type or
// scale.
QValueAxis &YAxis(TChartControl &control)
{
    return *static_cast<QValueAxis *>(ChartOf(control).axes(Qt::Vertical).first());
}

// For names of line or scatter series only: the cast is unchecked, and a bar series of that name
// would be misread.
QList<QXYSeries *> XYSeriesNamed(TChartControl &control, const QString &name)
{
    QList<QXYSeries *> found;
    for (QAbstractSeries *series : ChartOf(control).series())
        if (series->name() == name)
            found << static_cast<QXYSeries *>(series);
    return found;
}

// The series' points drawn, each run of a broken line apart.
QList<QList<QPointF>> LinesOf(TChartControl &control, const QColor &colour)
{
    // Looks lines up by colour, because a broken line is several series that share one. The
    // infinite markers are a scatter series, so qobject_cast passes them over.
    QList<QList<QPointF>> lines;
    for (QAbstractSeries *series : ChartOf(control).series())
        if (auto *line = qobject_cast<QLineSeries *>(series); line && line->color() == colour)
            lines << line->points();
    return lines;
}

QStringList LegendLabels(TChartControl &control)
{
    // Returns the labels of visible markers alone. A line broken in two has two series but is
    // expected to show one entry, so the hidden markers must not be counted.
    QStringList labels;
    QCoreApplication::processEvents(); // markers are shown or hidden as the legend is laid out
    for (QLegendMarker *marker : ChartOf(control).legend()->markers())
        if (marker->isVisible())
            labels << marker->label();
    return labels;
}

} // namespace

// Lets these types be columns of a test's data table, for addColumn and QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<KnownSeries>)
Q_DECLARE_METATYPE(Ecoform::ChartLimits)

class ChartDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again before each row of its data.
    void init();
    void theInfiniteMarkerIsDrawnOnTheTopEdgeAndCountsForNoAxis_data();
    void theInfiniteMarkerIsDrawnOnTheTopEdgeAndCountsForNoAxis();
    void aLineIsBrokenWhereNeaIsInfinite();
    void aLogarithmicAxisLeavesOutValuesOfZeroAndBelowAndSaysSo();
    void aLogarithmicAxisSaysOnceWhatItLeavesOut_data();
    void aLogarithmicAxisSaysOnceWhatItLeavesOut();
    void barsHaveFilledColouredMarkersAndWholeLabels();
    void aSinglePointIsDrawnInTheLinesType_data();
    void aSinglePointIsDrawnInTheLinesType();
    void aShortChartKeepsItsAxesReadable_data();
    void aShortChartKeepsItsAxesReadable();
    void aShortChartPrintsWithItsTitleAndLegend();
    void aNegativeSizeIsExplainedWithALinkToTheGuide();
    void onlyANegativeSizeShownIsExplained_data();
    void onlyANegativeSizeShownIsExplained();
    void aShortChartKeepsItsAxesReadableBesideTheExplanation_data();
    void aShortChartKeepsItsAxesReadableBesideTheExplanation();

private:
    // Replaces the control of an earlier call, so a reference or pointer into that one is no
    // longer valid.
    TChartControl &Control(const std::vector<KnownSeries> &series, Ecoform::ChartLimits limits);
    // Declared before the control that is built with it: members are destroyed in reverse order,
    // so the control goes first.
    TAnsweringDialogs m_dialogs;
    std::unique_ptr<TChartControl> m_control;
};

void ChartDrawingTest::init() { m_control.reset(); }

TChartControl &ChartDrawingTest::Control(const std::vector<KnownSeries> &series, Ecoform::ChartLimits limits)
{
    // The new control is built before the assignment destroys the old one.
    m_control = std::make_unique<TChartControl>(m_dialogs);
    // The size that the data tables call "as opened".
    m_control->resize(621, 410);
    // Shown because Qt lays out the children of a widget when it becomes visible, and the tests
    // read their geometry and visibility.
    m_control->show();
    Fill(*m_control, series, limits);
    return *m_control;
}

void ChartDrawingTest::theInfiniteMarkerIsDrawnOnTheTopEdgeAndCountsForNoAxis_data()
{
    // 63.5 is the highest finite value of NoDispersal, reached by Net in generation 4. Both rows
    // must lead to the same axis, so a limit equal to the marker has to be ignored in favour of
    // the values.
    QTest::addColumn<float>("highestY");
    QTest::newRow("as chart building sets it") << 63.5f;
    QTest::newRow("a chart saved with the marker as its limit") << static_cast<float>(Infinite);
}

void ChartDrawingTest::theInfiniteMarkerIsDrawnOnTheTopEdgeAndCountsForNoAxis()
{
    QFETCH(float, highestY);
    TChartControl &control = Control(NoDispersal, {0, highestY, 2, 4});
    // Above the highest value, so that the markers stand clear of the lines.
    QVERIFY2(YAxis(control).max() > 63.5 && YAxis(control).max() < 70, qPrintable(QString::number(YAxis(control).max())));
    QCOMPARE(YAxis(control).min(), 0.0);

    // The name of the marker series is also its text in the legend.
    const QList<QXYSeries *> markers = XYSeriesNamed(control, QStringLiteral("Nea infinite: Alpha does not change"));
    QCOMPARE(markers.size(), 1);
    QVERIFY(qobject_cast<QScatterSeries *>(markers[0]));
    // At the generations where Nea is infinite, in the room above the highest value.
    const auto onTheTopEdge = [&control](const QList<QPointF> &points) {
        // Within the top twentieth of the axis and above every finite value. On an axis from 0 to
        // 68 the twentieth is 3.4, so a marker would have to lie above 64.6 and at most at 68. The
        // axis is read anew on each call.
        for (const QPointF &point : points)
            if (!(point.y() > 63.5 && point.y() > YAxis(control).max() - 0.05 * (YAxis(control).max() - YAxis(control).min()) &&
                  point.y() <= YAxis(control).max()))
                return false;
        return true;
    };
    // One marker for each of generations 2, 3 and 4.
    QCOMPARE(markers[0]->points().size(), 3);
    QCOMPARE(markers[0]->points()[0].x(), 2.0);
    QCOMPARE(markers[0]->points()[2].x(), 4.0);
    QVERIFY(onTheTopEdge(markers[0]->points()));
    QVERIFY(LegendLabels(control).contains(QStringLiteral("Nea infinite: Alpha does not change")));
    const QString description = control.findChild<QChartView *>()->accessibleDescription();
    QVERIFY2(description.endsWith(QStringLiteral("Nea infinite: Alpha does not change at generations 2 to 4.")),
             qPrintable(description));
    // NeI and Net no longer lie flat at the bottom: they rise through the plot.
    const QRectF plot = ChartOf(control).plotArea();
    // The copy keeps the upper half of the plot, where Net, the second series, must leave more
    // than 100 pixels. On an axis that reached up to 1e30 its line would run along the bottom and
    // leave none there.
    const QImage picture = control.Picture();
    QVERIFY(PixelsOf(picture.copy(plot.adjusted(0, 0, 0, -plot.height() / 2).toRect()), SecondColour) > 100);
    // Zoomed, the markers stay on the edge.
    ChartOf(control).zoomIn(QRectF(ChartOf(control).plotArea().center() - QPointF(50, 50), QSizeF(100, 100)));
    // The zoomed axis now ends below 63.5, so markers left at their old height would be out of
    // sight. The checks that follow read the same series again and expect its points to have moved
    // down with the edge.
    QVERIFY(YAxis(control).max() < 60);
    QVERIFY(markers[0]->points().first().y() > YAxis(control).max() - 0.05 * (YAxis(control).max() - YAxis(control).min()));
    QVERIFY(markers[0]->points().first().y() <= YAxis(control).max());

    // The true values stay in the chart and its file.
    QCOMPARE(control.Document().content.series[2].points[3].y, static_cast<float>(Infinite));
    QVERIFY(control.DataText().contains(QStringLiteral("\tInf\n")));
}

void ChartDrawingTest::aLineIsBrokenWhereNeaIsInfinite()
{
    TChartControl &control = Control(StoppedEarly, {0, 95, 2, 5});
    const QList<QList<QPointF>> lines = LinesOf(control, FirstColour);
    // Generation 3 appears in neither piece. The points of generations 0 and 1 are still part of
    // the line although the axis starts at 2.
    QCOMPARE(lines, (QList<QList<QPointF>>{{{0, 0}, {1, 0}, {2, 80}}, {{4, 90}, {5, 95}}}));
    QCOMPARE(LegendLabels(control), (QStringList{"Nea", "Nea infinite: Alpha does not change"})); // one entry per series
    QVERIFY(control.accessibleName().size() > 0);
}

void ChartDrawingTest::aLogarithmicAxisLeavesOutValuesOfZeroAndBelowAndSaysSo()
{
    // Two values cannot be drawn on a logarithmic axis, 0 and -2, and both lie in the range shown,
    // which starts at generation 0.
    TChartControl &control = Control({{"NeI", {{0, 0}, {1, -2}, {2, 3}, {3, 40}, {4, 5000}}}}, {-2, 5000, 0, 4});
    QAction *logarithmic = control.Actions().logarithmic;
    QVERIFY(logarithmic->isEnabled());
    logarithmic->trigger();
    QVERIFY(control.Document().settings.logarithmic);

    // Decades around the positive values, labelled with the values.
    QCOMPARE(YAxis(control).min(), 0.0);
    // The axis counts powers of ten. The lowest positive value, 3, lies above 1, which is power 0,
    // and the highest, 5000, below 10000, which is power 4.
    QCOMPARE(YAxis(control).max(), 4.0);
    QCOMPARE(static_cast<QCategoryAxis &>(YAxis(control)).categoriesLabels(),
             (QStringList{"1", "10", "100", "1000", "10000"}));
    const QList<QList<QPointF>> lines = LinesOf(control, FirstColour);
    QCOMPARE(lines.size(), 1);
    // The values 3, 40 and 5000 are left. The points hold logarithms, so 40 is drawn at about 1.6.
    QCOMPARE(lines[0].size(), 3);
    QCOMPARE(lines[0][1].y(), std::log10(40.0));
    // The legend gains an entry that belongs to no series of the data.
    QCOMPARE(LegendLabels(control), (QStringList{"NeI", QStringLiteral("values \u2264 0 not drawn")}));
    const QString description = control.findChild<QChartView *>()->accessibleDescription();
    QVERIFY(description.contains(QStringLiteral("logarithmic")));
    QVERIFY(description.endsWith(QStringLiteral("Values of 0 and below are not drawn.")));
    // The data stay as they are.
    QCOMPARE(control.Document().content.series[0].points[1].y, -2.0f);

    // Bars stand on 0: no logarithmic axis for them.
    control.findChild<QAction *>(QStringLiteral("BarsAction"))->trigger();
    QVERIFY(!logarithmic->isEnabled());
    // Back on a plain axis, which reaches down to the lowest value, -2.
    QCOMPARE(YAxis(control).min(), -2.0);
    logarithmic->setEnabled(true);
    control.findChild<QAction *>(QStringLiteral("LinesAction"))->trigger();
    // The choice outlives the change to bars and back: the action is still checked and the axis
    // ends at power 4 again.
    QVERIFY(logarithmic->isEnabled() && logarithmic->isChecked());
    QCOMPARE(YAxis(control).max(), 4.0);

    // The zeros of generations 0 and 1 lie off an axis that starts at 2.
    TChartControl &sizes = Control({{"Net", {{0, 0}, {1, 0}, {2, 5}, {3, 50}, {4, 500}}}}, {0, 500, 2, 4});
    sizes.Actions().logarithmic->trigger();
    // No note is wanted here, because no value in the range shown is left out: 5, 50 and 500 are
    // all positive.
    QCOMPARE(LegendLabels(sizes), QStringList{QStringLiteral("Net")});
    QVERIFY(!sizes.findChild<QChartView *>()->accessibleDescription().contains(QStringLiteral("not drawn")));
}

void ChartDrawingTest::aLogarithmicAxisSaysOnceWhatItLeavesOut_data()
{
    // The legend lists the entries expected at that size, in order; an empty list means that the
    // legend is hidden.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("legend");
    // The short form of the note. Wide windows put "values " before it and spell out the entry for
    // the infinite Nea. The row of 1270 by 220 shows that a low window keeps the long forms if it
    // is wide enough.
    const QString note = QStringLiteral("\u2264 0 not drawn");
    QTest::newRow("as opened") << QSize(621, 410) << QStringList{"NeI", "Net", "Nea", "Nea infinite", note};
    QTest::newRow("maximised") << QSize(1270, 700)
                               << QStringList{"NeI", "Net", "Nea", "Nea infinite: Alpha does not change", "values " + note};
    QTest::newRow("one of three tiled") << QSize(1270, 220)
                                        << QStringList{"NeI", "Net", "Nea", "Nea infinite: Alpha does not change", "values " + note};
    QTest::newRow("small and narrow") << QSize(400, 180) << QStringList{"NeI", "Net", "Nea", "Nea infinite", note};
    QTest::newRow("too narrow for any legend") << QSize(250, 300) << QStringList();
}

// Gene correlations start at generation 0, where they are 0.
void ChartDrawingTest::aLogarithmicAxisSaysOnceWhatItLeavesOut()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, legend);
    // The range starts at generation 0, so the zeros of generations 0 and 1 fall inside it and the
    // note is due.
    TChartControl &control = Control(NoDispersal, {0, 63.5, 0, 4});
    control.Actions().logarithmic->trigger();
    control.resize(size);
    // Laying out a chart can post a further layout request, so the events are run several times
    // until the sizes have settled. Reading the texts too early would give those of a layout in
    // between.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    // The rectangle is the window, so that the texts drawn are judged against what fits in it.
    const QStringList texts = DrawnTexts(ChartOf(control), QRectF(QPointF(0, 0), size));
    QVERIFY2(Elided(texts).isEmpty(), qPrintable(texts.join(u'|')));
    QStringList shown;
    // A label counts if it is also among the texts drawn, which a shortened one is not. Where no
    // legend is expected the list stays empty, and the check of the legend's visibility decides.
    for (const QString &label : legend.isEmpty() ? QStringList() : LegendLabels(control))
        if (texts.contains(label))
            shown << label;
    QCOMPARE(shown, legend);
    QCOMPARE(ChartOf(control).legend()->isVisible(), !legend.isEmpty());
    // Hiding the legend for want of room must not switch off the user's setting.
    QVERIFY(control.Document().settings.legend);

    // A picture at the window's size says it as the window does.
    const QString svg = QString::fromUtf8(ChartPicture(ChartOf(control), PictureFormat::Svg, QStringLiteral("t"),
                                                       WindowPictureSize(size, 1)));
    // Counted rather than searched for, so a note given twice fails as well.
    QCOMPARE(svg.count(QStringLiteral("not drawn")), legend.isEmpty() ? 0 : 1);
    // Looks for both spellings of an ellipsis, three dots and the single character, since either
    // would mean a text cut short.
    QVERIFY(!svg.contains(QStringLiteral("...")) && !svg.contains(QChar(0x2026)));
}

void ChartDrawingTest::barsHaveFilledColouredMarkersAndWholeLabels()
{
    TChartControl &control =
        Control({{"F", {{0, 0.1}, {1, 0.5}}}, {"Theta", {{0, 0.2}, {1, 0.6}}}, {"Alpha", {{0, 0.0}, {1, 0.1}}}},
                {0, 0.6, 0, 1});
    control.findChild<QAction *>(QStringLiteral("BarsAction"))->trigger();
    // Delivers the layout posted by the change to bars before the markers and texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QList<QLegendMarker *> markers = ChartOf(control).legend()->markers();
    QCOMPARE(markers.size(), 3);
    // The colours of the first three series in order; the third is written out here.
    const QColor colours[] = {FirstColour, SecondColour, QColor(0x00, 0x9E, 0x73)};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(markers[i]->brush().color(), colours[i]);
        QCOMPARE(markers[i]->brush().style(), Qt::SolidPattern);
    }
    // The shape is checked because a marker taken from the series could be drawn in another form,
    // even with the right brush.
    QCOMPARE(ChartOf(control).legend()->markerShape(), QLegend::MarkerShapeRectangle);
    const QStringList texts = DrawnTexts(ChartOf(control));
    for (const char *legend : {"F", "Theta", "Alpha"})
        QVERIFY2(texts.contains(QLatin1String(legend)), qPrintable(texts.join(u'|')));
    QCOMPARE(Elided(texts), QStringList());
    // In a picture too.
    const QImage picture = control.Picture();
    // The legend stands at the top of the picture, so its marker is looked for in the uppermost 90
    // rows.
    QVERIFY(PixelsOf(picture.copy(0, 0, picture.width(), 90), SecondColour) > 40);
}

void ChartDrawingTest::aSinglePointIsDrawnInTheLinesType_data()
{
    // Generation 12 is shown between 11 and 13, one generation to either side. Generation 0 gets
    // only half a generation to its left, which gives -0.5 to 1.
    QTest::addColumn<float>("generation");
    QTest::addColumn<double>("lowestShown");
    QTest::addColumn<double>("highestShown");
    QTest::addColumn<QString>("description");
    QTest::newRow("generation 0") << 0.0f << -0.5 << 1.0 << "over generation 0;";
    QTest::newRow("a later generation") << 12.0f << 11.0 << 13.0 << "over generation 12;";
}

void ChartDrawingTest::aSinglePointIsDrawnInTheLinesType()
{
    QFETCH(float, generation);
    QFETCH(double, lowestShown);
    QFETCH(double, highestShown);
    QFETCH(QString, description);
    // One generation only: one point per series, as a one-row table charts.
    TChartControl &control = Control({{"F", {{generation, 0.25}}}}, {5, -5, generation, generation});
    QCOMPARE(control.Document().settings.type, ChartType::Lines);
    const auto *line = qobject_cast<QLineSeries *>(ChartOf(control).series().first());
    // A line through a single point has no length, so nothing would be seen unless the point
    // itself is drawn.
    QVERIFY(line->pointsVisible());
    const QImage picture = control.Picture();
    // The legend's marker lies above the plot; the point lies in it.
    const QRectF plot = ChartOf(control).plotArea();
    QVERIFY(PixelsOf(picture.copy(plot.toRect()), FirstColour) > 10);
    // Whole generations around the point, and none labelled before 0.
    auto *xAxis = static_cast<QCategoryAxis *>(ChartOf(control).axes(Qt::Horizontal).first());
    QCOMPARE(xAxis->min(), lowestShown);
    QCOMPARE(xAxis->max(), highestShown);
    const QStringList labels = xAxis->categoriesLabels();
    QVERIFY2(labels.contains(QString::number(generation)), qPrintable(labels.join(u'|')));
    // The axis of generation 0 starts at -0.5, yet no label may show a negative generation.
    QVERIFY2(std::none_of(labels.begin(), labels.end(), [](const QString &label) { return label.startsWith(u'-'); }),
             qPrintable(labels.join(u'|')));
    const QString said = control.findChild<QChartView *>()->accessibleDescription();
    QVERIFY2(said.contains(description), qPrintable(said));
}

void ChartDrawingTest::aShortChartKeepsItsAxesReadable_data()
{
    // What each size leaves room for. As the height shrinks, the title goes first (missing at
    // 220), then the legend (missing at 100) and last the title of the axis (missing at 70). Width
    // matters to the legend too: at 400 by 180 it has the short entry.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<bool>("axisTitle");
    QTest::newRow("as opened") << QSize(621, 410) << true << "whole" << true;
    QTest::newRow("one of three tiled") << QSize(1270, 220) << false << "whole" << true;
    QTest::newRow("one of four tiled") << QSize(1270, 160) << false << "whole" << true;
    QTest::newRow("small and narrow") << QSize(400, 180) << false << "short" << true; // no room for the longest entry
    QTest::newRow("one of six tiled") << QSize(1270, 100) << false << "left out" << true;
    QTest::newRow("one of eight tiled") << QSize(1270, 70) << false << "left out" << false;
    QTest::newRow("tiled at twice the size") << QSize(640, 72) << false << "left out" << false;
}

void ChartDrawingTest::aShortChartKeepsItsAxesReadable()
{
    QFETCH(QSize, size);
    QFETCH(bool, titled);
    QFETCH(QString, legend);
    QFETCH(bool, axisTitle);
    TChartControl &control = Control(NoDispersal, {0, 63.5, 0, 4}); // four legend entries
    // The caption is the title that the "titled" column looks for.
    control.SetCaption(QStringLiteral("v.ECO -- Effective Sizes"));
    control.resize(size);
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    // A minimum size would let the control stay larger than asked, and the checks below would then
    // pass without testing the small size.
    QCOMPARE(control.size(), size);

    // The axes' texts whole and inside the window: none cut, none clipped.
    const QStringList texts = DrawnTexts(ChartOf(control), QRectF(QPointF(0, 0), size));
    const QStringList elided = Elided(texts);
    QVERIFY2(elided.isEmpty(), qPrintable(texts.join(u'|')));
    // The first and last generation, and the lowest label of the y axis.
    for (const char *text : {"0", "4", "0.00"})
        QVERIFY2(texts.contains(QLatin1String(text)), qPrintable(texts.join(u'|')));
    // The y axis has a label besides its lowest one.
    QVERIFY2(std::count_if(texts.begin(), texts.end(), [](const QString &text) { return text.endsWith(QStringLiteral(".00")); }) >= 2,
             qPrintable(texts.join(u'|')));
    QCOMPARE(texts.contains(QStringLiteral("Generation")), axisTitle);
    // NeI stands for the legend as a whole, in long or short form.
    QCOMPARE(texts.contains(QStringLiteral("NeI")), legend != u"left out");
    // The list is searched for whole texts, so the long entry does not count as the short one, and
    // exactly one of them is expected whenever there is a legend.
    QCOMPARE(texts.contains(QStringLiteral("Nea infinite: Alpha does not change")), legend == u"whole");
    QCOMPARE(texts.contains(QStringLiteral("Nea infinite")), legend == u"short");
    QCOMPARE(texts.contains(QStringLiteral("v.ECO -- Effective Sizes")), titled);
    // Left out for want of room, the legend stays switched on, and the tool
    // bar keeps off the plot.
    QVERIFY(control.Document().settings.legend);
    const QRect toolBar = control.findChild<QToolBar *>()->geometry();
    QVERIFY2(!ChartOf(control).plotArea().intersects(toolBar), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(toolBar.x()).arg(toolBar.y()).arg(toolBar.width()).arg(toolBar.height())));
}

void ChartDrawingTest::aShortChartPrintsWithItsTitleAndLegend()
{
    TChartControl &control = Control(NoDispersal, {0, 63.5, 0, 4});
    // So low that the legend is left out of the window, which the check below confirms before
    // printing starts.
    control.resize(1270, 70); // one of eight tiled
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QLegend &legend = *ChartOf(control).legend();
    QVERIFY(!legend.isVisible());

    // Counts changes of visibility. Printing must switch the legend on and off again, which makes
    // two; none would mean that the page went without it.
    QSignalSpy shown(&legend, &QGraphicsObject::visibleChanged);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // Writing a PDF file needs no printer on the machine; the temporary directory removes it at
    // the end.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    control.Print(printer);
    // Shown on the page, and left out of the window again afterwards.
    QCOMPARE(shown.size(), 2);
    QVERIFY(!legend.isVisible());
}

// The legend says which size is negative and why, the description and the
// tool's tips say it in the report's words, and the tool opens the User's
// Guide where it explains such sizes.
void ChartDrawingTest::aNegativeSizeIsExplainedWithALinkToTheGuide()
{
    TChartControl &control = Control(ThetaFell, ThetaFellLimits);
    QCOMPARE(LegendLabels(control), (QStringList{"NeI", "Net", "Nea", "Net negative: Theta fell"}));
    const QString description = control.findChild<QChartView *>()->accessibleDescription();
    // The space before the sentence shows that it follows other text and does not replace it.
    QVERIFY2(description.endsWith(" " + NegativeSentence), qPrintable(description));

    auto *guide = control.findChild<QAction *>(QStringLiteral("SizesGuideAction"));
    QVERIFY(guide != nullptr);
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->statusTip(), NegativeSentence);
    QCOMPARE(guide->toolTip(), NegativeSentence);
    // The tool bar's own button for the action, or null if the action is not in the tool bar. An
    // action can be visible while its button is not, so the button is checked on its own.
    QWidget *button = control.findChild<QToolBar *>()->widgetForAction(guide);
    QVERIFY(button != nullptr && button->isVisibleTo(&control));
    QCOMPARE(button->accessibleName(), QStringLiteral("What these sizes mean"));
    // The signal is named by a string, which the compiler does not check. A wrong name makes the
    // spy invalid, hence the check before the action is triggered.
    QSignalSpy asked(&control, SIGNAL(GuideRequested(QString)));
    QVERIFY(asked.isValid());
    guide->trigger();
    QCOMPARE(asked.size(), 1);
    // The signal carries the name of the place in the guide, not its text.
    QCOMPARE(asked[0][0].toString(), QStringLiteral("unusual-sizes"));

    // In pictures as in the window.
    const QString svg = QString::fromUtf8(ChartPicture(ChartOf(control), PictureFormat::Svg, QStringLiteral("t"),
                                                       WindowPictureSize(control.size(), 1)));
    QVERIFY(svg.contains(QStringLiteral("Net negative: Theta fell")));
}

void ChartDrawingTest::onlyANegativeSizeShownIsExplained_data()
{
    // None of these charts may speak of a negative size. The last column says whether the tool
    // that links to the guide is still shown.
    QTest::addColumn<std::vector<KnownSeries>>("series");
    QTest::addColumn<Ecoform::ChartLimits>("limits");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<bool>("guide");
    QTest::newRow("a fixation index below 0 is common")
        << std::vector<KnownSeries>{{"Fis", {{0, 0}, {1, -0.15f}, {2, -0.18f}}}} << Ecoform::ChartLimits{-0.18f, 0, 0, 2}
        << false << false;
    // Net is -3 in generation 1, but the range starts at 2, where the values are 18 and 57. The
    // limits still include -3, so they can't serve to decide whether a negative size is shown.
    QTest::newRow("before the first generation shown")
        << std::vector<KnownSeries>{{"Net", {{0, 0}, {1, -3}, {2, 18}, {3, 57}}}} << Ecoform::ChartLimits{-3, 57, 2, 3}
        << false << false;
    // The same data as in the test above, but a logarithmic axis does not draw -5715, so there is
    // nothing to explain.
    QTest::newRow("left out by a logarithmic axis") << ThetaFell << ThetaFellLimits << true << false;
    QTest::newRow("an infinite Nea: the legend says it, the tool links") << NoDispersal
                                                                        << Ecoform::ChartLimits{0, 63.5, 2, 4} << false
                                                                        << true;
}

void ChartDrawingTest::onlyANegativeSizeShownIsExplained()
{
    QFETCH(std::vector<KnownSeries>, series);
    QFETCH(Ecoform::ChartLimits, limits);
    QFETCH(bool, logarithmic);
    QFETCH(bool, guide);
    TChartControl &control = Control(series, limits);
    if (logarithmic)
        control.Actions().logarithmic->trigger();
    // Holds for the infinite Nea too: its entry in the legend must not be worded as a negative
    // one.
    for (const QString &label : LegendLabels(control))
        QVERIFY2(!label.contains(QStringLiteral("negative")), qPrintable(label));
    QVERIFY(!control.findChild<QChartView *>()->accessibleDescription().contains(NegativeSentence));
    auto *action = control.findChild<QAction *>(QStringLiteral("SizesGuideAction"));
    QVERIFY(action != nullptr);
    QCOMPARE(action->isVisible(), guide);
    // The one row that shows the tool has an infinite Nea and no negative size, so the tip
    // explains that case instead.
    if (guide)
        QCOMPARE(action->statusTip(), QStringLiteral("An infinite Nea means that Alpha did not change, as when no one disperses."));
}

void ChartDrawingTest::aShortChartKeepsItsAxesReadableBesideTheExplanation_data()
{
    // The entry expected in the legend, in its short form where the window is narrow; an empty
    // text means that the legend is hidden.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("legend");
    QTest::newRow("as opened") << QSize(621, 410) << "Net negative: Theta fell";
    QTest::newRow("one of four tiled") << QSize(1270, 160) << "Net negative: Theta fell";
    QTest::newRow("small and narrow") << QSize(400, 180) << "Net negative";
    QTest::newRow("one of eight tiled") << QSize(1270, 70) << "";
}

void ChartDrawingTest::aShortChartKeepsItsAxesReadableBesideTheExplanation()
{
    QFETCH(QSize, size);
    QFETCH(QString, legend);
    // With -5715 in the range, the labels of the y axis are wider than in the other test of small
    // sizes and take more room from the plot.
    TChartControl &control = Control(ThetaFell, ThetaFellLimits);
    control.resize(size);
    // Run repeatedly for the same reason as above: one layout may ask for the next.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    const QStringList texts = DrawnTexts(ChartOf(control), QRectF(QPointF(0, 0), size));
    QVERIFY2(Elided(texts).isEmpty(), qPrintable(texts.join(u'|')));
    // The first and last generation of the range, which starts at 2 here.
    for (const char *text : {"2", "4"})
        QVERIFY2(texts.contains(QLatin1String(text)), qPrintable(texts.join(u'|')));
    // The y axis has a label besides its lowest one.
    static const QRegularExpression yLabel(QStringLiteral("^-?[0-9]+\\.[0-9][0-9]$"));
    QVERIFY2(std::count_if(texts.begin(), texts.end(), [](const QString &text) { return yLabel.match(text).hasMatch(); }) >= 2,
             qPrintable(texts.join(u'|')));
    if (legend.isEmpty())
        QVERIFY(!ChartOf(control).legend()->isVisible());
    else
        QVERIFY2(texts.contains(legend), qPrintable(texts.join(u'|')));
    // The tool bar has the link to the guide in it here, so it is wider than without it and must
    // still keep off the plot.
    const QRect toolBar = control.findChild<QToolBar *>()->geometry();
    QVERIFY(!ChartOf(control).plotArea().intersects(toolBar));
}

// Supplies a main function that creates the application object, which widgets need, and runs the
// tests. The class with Q_OBJECT is defined in this source and not in a header, so the code
// generated for it has to be included after it.
QTEST_MAIN(ChartDrawingTest)
#include "ChartDrawingTest.moc"
