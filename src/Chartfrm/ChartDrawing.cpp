// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartDrawing.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <algorithm>
#include <numeric>
#include <cmath>
#include <optional>

#include "ChartTicks.h"
#include "Ecoform/report/ResultsReport.h"
#include "Ecoform/report/UnusualSizes.h"

namespace Chartfrm {

namespace {

using Ecoform::ChartSeries;

// Distinct for most kinds of colour blindness.
const QColor SeriesColours[] = {
    QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
    QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9), QColor(0x7F, 0x7F, 0x7F), QColor(0x00, 0x00, 0x00),
};
const QColor Background(0xEE, 0xEE, 0xEE);
const QColor GridColour(0xDD, 0xDD, 0xDD);
const QColor AxisColour(0x99, 0x99, 0x99);
const QColor TextColour(0x33, 0x33, 0x33);
constexpr int LineWidth = 2;
constexpr qreal PointSize = 7;
constexpr qreal LinePointSize = 5;
constexpr qreal MarkerHeadroom = 0.08; // of the y axis' span, or of a decade
constexpr qreal MarkerDrop = 0.025;     // of the y axis' span, below its top
constexpr qreal LabelPadding = 4; // on each side of an axis label, as the axes lay them out

// The margins hold the tool bar, top right, on the screen; in a compact
// chart it is folded into one button in the right margin.
const QMargins WideMargins(50, 40, 50, 40);
const QMargins NarrowMargins(12, 36, 16, 4);
const QMargins CompactMargins(8, 8, 30, 2); // the top holds half the highest label
constexpr qreal TitledHeight = 360; // below it the title goes, then the margins
constexpr qreal LegendAboveHeight = 240; // below it the legend stands beside the plot where it fits
constexpr qreal CompactHeight = 150; // below it a legend that does not fit beside the plot is left out
constexpr qreal CompactFontShare = 0.85; // of the axes' fonts in a compact chart
// Below it the axes' titles go too: an axis may take no more than 40% of
// the height, and its labels matter more.
constexpr qreal AxisTitledHeight = 100;
const char *const CaptionProperty = "caption";
const char *const LegendWantedProperty = "legendWanted";
const char *const LabelsFontProperty = "ownLabelsFont";
// A legend entry's words where they fit, and in fewer where they do not.
const char *const FullLegendProperty = "fullLegend";
const char *const ShortLegendProperty = "shortLegend";
const char *const OffLegendProperty = "offLegend";
constexpr qreal BesideShare = 0.4; // of the chart's width, the most a legend beside the plot gets
const char *const TitleFontProperty = "ownTitleFont";

// Where a series can be drawn: on a logarithmic axis its logarithm, and
// nothing for 0 and below; nothing where it holds the infinite-size marker.
std::optional<double> DrawnY(float y, bool logarithmic)
{
    if (Ecoform::IsInfiniteSize(y) || (logarithmic && !(y > 0)))
        return std::nullopt;
    return logarithmic ? std::log10(static_cast<double>(y)) : y;
}

// A series as drawn: the runs of points between the points it cannot draw.
struct DrawnSeries {
    QList<QList<QPointF>> runs;
    QList<qreal> infiniteAt; // x of the infinite-size markers
};

DrawnSeries Drawn(const ChartSeries &data, bool logarithmic)
{
    DrawnSeries drawn;
    bool broken = true;
    for (const auto &point : data.points) {
        const std::optional<double> y = DrawnY(point.y, logarithmic);
        if (y) {
            if (broken)
                drawn.runs.append(QList<QPointF>());
            drawn.runs.last().append(QPointF(point.x, *y));
        } else if (Ecoform::IsInfiniteSize(point.y)) {
            drawn.infiniteAt.append(point.x);
        }
        broken = !y;
    }
    return drawn;
}

QXYSeries *RunSeries(const QList<QPointF> &points, ChartType type, const QColor &colour)
{
    QXYSeries *series = nullptr;
    if (type == ChartType::Points) {
        auto *scatter = new QScatterSeries;
        scatter->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        scatter->setBorderColor(colour);
        series = scatter;
    } else {
        series = new QLineSeries;
        // A line needs two points: a point alone is drawn as a point.
        series->setPointsVisible(type == ChartType::LinesWithPoints || points.size() == 1);
    }
    series->setMarkerSize(type == ChartType::Points ? PointSize : LinePointSize);
    series->setPen(QPen(colour, LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    series->setColor(colour);
    series->replace(points);
    return series;
}

QString InfiniteLegend(const QString &legend)
{
    // Nea's denominator is the change of Alpha.
    return legend == u"Nea" ? QStringLiteral("Nea infinite: Alpha does not change") : legend + QStringLiteral(" infinite");
}

QString ShortInfiniteLegend(const QString &legend) { return legend + QStringLiteral(" infinite"); }

const QString NotDrawnLegend = QStringLiteral("values \u2264 0 not drawn");
const QString ShortNotDrawnLegend = QStringLiteral("\u2264 0 not drawn");

void SetLegendForms(QAbstractSeries &series, const QString &full, const QString &brief)
{
    series.setName(full);
    series.setProperty(FullLegendProperty, full);
    series.setProperty(ShortLegendProperty, brief);
}

// Triangles along the top edge of the plot, where the size is infinite,
// a little below it so that the plot does not cut them in half; they stay
// there while the chart is zoomed.
QScatterSeries *InfiniteMarkers(const QList<qreal> &xs, const QString &legend, const QColor &colour, QValueAxis &yAxis)
{
    auto *markers = new QScatterSeries;
    SetLegendForms(*markers, InfiniteLegend(legend), ShortInfiniteLegend(legend));
    markers->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    markers->setMarkerSize(PointSize + 3);
    markers->setColor(colour);
    markers->setBorderColor(colour);
    const auto place = [markers, xs, &yAxis] {
        QList<QPointF> points;
        for (qreal x : xs)
            points.append(QPointF(x, yAxis.max() - MarkerDrop * (yAxis.max() - yAxis.min())));
        markers->replace(points);
    };
    place();
    QObject::connect(&yAxis, &QValueAxis::rangeChanged, markers, place);
    return markers;
}

struct NamedSeries {
    QAbstractSeries *series;
    bool inLegend;
};

// A legend entry without a marker, which says something of the series.
QScatterSeries *LegendNote(const QString &full, const QString &brief)
{
    auto *note = new QScatterSeries;
    SetLegendForms(*note, full, brief);
    note->setColor(Qt::transparent);
    note->setBorderColor(Qt::transparent);
    return note;
}

// One entry says it for every series.
QScatterSeries *NotDrawnNote() { return LegendNote(NotDrawnLegend, ShortNotDrawnLegend); }

// "Net negative: Theta fell": a size is formed from the change of its
// correlation. The legend reads a "<" as the start of markup.
QScatterSeries *NegativeNote(const ChartSeries &series)
{
    const QString legend = QString::fromStdString(series.legend) + QStringLiteral(" negative");
    return LegendNote(legend + QStringLiteral(": ") +
                          QString::fromUtf8(Ecoform::CorrelationOfSize(series.legend)) + QStringLiteral(" fell"),
                      legend);
}

// Whether a series of effective sizes is negative where the chart shows it.
bool NegativeShown(const ChartSeries &series, const Ecoform::ChartContent &content)
{
    return Ecoform::ChartedUnusualSizes({{series}, content.limits}).negative;
}

QList<NamedSeries> LineSeries(const ChartSeries &data, int index, ChartType type, bool logarithmic, QValueAxis &yAxis)
{
    const QColor colour = SeriesColour(index);
    const QString legend = QString::fromStdString(data.legend);
    const DrawnSeries drawn = Drawn(data, logarithmic);
    QList<NamedSeries> all;
    for (const QList<QPointF> &run : drawn.runs)
        all.append({RunSeries(run, type, colour), all.isEmpty()});
    if (all.isEmpty()) // still in the legend, with nothing to draw
        all.append({RunSeries({}, type, colour), true});
    all.first().series->setName(legend);
    if (!drawn.infiniteAt.isEmpty())
        all.append({InfiniteMarkers(drawn.infiniteAt, legend, colour, yAxis), true});
    return all;
}

// Bars stand at their point numbers, which are the generations charts are
// made of. An infinite size has no bar; its marker stands above.
QAbstractSeries *BarSeries(const std::vector<ChartSeries> &all)
{
    auto *bars = new QBarSeries;
    for (std::size_t j = 0; j < all.size(); ++j) {
        auto *set = new QBarSet(QString::fromStdString(all[j].legend));
        set->setColor(SeriesColour(static_cast<int>(j)));
        set->setBorderColor(SeriesColour(static_cast<int>(j)));
        for (const auto &point : all[j].points)
            set->append(Ecoform::IsInfiniteSize(point.y) ? 0 : point.y);
        bars->append(set);
    }
    bars->setBarWidth(0.8);
    return bars;
}

const char *const WholeNumbersProperty = "wholeNumbers";
const char *const LogarithmicProperty = "logarithmic";
const char *const TicksWantedProperty = "ticksWanted";

QList<Tick> TicksOf(const QCategoryAxis &axis, int wanted)
{
    return axis.property(LogarithmicProperty).toBool()
               ? LogTicks(axis.min(), axis.max(), wanted)
               : Ticks(axis.min(), axis.max(), axis.property(WholeNumbersProperty).toBool(), wanted);
}

void Relabel(QCategoryAxis &axis)
{
    for (const QString &label : axis.categoriesLabels())
        axis.remove(label);
    axis.setStartValue(axis.min());
    const QVariant wanted = axis.property(TicksWantedProperty);
    for (const Tick &tick : TicksOf(axis, wanted.isValid() ? wanted.toInt() : UsualTickCount))
        axis.append(tick.label, tick.value);
}

// An axis gives each label an equal share of its whole length (the chart's,
// to its far margin), less a padding on both sides, and cuts a label that
// does not fit to "...": a short axis gets fewer ticks, down to its ends,
// and at last to its high end alone.
void FitTicks(QCategoryAxis &axis, qreal length)
{
    const QFontMetricsF metrics(axis.labelsFont());
    qreal label = metrics.height() + 2; // as the axis measures it
    if (axis.orientation() == Qt::Horizontal) {
        label = 0;
        for (const Tick &tick : TicksOf(axis, UsualTickCount))
            label = std::max(label, metrics.horizontalAdvance(tick.label));
        label += metrics.height(); // room between the labels
    }
    // Round steps give a few more ticks or fewer than wanted, down to one
    // that tells little: the ends are better then. The axis' start counts
    // as one more share.
    int wanted = UsualTickCount;
    for (; wanted > 0; --wanted) {
        const auto ticks = static_cast<qreal>(TicksOf(axis, wanted).size());
        if ((ticks >= 2 || wanted == 1) && length / (ticks + 1) - 2 * LabelPadding >= label)
            break;
    }
    // An axis not yet fitted has the usual ticks, whatever room it has: none
    // wanted is a change too.
    if (const QVariant fitted = axis.property(TicksWantedProperty); fitted.isValid() && fitted.toInt() == wanted)
        return;
    axis.setProperty(TicksWantedProperty, wanted);
    Relabel(axis);
}

} // namespace

QColor SeriesColour(int series) { return SeriesColours[series % std::size(SeriesColours)]; }

QCategoryAxis *ChartAxis(const QChart &chart, Qt::Orientation orientation)
{
    for (QAbstractAxis *axis : chart.axes(orientation))
        if (auto *ticked = qobject_cast<QCategoryAxis *>(axis))
            return ticked;
    return nullptr;
}

void SetAxisTicks(QCategoryAxis &axis, double low, double high, bool wholeNumbers, bool logarithmic, bool grid)
{
    axis.setProperty(WholeNumbersProperty, wholeNumbers);
    axis.setProperty(LogarithmicProperty, logarithmic);
    axis.setGridLineVisible(grid);
    axis.setRange(low, high);
    Relabel(axis);
}

QCategoryAxis *NewChartAxis(const QString &title)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTitleText(title);
    axis->setGridLineColor(GridColour);
    axis->setLinePenColor(AxisColour);
    axis->setLabelsColor(TextColour);
    axis->setTitleBrush(TextColour);
    axis->setMinorGridLineVisible(false);
    // The ticks are fitted to the room their labels have; the axis' own
    // cutting would work from a width it measured before new labels came.
    axis->setTruncateLabels(false);
    // Zooming changes the range: the ticks follow it.
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis] { Relabel(*axis); });
    return axis;
}

