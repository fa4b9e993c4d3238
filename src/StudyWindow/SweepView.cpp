// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"
#include "StudyNumber.h"

#include "Chartfrm/ChartDrawing.h"
#include "StudyCharts.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include "Studies/StudyTables.h"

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

// Turns a finished sweep into result pages: one for each size in AllNe, charted over the first
// edit's values, then a Points page with the table of points. ShowSweep builds each page and takes
// its lines from LinesOf, which passes over points that WasRun rejects and, with a second edit,
// the values DrawnSecondValues leaves out. PointSizes gathers the figures for the note under each
// page. AddAxes has to follow the last AddBand, since it fits the axes to the series already
// added.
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
    // Whole-number division picks the first and the last text and spreads the rest between them:
    // of 15 texts it takes 0, 2, 4 and so on to 14, of 10 it takes 0, 1, 2, 3, 5, 6, 7 and 9. More
    // than MostLines texts make each step at least one, so no index comes twice.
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
    // Maps a second value's text to its place in lines. An index stays good when push_back moves
    // the bands, which a pointer would not; the lines keep the order in which the points first
    // name them, not the map's sorted order.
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
        // The 50 % band stays empty here, which AddBand takes as no such band; a single run fills
        // the median line alone.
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

// What the points show of one size, or of all three.
Ecoform::TUnusualSizes PointSizes(const Studies::TSweepResult &study, std::optional<TNe> only = std::nullopt)
{
    Ecoform::TUnusualSizes sizes;
    // Goes through every point, also those without a line in the chart, so a page's note can speak
    // of sizes the chart leaves out.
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

void ShowSweep(TStudyResults &results, std::shared_ptr<const Studies::TSweepResult> shared)
{
    const Studies::TSweepResult &study = *shared;
    const Studies::TResultTable notRun = Studies::NotRunTable(shared);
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
        // The table of points that were not run stands on each size's page, and only if it has
        // rows.
        if (notRun.rows > 0)
            results.AddTable(page, name + "NotRunTable", notRun);
        results.AddSizesNote(page, PointSizes(study, ne));
    }
    QSplitter *points = results.AddPage("Points", "Points");
    results.AddTable(points, "PointTable", Studies::PointTable(shared));
    results.AddSizesNote(points, PointSizes(study));
}

} // namespace StudyWindow
