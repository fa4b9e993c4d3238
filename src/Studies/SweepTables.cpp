// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyTables.h"

#include "StudyFileKinds.h"

#include <utility>

namespace Studies {

namespace {


bool Refused(const TSweepPoint &point) { return point.run.status == TRunStatus::Refused; }

// Builds the leading columns of both tables in this file, in the order of the settings' axes. A
// cell reads the point's text at the same position as its axis, so a point must hold at least as
// many texts as there are axes.
TColumns<TSweepPoint> AxisColumns(const TSweepSettings &settings)
{
    TColumns<TSweepPoint> columns;
    // The lambda copies the axis number, since the columns are read after this loop has ended.
    for (std::size_t axis = 0; axis < settings.axes.size(); ++axis)
        columns.push_back({{settings.axes[axis].name, settings.axes[axis].name, TCellKind::Text},
                           [axis](const TSweepPoint &point, std::size_t) { return TCell::Text(point.texts[axis]); }});
    return columns;
}

TColumn<TSweepPoint> StatusColumn()
{
    return {{"status", "status", TCellKind::Text},
            [](const TSweepPoint &point, std::size_t) { return TCell::Text(StatusName(point.run.status)); }};
}

TColumn<TSweepPoint> MessageColumn()
{
    return {{"message", "message", TCellKind::Text},
            [](const TSweepPoint &point, std::size_t) { return TCell::Text(point.run.message); }};
}

} // namespace

// Which columns exist depends on the settings alone, not on the points, so a refused point still
// fills a whole row, with NA where it has no figure. The lambdas capture copies and keep no
// reference to the settings.
TColumns<TSweepPoint> PointColumns(const TSweepSettings &settings)
{
    const int replicates = settings.replicates;
    // Nothing of a failed run is kept; its replicates that did not fail still count.
    const auto noSummary = [replicates](const TSweepPoint &point) {
        // With one replicate a failed run has no figures. With 5 replicates of which one failed,
        // the status may be Failed while the summaries of the others are still shown.
        return Refused(point) || (replicates == 1 && point.run.status == TRunStatus::Failed);
    };
    TColumns<TSweepPoint> columns = AxisColumns(settings);
    columns.push_back(StatusColumn());
    // With several replicates the status is the worst: how many ended so.
    if (replicates > 1)
        for (auto [name, count] : {std::pair("stopped", &TReplicateCounts::stopped),
                                   std::pair("failed", &TReplicateCounts::failed)})
            columns.push_back({{name, name, TCellKind::Count, true}, [count = count](const TSweepPoint &point, std::size_t) {
                                   // A point without counts shows NA, not 0, which would read as
                                   // no replicate having ended so.
                                   return point.counts ? TCell::Count((*point.counts).*count) : TCell::NA(TCellKind::Count);
                               }});
    columns.push_back(MessageColumn());
    // Only refusal blanks this column and the next, so a failed single run still shows its
    // generations although its sizes are NA.
    columns.push_back({{"generations", "generations", TCellKind::Count, true}, [](const TSweepPoint &point, std::size_t) {
                           return Refused(point) ? TCell::NA(TCellKind::Count)
                                                 : TCell::Count(static_cast<unsigned long long>(point.run.generations));
                       }});
    columns.push_back({{"converged", "converged", TCellKind::Flag, true}, [](const TSweepPoint &point, std::size_t) {
                           return Refused(point) ? TCell::NA(TCellKind::Flag) : TCell::Flag(point.run.converged);
                       }});
    // With one replicate a size gets a single column from the run itself; with several it gets one
    // column for each summary statistic, and the run's own value is not shown.
    for (TNe ne : AllNe) {
        const std::string name(NeName(ne));
        if (replicates == 1) {
            columns.push_back({{name, name, TCellKind::Number, true}, [ne, noSummary](const TSweepPoint &point, std::size_t) {
                                   return noSummary(point) ? TCell::NA(TCellKind::Number) : TCell::Number(At(point.run.ne, ne));
                               }});
            continue;
        }
        for (const TSummaryName &summary : SummaryNames)
            columns.push_back({{name + "_" + std::string(summary.name), name + " " + std::string(summary.caption),
                                TCellKind::Number, true},
                               [ne, noSummary, statistic = summary.statistic](const TSweepPoint &point, std::size_t) {
                                   // The statistic is a pointer to member, so one lambda body
                                   // serves all the summary columns. The size's enum value is the
                                   // index into the summaries, whose order must therefore follow
                                   // TNe.
                                   return noSummary(point)
                                              ? TCell::NA(TCellKind::Number)
                                              : TCell::Number(point.summaries[static_cast<int>(ne)].*statistic);
                               }});
    }
    // The census is shown even for a refused point.
    columns.push_back({{"N", "N", TCellKind::Number},
                       [](const TSweepPoint &point, std::size_t) { return TCell::Number(point.census); }});
    // Of the run's summary, or with several replicates of the mean summary.
    for (TNe ne : AllNe)
        columns.push_back({{std::string(NeName(ne)) + "_per_N", std::string(NeName(ne)) + "/N", TCellKind::Number, true},
                           [ne, noSummary, replicates](const TSweepPoint &point, std::size_t) {
                               if (noSummary(point))
                                   return TCell::NA(TCellKind::Number);
                               // A summary of 50 at a census of 200 gives 0.25. The summary is a
                               // double, so the division keeps its fraction.
                               const double summary = replicates == 1 ? At(point.run.ne, ne)
                                                                      : point.summaries[static_cast<int>(ne)].mean;
                               return TCell::Number(summary / point.census);
                           }});
    // The index counts from 0 and the table from 1, so index 0 is shown as 1.
    columns.push_back({{"point", "point", TCellKind::Count},
                       [](const TSweepPoint &point, std::size_t) { return TCell::Count(point.index + 1); }});
    // The share of the point's replicates below each target.
    std::size_t shortfall = 0;
    // The running index assumes that a point's shortfalls are stored target by target, with the
    // sizes inside. With three sizes, index 3 is the first size at the second target. Swapping the
    // loops would put shares under the wrong names.
    for (double target : settings.targets)
        for (TNe ne : AllNe) {
            const std::string name = FileFormat::ShortfallName({target, ne, {}});
            columns.push_back({{name, name, TCellKind::Number, true}, [shortfall](const TSweepPoint &point, std::size_t) {
                                   // A point holding fewer shortfalls than the settings ask for
                                   // gives NA instead of a read past the end.
                                   return Refused(point) || shortfall >= point.shortfalls.size()
                                              ? TCell::NA(TCellKind::Number)
                                              : TCell::Number(point.shortfalls[shortfall].share.share);
                               }});
            ++shortfall;
        }
    return columns;
}

TResultTable PointTable(std::shared_ptr<const TSweepResult> result)
{
    // The raw pointer is taken first because the call below moves the shared pointer away, and the
    // order in which arguments are evaluated is not fixed.
    const TSweepResult *study = result.get();
    return MakeResultTable(PointColumns(study->settings), study->points.size(),
                           [study](std::size_t i) -> const TSweepPoint & { return study->points[i]; },
                           std::move(result));
}

// Lists the points whose status is anything but Ok, in the result's order, with only their axes,
// status and message.
TResultTable NotRunTable(std::shared_ptr<const TSweepResult> result)
{
    // The row getter shares ownership of this list, which keeps it alive after the function
    // returns. Its entries point into the result's points, so they hold only while that result
    // does.
    auto notRun = std::make_shared<std::vector<const TSweepPoint *>>();
    for (const TSweepPoint &point : result->points)
        if (point.run.status != TRunStatus::Ok)
            notRun->push_back(&point);
    TColumns<TSweepPoint> columns = AxisColumns(result->settings);
    columns.push_back(StatusColumn());
    columns.push_back(MessageColumn());
    // The result is given up only here, after its points and settings have been read.
    return MakeResultTable(std::move(columns), notRun->size(),
                           [notRun](std::size_t i) -> const TSweepPoint & { return *(*notRun)[i]; }, std::move(result));
}

} // namespace Studies