namespace {


bool WholeNumbers(const Ecoform::ChartContent &content)
{
    const auto whole = [](float x) { return std::floor(x) == x; };
    for (const ChartSeries &series : content.series)
        for (const auto &point : series.points)
            if (!whole(point.x))
                return false;
    return whole(content.limits.lowestX) && whole(content.limits.highestX);
}

// The values drawn on the y axis between the x limits.
QList<double> DrawnValues(const Ecoform::ChartContent &content, bool logarithmic)
{
    const Ecoform::AxisRange x = Ecoform::ShownXRange(content.limits.lowestX, content.limits.highestX);
    QList<double> values;
    for (const ChartSeries &series : content.series)
        for (const auto &point : series.points)
            if (point.x >= x.low && point.x <= x.high)
                if (const std::optional<double> y = DrawnY(point.y, logarithmic))
                    values.append(*y);
    return values;
}

// Whether a value between the x limits passes the test.
template <typename Test> bool AnyShown(const Ecoform::ChartContent &content, Test test)
{
    const Ecoform::AxisRange x = Ecoform::ShownXRange(content.limits.lowestX, content.limits.highestX);
    for (const ChartSeries &series : content.series)
        for (const auto &point : series.points)
            if (point.x >= x.low && point.x <= x.high && test(point.y))
                return true;
    return false;
}

bool InfiniteShown(const Ecoform::ChartContent &content) { return AnyShown(content, Ecoform::IsInfiniteSize); }

// Values a logarithmic axis leaves out where the x axis shows them: the
// zeros of generations 0 and 1 lie off a chart that starts at 2.
bool NotDrawnShown(const Ecoform::ChartContent &content)
{
    return AnyShown(content, [](float y) { return !(y > 0); });
}

// The y axis' ends. Where infinite sizes are marked on its top edge, some
// room above the values keeps the markers off their lines.
Ecoform::AxisRange YRange(const Ecoform::ChartContent &content, bool logarithmic)
{
    const QList<double> values = DrawnValues(content, logarithmic);
    const qreal headroom = InfiniteShown(content) ? MarkerHeadroom : 0;
    if (logarithmic) {
        // Whole decades around the positive values; 1 to 10 when there are none.
        if (values.isEmpty())
            return {0, 1};
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        const double lowDecade = std::floor(*low);
        return {lowDecade, std::max(std::ceil(*high + headroom), lowDecade + 1)};
    }
    // Limits at the infinite-size marker come from charts saved before the
    // marker was left out of them: the finite values decide there.
    float lowest = content.limits.lowestY;
    float highest = content.limits.highestY;
    if (!values.isEmpty()) {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        if (Ecoform::IsInfiniteSize(lowest))
            lowest = static_cast<float>(*low);
        if (Ecoform::IsInfiniteSize(highest))
            highest = static_cast<float>(*high);
    } else if (Ecoform::IsInfiniteSize(highest)) {
        highest = lowest = 0;
    }
    Ecoform::AxisRange range = Ecoform::ShownRange(lowest, highest);
    range.high += headroom * (range.high - range.low);
    return range;
}

QString Number(double value) { return QString::number(value, 'g', 6); }

// "generation 3", "generations 2 to 10", "generations 3, 5 to 7": runs of
// whole numbers as ranges.
QString Generations(const QList<qreal> &xs)
{
    QStringList parts;
    for (qsizetype i = 0; i < xs.size();) {
        qsizetype last = i;
        while (last + 1 < xs.size() && xs[last + 1] == xs[last] + 1)
            ++last;
        parts << (last == i ? Number(xs[i]) : Number(xs[i]) + QStringLiteral(" to ") + Number(xs[last]));
        i = last + 1;
    }
    return (xs.size() == 1 ? QStringLiteral("generation ") : QStringLiteral("generations ")) + parts.join(QStringLiteral(", "));
}

} // namespace

