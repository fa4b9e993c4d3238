#include "ChartDrawing.h"

#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QCategoryAxis>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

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
constexpr int AxisDecimals = 2;
constexpr int TicksWanted = 6;
constexpr double LargestFixedLabel = 1e7; // beyond it labels take the exponent form

QColor ColourOf(int series) { return SeriesColours[series % std::size(SeriesColours)]; }

QAbstractSeries *XYSeries(const ChartSeries &data, ChartType type, const QColor &colour)
{
    QXYSeries *series = nullptr;
    if (type == ChartType::Points) {
        auto *scatter = new QScatterSeries;
        scatter->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        scatter->setBorderColor(colour);
        series = scatter;
    } else {
        series = new QLineSeries;
        series->setPointsVisible(type == ChartType::LinesWithPoints);
    }
    series->setMarkerSize(type == ChartType::Points ? PointSize : LinePointSize);
    series->setPen(QPen(colour, LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    series->setColor(colour);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(data.points.size()));
    for (const auto &point : data.points)
        points.append(QPointF(point.x, point.y));
    series->replace(points);
    return series;
}

// Bars stand at their point numbers, which are the generations charts are made of.
QAbstractSeries *BarSeries(const std::vector<ChartSeries> &all)
{
    auto *bars = new QBarSeries;
    for (std::size_t j = 0; j < all.size(); ++j) {
        auto *set = new QBarSet(QString::fromStdString(all[j].legend));
        set->setColor(ColourOf(static_cast<int>(j)));
        set->setBorderColor(ColourOf(static_cast<int>(j)));
        for (const auto &point : all[j].points)
            set->append(point.y);
        bars->append(set);
    }
    bars->setBarWidth(0.8);
    return bars;
}

const char *const WholeNumbersProperty = "wholeNumbers";

void Relabel(QCategoryAxis &axis)
{
    for (const QString &label : axis.categoriesLabels())
        axis.remove(label);
    axis.setStartValue(axis.min());
    for (const Tick &tick : Ticks(axis.min(), axis.max(), axis.property(WholeNumbersProperty).toBool()))
        axis.append(tick.label, tick.value);
}

void SetTicks(QCategoryAxis &axis, const Ecoform::AxisRange &range, bool wholeNumbers, bool grid)
{
    axis.setProperty(WholeNumbersProperty, wholeNumbers);
    axis.setGridLineVisible(grid);
    axis.setRange(range.low, range.high);
    Relabel(axis);
}

QCategoryAxis *NewAxis(const QString &title)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTitleText(title);
    axis->setGridLineColor(GridColour);
    axis->setLinePenColor(AxisColour);
    axis->setLabelsColor(TextColour);
    axis->setTitleBrush(TextColour);
    axis->setMinorGridLineVisible(false);
    // Zooming changes the range: the ticks follow it.
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis] { Relabel(*axis); });
    return axis;
}

QCategoryAxis *AxisOf(const QChart &chart, Qt::Orientation orientation)
{
    return static_cast<QCategoryAxis *>(chart.axes(orientation).first());
}

bool WholeNumbers(const Ecoform::ChartContent &content)
{
    const auto whole = [](float x) { return std::floor(x) == x; };
    for (const ChartSeries &series : content.series)
        for (const auto &point : series.points)
            if (!whole(point.x))
                return false;
    return whole(content.limits.lowestX) && whole(content.limits.highestX);
}

} // namespace

namespace {

// A round step, 1, 2 or 5 times a power of ten, for about `ticks` ticks.
double TickStep(double span, int ticks)
{
    if (!(span > 0))
        return 1;
    const double raw = span / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normal = raw / magnitude;
    const double round = normal < 1.5 ? 1 : normal < 3 ? 2 : normal < 7 ? 5 : 10;
    return round * magnitude;
}

} // namespace

QList<Tick> Ticks(double low, double high, bool wholeNumbers)
{
    double step = TickStep(high - low, TicksWanted);
    if (wholeNumbers)
        step = std::max(1.0, std::round(step));
    const bool large = std::max(std::abs(low), std::abs(high)) >= LargestFixedLabel;
    const int decimals = wholeNumbers ? 0 : std::max(AxisDecimals, static_cast<int>(std::ceil(-std::log10(step))));
    const double tolerance = step * 1e-9;
    QList<Tick> ticks;
    for (double k = std::ceil((low - tolerance) / step); k * step <= high + tolerance; ++k) {
        // A multiple, not a running sum, and no "-0.00" for a value a rounding away from 0.
        const double value = std::abs(k * step) < tolerance ? 0.0 : k * step;
        const QString label = large ? QString::number(value, 'e', AxisDecimals) : QString::number(value, 'f', decimals);
        if (ticks.isEmpty() || ticks.last().label != label)
            ticks.append({label, std::clamp(value, low, high)});
    }
    return ticks;
}

void StyleChart(QChart &chart)
{
    chart.setBackgroundBrush(Background);
    chart.setBackgroundRoundness(0);
    chart.setBackgroundPen(Qt::NoPen);
    chart.setPlotAreaBackgroundBrush(Qt::white);
    chart.setPlotAreaBackgroundPen(QPen(AxisColour, 1));
    chart.setPlotAreaBackgroundVisible(true);
    chart.setMargins(QMargins(50, 40, 50, 40));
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
    chart.addAxis(NewAxis(QStringLiteral("Generation")), Qt::AlignBottom);
    chart.addAxis(NewAxis({}), Qt::AlignLeft);
}

void DrawChart(QChart &chart, const ChartDocument &document)
{
    chart.removeAllSeries();
    const Ecoform::ChartContent &content = document.content;
    const ChartSettings &settings = document.settings;
    chart.setTitle(document.caption);
    chart.legend()->setVisible(settings.legend);

    QCategoryAxis *xAxis = AxisOf(chart, Qt::Horizontal);
    QCategoryAxis *yAxis = AxisOf(chart, Qt::Vertical);
    Ecoform::AxisRange xRange = Ecoform::ShownRange(content.limits.lowestX, content.limits.highestX);
    if (settings.type == ChartType::Bars) {
        // Room for the half bars at both ends.
        xRange.low -= 0.5;
        xRange.high += 0.5;
    }
    SetTicks(*xAxis, xRange, WholeNumbers(content), settings.grid);
    SetTicks(*yAxis, Ecoform::ShownRange(content.limits.lowestY, content.limits.highestY), false, settings.grid);

    QList<QAbstractSeries *> series;
    if (settings.type == ChartType::Bars) {
        series.append(BarSeries(content.series));
    } else {
        for (std::size_t j = 0; j < content.series.size(); ++j) {
            QAbstractSeries *one = XYSeries(content.series[j], settings.type, ColourOf(static_cast<int>(j)));
            one->setName(QString::fromStdString(content.series[j].legend));
            series.append(one);
        }
    }
    for (QAbstractSeries *one : series) {
        chart.addSeries(one);
        one->attachAxis(xAxis);
        one->attachAxis(yAxis);
    }
}

} // namespace Chartfrm
