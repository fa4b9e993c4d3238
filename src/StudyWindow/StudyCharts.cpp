// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyCharts.h"

#include "Chartfrm/ChartDrawing.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QScatterSeries>
#include <QCategoryAxis>
#include <algorithm>
#include <cmath>

namespace StudyWindow {

namespace {

bool Finite(double value) { return std::isfinite(value); }

// A range of a single value still shows it, in the middle.
void SetTicks(QCategoryAxis &axis, double low, double high, bool wholeNumbers)
{
    if (low == high) {
        const double margin = low == 0 ? 1 : std::abs(low) / 10;
        low -= margin;
        high += margin;
    }
    Chartfrm::SetAxisTicks(axis, low, high, wholeNumbers, false, true);
}

// Bars stand on 0; the end they reach gets some room beyond the longest,
// which would touch the plot's frame. Whole numbers end on a whole one,
// where the axis' last label stands.
void SetBarTicks(QCategoryAxis &axis, double low, double high, bool wholeNumbers)
{
    constexpr double Headroom = 0.08; // of the span
    const double room = (high - low) * Headroom;
    if (high > 0)
        high = wholeNumbers ? std::ceil(high + room) : high + room;
    if (low < 0)
        low = wholeNumbers ? std::floor(low - room) : low - room;
    SetTicks(axis, low, high, wholeNumbers);
}

QAreaSeries *Area(const TBand &band, const std::vector<double> &low, const std::vector<double> &high,
                  const QString &name, const QColor &colour, int alpha)
{
    auto *upper = new QLineSeries;
    auto *lower = new QLineSeries;
    for (std::size_t i = 0; i < band.x.size(); ++i) {
        if (Finite(band.x[i]) && Finite(low[i]) && Finite(high[i])) {
            lower->append(band.x[i], low[i]);
            upper->append(band.x[i], high[i]);
        }
    }
    auto *area = new QAreaSeries(upper, lower);
    // An area series draws its edges but does not own them.
    upper->setParent(area);
    lower->setParent(area);
    area->setName(name);
    QColor fill = colour;
    fill.setAlpha(alpha);
    area->setBrush(fill);
    area->setPen(Qt::NoPen);
    return area;
}

} // namespace

QChart *NewStudyChart(const QString &title)
{
    auto *chart = new QChart;
    Chartfrm::StyleChart(*chart);
    Chartfrm::SetChartTitle(*chart, title);
    return chart;
}

void AddBand(QChart &chart, const TBand &band, const QColor &colour)
{
    // The legend names the series once, by its line; the page says what
    // the shades are.
    const auto addArea = [&](const std::vector<double> &low, const std::vector<double> &high, const char *share,
                             int alpha) {
        QAreaSeries *area = Area(band, low, high, band.name + " " + share, colour, alpha);
        chart.addSeries(area);
        Chartfrm::LeaveOutOfLegend(chart, *area);
    };
    if (!band.low95.empty())
        addArea(band.low95, band.high95, "95 %", 50);
    if (!band.low50.empty())
        addArea(band.low50, band.high50, "50 %", 110);
    AddLine(chart, band.name, band.x, band.median, colour);
}

void AddLine(QChart &chart, const QString &name, const std::vector<double> &x, const std::vector<double> &y,
             const QColor &colour, Qt::PenStyle style)
{
    auto *line = new QLineSeries;
    line->setName(name);
    for (std::size_t i = 0; i < x.size(); ++i)
        if (Finite(x[i]) && Finite(y[i]))
            line->append(x[i], y[i]);
    QPen pen(colour, 2, style);
    pen.setCosmetic(true);
    line->setPen(pen);
    chart.addSeries(line);
}

void AddMarker(QChart &chart, const QString &name, double x, double y, const QColor &colour)
{
    auto *marker = new QScatterSeries;
    marker->setName(name);
    marker->setColor(colour);
    marker->setMarkerSize(12);
    if (Finite(x) && Finite(y))
        marker->append(x, y);
    chart.addSeries(marker);
}

TBandsSpan BandsSpan(const std::vector<TBand> &bands)
{
    TBandsSpan span;
    const auto include = [](std::optional<TSpan> &into, const std::vector<double> &values) {
        for (double y : values) {
            if (!Finite(y))
                continue;
            if (!into)
                into = TSpan{y, y};
            into->low = std::min(into->low, y);
            into->high = std::max(into->high, y);
        }
    };
    for (const TBand &band : bands) {
        for (const std::vector<double> *values : {&band.median, &band.low50, &band.high50})
            include(span.middle, *values);
        include(span.outer, band.low95);
        include(span.outer, band.high95);
    }
    return span;
}

void AddZeroLine(QChart &chart, const std::vector<TBand> &bands)
{
    double first = 0, last = 0;
    bool any = false;
    for (const TBand &band : bands)
        for (double x : band.x)
            if (Finite(x)) {
                first = any ? std::min(first, x) : x;
                last = any ? std::max(last, x) : x;
                any = true;
            }
    if (!any)
        return;
    AddLine(chart, "0", {first, last}, {0, 0}, Qt::darkGray, Qt::DotLine);
    Chartfrm::LeaveOutOfLegend(chart, *chart.series().constLast());
}

void AddAxes(QChart &chart, const QString &xTitle, const QString &yTitle, bool wholeX, std::optional<TSpan> ySpan)
{
    QCategoryAxis *xAxis = Chartfrm::ChartAxis(chart, Qt::Horizontal);
    QCategoryAxis *yAxis = Chartfrm::ChartAxis(chart, Qt::Vertical);
    xAxis->setTitleText(xTitle);
    yAxis->setTitleText(yTitle);
    // The axes span every series: left to themselves they may fit only the
    // first ones attached.
    bool any = false;
    double left = 0, right = 0, bottom = 0, top = 0;
    const auto include = [&](const QXYSeries *series) {
        for (const QPointF &point : series->points()) {
            left = any ? std::min(left, point.x()) : point.x();
            right = any ? std::max(right, point.x()) : point.x();
            bottom = any ? std::min(bottom, point.y()) : point.y();
            top = any ? std::max(top, point.y()) : point.y();
            any = true;
        }
    };
    for (QAbstractSeries *series : chart.series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        if (auto *area = qobject_cast<QAreaSeries *>(series)) {
            include(area->upperSeries());
            if (area->lowerSeries())
                include(area->lowerSeries());
        } else if (auto *xy = qobject_cast<QXYSeries *>(series)) {
            include(xy);
        }
    }
    SetTicks(*xAxis, left, right, wholeX);
    if (ySpan)
        SetTicks(*yAxis, ySpan->low, ySpan->high, false);
    else
        SetTicks(*yAxis, bottom, top, false);
}

QChart *HistogramChart(const QString &title, const QString &valueTitle, const std::vector<double> &values,
                       const QString &countTitle, const std::vector<double> &targets)
{
    std::vector<double> finite;
    std::copy_if(values.begin(), values.end(), std::back_inserter(finite), Finite);
    QChart *chart = NewStudyChart(title);
    chart->legend()->hide();
    auto *steps = new QLineSeries;
    int tallest = 0;
    if (!finite.empty()) {
        const auto [lowest, highest] = std::minmax_element(finite.begin(), finite.end());
        const double low = *lowest;
        // Sturges' bins, at least one, at most 60 so that a bar stays visible.
        const int bins = std::clamp(static_cast<int>(std::ceil(std::log2(finite.size()))) + 1, 1, 60);
        const double width = *highest > low ? (*highest - low) / bins : 1;
        std::vector<int> counts(bins, 0);
        for (double value : finite)
            ++counts[std::min(bins - 1, static_cast<int>((value - low) / width))];
        tallest = *std::max_element(counts.begin(), counts.end());
        steps->append(low, 0);
        for (int bin = 0; bin < bins; ++bin) {
            steps->append(low + bin * width, counts[bin]);
            steps->append(low + (bin + 1) * width, counts[bin]);
        }
        steps->append(low + bins * width, 0);
    }
    auto *area = new QAreaSeries(steps);
    steps->setParent(area);
    // Its one series is the figure it counts, as the study names it.
    area->setName(valueTitle);
    QColor fill = Chartfrm::SeriesColour(0);
    fill.setAlpha(140);
    area->setBrush(fill);
    area->setPen(QPen(Chartfrm::SeriesColour(0), 1));
    chart->addSeries(area);
    if (!finite.empty()) {
        const auto [lowest, highest] = std::minmax_element(finite.begin(), finite.end());
        const double reach = std::max((*highest - *lowest) / 2, std::fabs(*highest) * 0.05);
        for (double target : targets)
            if (target >= *lowest - reach && target <= *highest + reach) {
                auto *line = new QLineSeries;
                line->setName(QString("target %1").arg(target));
                line->append(target, 0);
                line->append(target, std::max(tallest, 1));
                line->setPen(QPen(Chartfrm::SeriesColour(1), 2, Qt::DashLine));
                chart->addSeries(line);
            }
    }
    AddAxes(*chart, valueTitle, countTitle, false);
    // No replicates to count still count from 0, not below.
    SetBarTicks(*Chartfrm::ChartAxis(*chart, Qt::Vertical), 0, std::max(tallest, 1), true);
    return chart;
}

QChart *TornadoChart(const QString &title, const QString &valueTitle, const TTornado &tornado)
{
    QChart *chart = NewStudyChart(title);
    auto *bars = new QHorizontalBarSeries;
    double low = 0, high = 0;
    // A horizontal bar chart draws its first category at the bottom, and
    // within one its first set: the sets go in last first, so that they
    // read from the top as the legend, reversed back, reads from the left.
    for (int set = static_cast<int>(tornado.sets.size()) - 1; set >= 0; --set) {
        auto *barSet = new QBarSet(tornado.sets[set]);
        barSet->setColor(Chartfrm::SeriesColour(set));
        for (auto value = tornado.values[set].rbegin(); value != tornado.values[set].rend(); ++value) {
            const double shown = Finite(*value) ? *value : 0.0;
            low = std::min(low, shown);
            high = std::max(high, shown);
            *barSet << shown;
        }
        bars->append(barSet);
    }
    chart->addSeries(bars);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
    chart->legend()->setReverseMarkers(true);
    // The styled chart's left axis gives way to the base values.
    QCategoryAxis *styledAxis = Chartfrm::ChartAxis(*chart, Qt::Vertical);
    chart->removeAxis(styledAxis);
    delete styledAxis; // removing hands it back
    auto *categories = new QBarCategoryAxis;
    QStringList fromBottom = tornado.categories;
    std::reverse(fromBottom.begin(), fromBottom.end());
    categories->append(fromBottom);
    categories->setTitleText("Base value");
    // The symbols are short; cut, they would read as dots in a small window.
    categories->setTruncateLabels(false);
    chart->addAxis(categories, Qt::AlignLeft);
    QCategoryAxis *axis = Chartfrm::ChartAxis(*chart, Qt::Horizontal);
    axis->setTitleText(valueTitle);
    bars->attachAxis(categories);
    bars->attachAxis(axis);
    SetBarTicks(*axis, low, high, false);
    return chart;
}

} // namespace StudyWindow