void StyleChart(QChart &chart)
{
    chart.setBackgroundBrush(Background);
    chart.setBackgroundRoundness(0);
    chart.setBackgroundPen(Qt::NoPen);
    chart.setPlotAreaBackgroundBrush(Qt::white);
    chart.setPlotAreaBackgroundPen(QPen(AxisColour, 1));
    chart.setPlotAreaBackgroundVisible(true);
    chart.setMargins(WideMargins);
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setAnimationOptions(QChart::NoAnimation);
    QFont title = chart.titleFont();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.1);
    chart.setTitleFont(title);
    chart.setTitleBrush(TextColour);
    chart.legend()->setAlignment(Qt::AlignTop);
    chart.legend()->setLabelColor(TextColour);
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart.addAxis(NewChartAxis(QStringLiteral("Generation")), Qt::AlignBottom);
    chart.addAxis(NewChartAxis({}), Qt::AlignLeft);
}

void DrawChart(QChart &chart, const ChartDocument &document)
{
    chart.removeAllSeries();
    const Ecoform::ChartContent &content = document.content;
    const ChartSettings &settings = document.settings;
    const bool bars = settings.type == ChartType::Bars;
    const bool logarithmic = settings.logarithmic && !bars;
    chart.setProperty(CaptionProperty, document.caption);
    chart.setProperty(LegendWantedProperty, settings.legend);
    // Bar sets have no marker shape of their own: "from series" draws them
    // hollow and cuts their labels.
    chart.legend()->setMarkerShape(bars ? QLegend::MarkerShapeRectangle : QLegend::MarkerShapeFromSeries);

    QCategoryAxis *xAxis = ChartAxis(chart, Qt::Horizontal);
    QCategoryAxis *yAxis = ChartAxis(chart, Qt::Vertical);
    Ecoform::AxisRange xRange = Ecoform::ShownXRange(content.limits.lowestX, content.limits.highestX);
    if (bars) {
        // Room for the half bars at both ends.
        xRange.low -= 0.5;
        xRange.high += 0.5;
    }
    SetAxisTicks(*xAxis, xRange.low, xRange.high, WholeNumbers(content), false, settings.grid);
    const Ecoform::AxisRange yRange = YRange(content, logarithmic);
    SetAxisTicks(*yAxis, yRange.low, yRange.high, false, logarithmic, settings.grid);

    QList<NamedSeries> series;
    if (bars)
        series.append({BarSeries(content.series), true});
    for (std::size_t j = 0; j < content.series.size(); ++j) {
        const int index = static_cast<int>(j);
        if (!bars) {
            series.append(LineSeries(content.series[j], index, settings.type, logarithmic, *yAxis));
            continue;
        }
        const DrawnSeries drawn = Drawn(content.series[j], false);
        if (!drawn.infiniteAt.isEmpty())
            series.append({InfiniteMarkers(drawn.infiniteAt, QString::fromStdString(content.series[j].legend),
                                           SeriesColour(index), *yAxis),
                           true});
    }
    // A logarithmic axis draws no negative value; its own note says so.
    if (!logarithmic)
        for (const ChartSeries &each : content.series)
            if (NegativeShown(each, content))
                series.append({NegativeNote(each), true});
    if (logarithmic && NotDrawnShown(content))
        series.append({NotDrawnNote(), true});
    for (const NamedSeries &one : series) {
        chart.addSeries(one.series);
        one.series->attachAxis(xAxis);
        one.series->attachAxis(yAxis);
        if (!one.inLegend)
            LeaveOutOfLegend(chart, *one.series);
    }
    FitChartToSize(chart, chart.size());
}

