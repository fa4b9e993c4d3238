// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"
#include "StudyNumber.h"

#include "Chartfrm/ChartDrawing.h"
#include "StudyCharts.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include <QChart>
#include <QSplitter>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace StudyWindow {

namespace {

using Studies::TNe;
using Studies::TRunStatus;

bool WasRun(const Studies::TSweepPoint &point)
{
    return point.run.status == TRunStatus::Ok || point.run.status == TRunStatus::Stopped;
}

// A chart tells this many lines apart, one colour each; the Points page
// has them all.
constexpr std::size_t MostLines = 8;

// The values of the second edit drawn as lines: all of them, or as many as
// a chart can tell apart, evenly spread over the sweep.
std::set<std::string> DrawnSecondValues(const Studies::TSweepAxis &axis)
{
    const std::vector<std::string> &texts = axis.texts;
    if (texts.size() <= MostLines)
        return {texts.begin(), texts.end()};
    std::set<std::string> drawn;
    for (std::size_t i = 0; i < MostLines; ++i)
        drawn.insert(texts[i * (texts.size() - 1) / (MostLines - 1)]);
    return drawn;
}

// One line per drawn text of the second edit (a single line without one),
// over the values typed into the first.
std::vector<TBand> LinesOf(const Studies::TSweepResult &study, TNe ne)
{
    const bool replicated = study.settings.replicates > 1;
    const bool twoAxes = study.settings.axes.size() > 1;
    const std::set<std::string> drawn = twoAxes ? DrawnSecondValues(study.settings.axes[1]) : std::set<std::string>{};
    std::map<std::string, std::size_t> lineOf;
    std::vector<TBand> lines;
    for (const Studies::TSweepPoint &point : study.points) {
        if (!WasRun(point) || (twoAxes && !drawn.contains(point.texts[1])))
            continue;
        const std::string key = twoAxes ? point.texts[1] : std::string();
        auto [found, added] = lineOf.try_emplace(key, lines.size());
        if (added) {
            TBand band;
            // The chart's title names the second edit; a legend of values stays short.
            band.name = twoAxes ? Utf8(key) : Utf8(Studies::NeName(ne));
            lines.push_back(band);
        }
        TBand &line = lines[found->second];
        bool read = false;
        const double x = QString::fromStdString(point.texts[0]).toDouble(&read);
        if (!read)
            continue;
        line.x.push_back(x);
        if (replicated) {
            const Studies::TSummaryStatistics &s = point.summaries[static_cast<int>(ne)];
            line.median.push_back(s.median);
            line.low95.push_back(s.q2_5);
            line.high95.push_back(s.q97_5);
        } else {
            line.median.push_back(Studies::At(point.run.ne, ne));
        }
    }
    return lines;
}

QStringList AxisColumns(const Studies::TSweepResult &study)
{
    QStringList columns;
    for (const Studies::TSweepAxis &axis : study.settings.axes)
        columns << Utf8(axis.name);
    return columns;
}

// The tables read the points where the study keeps them, as they are
// shown: the window shows a study only while it holds it.
TTableSource NotRunTable(const Studies::TSweepResult &study)
{
    auto notRun = std::make_shared<std::vector<const Studies::TSweepPoint *>>();
    for (const Studies::TSweepPoint &point : study.points)
        if (point.run.status != TRunStatus::Ok)
            notRun->push_back(&point);
    const int axes = static_cast<int>(study.settings.axes.size());
    return {AxisColumns(study) << "status" << "message", static_cast<int>(notRun->size()),
            [notRun, axes](int row, int column) -> QVariant {
                const Studies::TSweepPoint &point = *(*notRun)[static_cast<std::size_t>(row)];
                if (column < axes)
                    return Utf8(point.texts[static_cast<std::size_t>(column)]);
                return column == axes ? Utf8(Studies::StatusName(point.run.status)) : Utf8(point.run.message);
            }};
}

TTableSource PointTable(const Studies::TSweepResult &study)
{
    const bool replicated = study.settings.replicates > 1;
    QStringList header = AxisColumns(study) << "status" << "message" << "generations" << "converged";
    for (TNe ne : Studies::AllNe) {
        const QString name = Utf8(Studies::NeName(ne));
        if (replicated)
            header << name + " mean" << name + " median" << name + " 2.5 %" << name + " 97.5 %";
        else
            header << name;
    }
    header << "N" << "NeI/N" << "Net/N" << "Nea/N";
    const int axes = static_cast<int>(study.settings.axes.size());
    const int perNe = replicated ? 4 : 1;
    const auto cell = [&study, axes, perNe, replicated](int row, int column) -> QVariant {
        const Studies::TSweepPoint &point = study.points[static_cast<std::size_t>(row)];
        if (column < axes)
            return Utf8(point.texts[static_cast<std::size_t>(column)]);
        switch (column -= axes) {
        case 0: return Utf8(Studies::StatusName(point.run.status));
        case 1: return Utf8(point.run.message);
        case 2: return static_cast<double>(point.run.generations);
        case 3: return point.run.converged ? "yes" : "no";
        default: break;
        }
        column -= 4;
        if (column < Studies::NeCount * perNe) {
            const auto ne = static_cast<TNe>(column / perNe);
            if (!replicated)
                return Studies::At(point.run.ne, ne);
            const Studies::TSummaryStatistics &s = point.summaries[static_cast<std::size_t>(ne)];
            const double figures[] = {s.mean, s.median, s.q2_5, s.q97_5};
            return figures[column % perNe];
        }
        column -= Studies::NeCount * perNe;
        if (column == 0)
            return point.census;
        const auto ne = static_cast<TNe>(column - 1);
        const double summary =
            replicated ? point.summaries[static_cast<std::size_t>(ne)].median : Studies::At(point.run.ne, ne);
        return summary / point.census;
    };
    return {header, static_cast<int>(study.points.size()), cell};
}

// What the points show of one size, or of all three.
Ecoform::TUnusualSizes PointSizes(const Studies::TSweepResult &study, std::optional<TNe> only = std::nullopt)
{
    Ecoform::TUnusualSizes sizes;
    for (const Studies::TSweepPoint &point : study.points)
        for (TNe ne : Studies::AllNe)
            if (!only || ne == *only) {
                const Studies::TSummaryStatistics &s = point.summaries[static_cast<std::size_t>(ne)];
                for (double figure : {Studies::At(point.run.ne, ne), s.median, s.q2_5, s.q97_5})
                    sizes.Add(figure);
            }
    return sizes;
}

} // namespace

