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

namespace StudyWindow {

namespace {

using Studies::TNe;
using Studies::TRunStatus;

bool WasRun(const Studies::TSweepPoint &point)
{
    return point.run.status == TRunStatus::Ok || point.run.status == TRunStatus::Stopped;
}

// One line per text of the second edit (a single line without one), over
// the values typed into the first.
std::vector<TBand> LinesOf(const Studies::TSweepResult &study, TNe ne)
{
    const bool replicated = study.settings.replicates > 1;
    const bool twoAxes = study.settings.axes.size() > 1;
    std::map<std::string, std::size_t> lineOf;
    std::vector<TBand> lines;
    for (const Studies::TSweepPoint &point : study.points) {
        if (!WasRun(point))
            continue;
        const std::string key = twoAxes ? point.texts[1] : std::string();
        auto [found, added] = lineOf.try_emplace(key, lines.size());
        if (added) {
            TBand band;
            band.name = twoAxes ? Utf8(study.settings.axes[1].name) + " = " + Utf8(key) : Utf8(Studies::NeName(ne));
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

TTableData NotRunTable(const Studies::TSweepResult &study)
{
    TTableData table{AxisColumns(study) << "status" << "message", {}};
    for (const Studies::TSweepPoint &point : study.points) {
        if (WasRun(point) && point.run.status != TRunStatus::Stopped)
            continue;
        QList<QVariant> row;
        for (const std::string &text : point.texts)
            row << Utf8(text);
        row << Utf8(Studies::StatusName(point.run.status)) << Utf8(point.run.message);
        table.rows.append(row);
    }
    return table;
}

TTableData PointTable(const Studies::TSweepResult &study)
{
    const bool replicated = study.settings.replicates > 1;
    TTableData table{AxisColumns(study) << "status" << "message" << "generations" << "converged", {}};
    for (TNe ne : Studies::AllNe) {
        const QString name = Utf8(Studies::NeName(ne));
        if (replicated)
            table.header << name + " mean" << name + " median" << name + " 2.5 %" << name + " 97.5 %";
        else
            table.header << name;
    }
    table.header << "N" << "NeI/N" << "Net/N" << "Nea/N";
    for (const Studies::TSweepPoint &point : study.points) {
        QList<QVariant> row;
        for (const std::string &text : point.texts)
            row << Utf8(text);
        row << Utf8(Studies::StatusName(point.run.status)) << Utf8(point.run.message)
            << static_cast<double>(point.run.generations) << (point.run.converged ? "yes" : "no");
        for (TNe ne : Studies::AllNe) {
            const Studies::TSummaryStatistics &s = point.summaries[static_cast<int>(ne)];
            if (replicated)
                row << s.mean << s.median << s.q2_5 << s.q97_5;
            else
                row << Studies::At(point.run.ne, ne);
        }
        row << point.census;
        for (TNe ne : Studies::AllNe)
            row << (replicated ? point.summaries[static_cast<int>(ne)].median : Studies::At(point.run.ne, ne)) /
                       point.census;
        table.rows.append(row);
    }
    return table;
}

} // namespace

void ShowSweep(TStudyResults &results, const Studies::TSweepResult &study)
{
    const TTableData notRun = NotRunTable(study);
    const QString xTitle = Utf8(study.settings.axes.front().name);
    const QString note = study.settings.replicates > 1
                             ? QString("Lines: the median of %1 replicates a point; shades: their middle 95 %").arg(study.settings.replicates)
                             : QString();
    for (TNe ne : Studies::AllNe) {
        const QString name = Utf8(Studies::NeName(ne));
        QSplitter *page = results.AddPage(name, name, note);
        QChart *chart = NewStudyChart(name + " against " + xTitle);
        const std::vector<TBand> lines = LinesOf(study, ne);
        for (std::size_t i = 0; i < lines.size(); ++i)
            AddBand(*chart, lines[i], Chartfrm::SeriesColour(static_cast<int>(i)));
        AddAxes(*chart, xTitle, name, false);
        results.AddChart(page, name + "Chart", chart);
        if (!notRun.rows.isEmpty())
            results.AddTable(page, name + "NotRunTable", notRun);
    }
    results.AddTable(results.AddPage("Points", "Points"), "PointTable", PointTable(study));
}

} // namespace StudyWindow