namespace {

// The entries' labels in their full or short words.
void LabelLegend(QChart &chart, bool brief)
{
    for (QAbstractSeries *series : chart.series()) {
        const QVariant label = series->property(brief ? ShortLegendProperty : FullLegendProperty);
        if (label.isValid())
            for (QLegendMarker *marker : chart.legend()->markers(series))
                marker->setLabel(label.toString());
    }
}

// The widths the legend's shown entries take: a marker, its label and
// the room around them, as the legend lays them out, with a little to
// spare.
QList<qreal> EntryWidths(const QChart &chart)
{
    const QFontMetricsF metrics(chart.legend()->font());
    QList<qreal> widths;
    for (QAbstractSeries *series : chart.series())
        if (!IsLeftOutOfLegend(*series))
            for (const QLegendMarker *marker : chart.legend()->markers(series))
                widths.append(metrics.horizontalAdvance(marker->label()) + metrics.height() + 24);
    return widths;
}

// A legend cuts the labels that do not fit: above the plot its entries
// stand in one row across the chart, beside it one below the other in at
// most a share of the chart's width, and there they must not be higher
// than the plot.
bool LegendFits(const QChart &chart, QSizeF size, const QMargins &margins, bool beside)
{
    const QList<qreal> widths = EntryWidths(chart);
    const qreal width = size.width() - margins.left() - margins.right();
    if (!beside)
        return std::accumulate(widths.begin(), widths.end(), qreal(0)) <= width;
    const qreal entryHeight = 1.5 * QFontMetricsF(chart.legend()->font()).height();
    const QCategoryAxis *xAxis = ChartAxis(chart, Qt::Horizontal);
    const qreal xAxisHeight = 2.5 * QFontMetricsF(xAxis != nullptr ? xAxis->labelsFont() : chart.font()).height();
    const qreal plotHeight = size.height() - margins.top() - margins.bottom() - xAxisHeight;
    return static_cast<qreal>(widths.size()) * entryHeight <= plotHeight &&
           std::all_of(widths.begin(), widths.end(), [width](qreal entry) { return entry <= BesideShare * width; });
}

// Where the legend goes with its labels whole: above the plot, or beside
// it in a low chart, where it costs no height; in full words before short
// ones. A compact chart has no room above the plot. Where it fits nowhere
// it is left out.
std::optional<Qt::Alignment> PlaceLegend(QChart &chart, QSizeF size, const QMargins &margins)
{
    const bool low = size.height() < LegendAboveHeight;
    const bool compact = IsCompactChart(size);
    for (const bool beside : {low, !low}) {
        if (!beside && compact)
            continue;
        for (const bool brief : {false, true}) {
            LabelLegend(chart, brief);
            if (LegendFits(chart, size, margins, beside))
                return beside ? Qt::AlignRight : Qt::AlignTop;
        }
    }
    return std::nullopt;
}

// The axes' fonts at a share of their own size.
void ScaleAxisFonts(QChart &chart, qreal share)
{
    for (QAbstractAxis *axis : chart.axes()) {
        if (!axis->property(LabelsFontProperty).isValid()) {
            axis->setProperty(LabelsFontProperty, axis->labelsFont());
            axis->setProperty(TitleFontProperty, axis->titleFont());
        }
        QFont labels = axis->property(LabelsFontProperty).value<QFont>();
        QFont title = axis->property(TitleFontProperty).value<QFont>();
        labels.setPointSizeF(labels.pointSizeF() * share);
        title.setPointSizeF(title.pointSizeF() * share);
        axis->setLabelsFont(labels);
        axis->setTitleFont(title);
    }
}

} // namespace