void ShowSweep(TStudyResults &results, const Studies::TSweepResult &study)
{
    const TTableSource notRun = NotRunTable(study);
    const QString xTitle = Utf8(study.settings.axes.front().name);
    QStringList notes;
    if (study.settings.replicates > 1)
        notes << QString("Lines: the median of %1 replicates a point; shades: their middle 95 %.")
                     .arg(study.settings.replicates);
    if (study.settings.axes.size() > 1 && study.settings.axes[1].texts.size() > MostLines)
        notes << QString("Lines for %1 of the %2 values of %3; the Points page lists every point.")
                     .arg(MostLines)
                     .arg(study.settings.axes[1].texts.size())
                     .arg(Utf8(study.settings.axes[1].name));
    for (TNe ne : Studies::AllNe) {
        const QString name = Utf8(Studies::NeName(ne));
        QSplitter *page = results.AddPage(name, name, notes.join(' '));
        QString title = name + " against " + xTitle;
        if (study.settings.axes.size() > 1)
            title += ", a line for each " + Utf8(study.settings.axes[1].name);
        QChart *chart = NewStudyChart(title);
        const std::vector<TBand> lines = LinesOf(study, ne);
        for (std::size_t i = 0; i < lines.size(); ++i)
            AddBand(*chart, lines[i], Chartfrm::SeriesColour(static_cast<int>(i)));
        AddAxes(*chart, xTitle, name, false);
        results.AddChart(page, name + "Chart", chart);
        if (notRun.rows > 0)
            results.AddTable(page, name + "NotRunTable", notRun);
        results.AddSizesNote(page, PointSizes(study, ne));
    }
    QSplitter *points = results.AddPage("Points", "Points");
    results.AddTable(points, "PointTable", PointTable(study));
    results.AddSizesNote(points, PointSizes(study));
}

} // namespace StudyWindow