bool IsCompactChart(QSizeF size) { return size.height() < CompactHeight; }

void LeaveOutOfLegend(QChart &chart, QAbstractSeries &series)
{
    // The legend's markers also hide with the legend: the series says it.
    series.setProperty(OffLegendProperty, true);
    for (QLegendMarker *marker : chart.legend()->markers(&series))
        marker->setVisible(false);
}

bool IsLeftOutOfLegend(const QAbstractSeries &series) { return series.property(OffLegendProperty).toBool(); }

void SetChartTitle(QChart &chart, const QString &title)
{
    chart.setProperty(CaptionProperty, title);
    chart.setTitle(title);
}

QString ChartTitle(const QChart &chart) { return chart.property(CaptionProperty).toString(); }

void FitChartToSize(QChart &chart, QSizeF size)
{
    const bool titled = size.height() >= TitledHeight;
    const bool compact = IsCompactChart(size);
    const QMargins margins = titled ? WideMargins : compact ? CompactMargins : NarrowMargins;
    chart.setTitle(titled ? chart.property(CaptionProperty).toString() : QString());
    chart.setMargins(margins);
    ScaleAxisFonts(chart, compact ? CompactFontShare : 1);
    for (QAbstractAxis *axis : chart.axes())
        axis->setTitleVisible(size.height() >= AxisTitledHeight);
    // A chart DrawChart did not draw keeps the legend its maker chose.
    if (!chart.property(LegendWantedProperty).isValid())
        chart.setProperty(LegendWantedProperty, chart.legend()->isVisible());
    const std::optional<Qt::Alignment> legend = PlaceLegend(chart, size, margins);
    chart.legend()->setAlignment(legend.value_or(Qt::AlignTop));
    chart.legend()->setVisible(chart.property(LegendWantedProperty).toBool() && legend);
    for (QAbstractAxis *axis : chart.axes())
        if (auto *ticked = qobject_cast<QCategoryAxis *>(axis))
            FitTicks(*ticked, axis->orientation() == Qt::Vertical ? size.height() - margins.bottom()
                                                                  : size.width() - margins.right());
}

QString ChartDescription(const ChartDocument &document)
{
    const Ecoform::ChartContent &content = document.content;
    QStringList legends;
    for (const ChartSeries &series : content.series)
        legends << QString::fromStdString(series.legend);
    if (legends.isEmpty())
        return QStringLiteral("An empty chart.");
    const bool logarithmic = document.settings.logarithmic && document.settings.type != ChartType::Bars;
    // The generations charted, not the room the axis leaves around one.
    const double firstX = std::min(content.limits.lowestX, content.limits.highestX);
    const double lastX = std::max(content.limits.lowestX, content.limits.highestX);
    const QString generations = firstX == lastX
                                    ? QStringLiteral("generation %1").arg(Number(firstX))
                                    : QStringLiteral("generations %1 to %2").arg(Number(firstX), Number(lastX));
    Ecoform::AxisRange y = YRange(content, logarithmic);
    if (logarithmic)
        y = {std::pow(10.0, y.low), std::pow(10.0, y.high)};
    QString text = QStringLiteral("Series %1 over %2; y axis%3 from %4 to %5.")
                       .arg(legends.join(QStringLiteral(", ")), generations,
                            logarithmic ? QStringLiteral(" (logarithmic)") : QString(), Number(y.low), Number(y.high));
    for (const ChartSeries &series : content.series)
        if (const QList<qreal> at = Drawn(series, false).infiniteAt; !at.isEmpty())
            text += QStringLiteral(" %1 at %2.").arg(InfiniteLegend(QString::fromStdString(series.legend)), Generations(at));
    if (logarithmic && NotDrawnShown(content))
        text += QStringLiteral(" Values of 0 and below are not drawn.");
    if (const Ecoform::TUnusualSizes shown = ShownUnusualSizes(document); shown.negative)
        text += QStringLiteral(" ") + QString::fromStdString(Ecoform::UnusualSizesNote({.negative = true}));
    return text;
}

Ecoform::TUnusualSizes ShownUnusualSizes(const ChartDocument &document)
{
    Ecoform::TUnusualSizes sizes = Ecoform::ChartedUnusualSizes(document.content);
    if (document.settings.logarithmic && document.settings.type != ChartType::Bars)
        sizes.negative = false;
    return sizes;
}

} // namespace Chartfrm
