// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"

#include "Ecoform/form/EditRanges.h"

#include "Chartfrm/ChartDrawing.h"
#include "StudyCharts.h"
#include "StudyNumber.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include "Studies/StudyTables.h"

#include <QChart>
#include <QSplitter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace StudyWindow {

namespace {

// The largest number of groups the form takes; the search goes past it.
double FormLimit(const Studies::TGroupsResult &study)
{
    // Depends on the form texts kept with the study; a double, to compare with fractional numbers
    // of groups.
    return static_cast<double>(Ecoform::RangeOf(Ecoform::TEdit::GroupSize, study.settings.form.texts).high);
}

// The target as the dialog takes it, to three decimals, without an
// exponent: 1000000, 500, 12.5.
QString TargetText(double target)
{
    // Three fixed decimals always put a point in the text, and the chopping of zeros stops there:
    // 500 goes from "500.000" by "500." to "500" and keeps its own zeros.
    QString text = QString::number(target, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// Both ends start at 0, so the range always takes in 0: 120 and 480 give 0 to 480, and no finite
// value at all gives 0 to 0.
std::pair<double, double> FiniteRange(const std::vector<double> &values)
{
    double low = 0, high = 0;
    for (double value : values) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    return {low, high};
}

} // namespace

// The assurance is a fraction, shown as a percentage: 0.9 reads "in 90 % of the ...". Without one
// that part stays empty.
QString GroupsAnswer(const Studies::TGroupsResult &study)
{
    const QString summary = Utf8(Studies::NeName(study.settings.summary));
    const QString target = TargetText(study.settings.target);
    const QString sure = study.settings.assurance
                             ? QString(" in %1 % of the %2")
                                   .arg(100 * *study.settings.assurance)
                                   .arg(study.settings.draws ? "runs of the drawn sets" : "replicates")
                             : "";
    // Returns before the groups and the size are read, as they describe an answer that was found.
    if (!study.reached)
        return QString("No number of groups up to %1 gives %2 ≥ %3%4").arg(Studies::MaxGroups).arg(summary, target, sure);
    QString answer = QString("At least %1 groups (%2) give %3 ≥ %4%5; Ne/N = %6")
                         .arg(study.wholeGroups)
                         .arg(QString::number(study.groups, 'f', 3), summary, target, sure,
                              QString::number(study.ne / study.census, 'f', 2));
    if (study.beyondForm)
        answer += QString(" (beyond the form's limit of %1 groups)").arg(FormLimit(study));
    if (!study.note.empty())
        answer += "; " + Utf8(study.note);
    return answer;
}

// Shows the answer as the page's text, then chart, table and the note on unusual sizes. Without a
// curve the page gets a way to run the study again instead, and nothing below may count on points.
void ShowGroupsNeeded(TStudyResults &results, std::shared_ptr<const Studies::TGroupsResult> shared)
{
    const Studies::TGroupsResult &study = *shared;
    const QString summary = Utf8(Studies::NeName(study.settings.summary));
    // A study file keeps the answer; the curve is kept apart, or not at all.
    if (study.curve.empty()) {
        results.AddRunAgain(results.AddPage("GroupsNeeded", "Groups Needed",
                                            GroupsAnswer(study) +
                                                "\nThe study file holds the answer only; Run Again draws the curve."));
        return;
    }
    QSplitter *page = results.AddPage("GroupsNeeded", "Groups Needed", GroupsAnswer(study));
    QChart *chart = NewStudyChart(summary + " against the number of groups");
    // The search may scan far past the answer; the chart shows the curve up
    // to twice the answer (or the form's limit), the table every point.
    const double shownUpTo =
        study.reached ? std::max(2 * study.groups, FormLimit(study)) : std::numeric_limits<double>::infinity();
    std::vector<double> s, ne;
    for (const Studies::TGroupsPoint &point : study.curve) {
        // Stopping here takes the points to rise in groups. With a form limit of 100, an answer of
        // 40 shows the curve to 100 and one of 80 to 160.
        if (point.groups > shownUpTo)
            break;
        s.push_back(point.groups);
        ne.push_back(Studies::At(point.ne, study.settings.summary));
    }
    AddLine(*chart, summary, s, ne, Chartfrm::SeriesColour(0));
    // The curve has points, but the first may already lie past the cut; front() and back() need
    // one that was kept.
    if (!s.empty())
        AddLine(*chart, "Target " + TargetText(study.settings.target), {s.front(), s.back()},
                {study.settings.target, study.settings.target}, Chartfrm::SeriesColour(1), Qt::DashLine);
    if (!s.empty() && s.back() > FormLimit(study)) {
        // The upright line needs finite ends: AddLine drops a point that is not, and an infinite
        // size would leave the line without its top.
        const auto [low, high] = FiniteRange(ne);
        AddLine(*chart, QString("Form's limit, s = %1").arg(FormLimit(study)), {FormLimit(study), FormLimit(study)},
                {low, high}, Chartfrm::SeriesColour(6), Qt::DotLine);
    }
    if (study.reached)
        AddMarker(*chart,
                  QString("s = %1").arg(study.groups, 0, 'f', 3) + (study.beyondForm ? ", beyond the form's range" : ""),
                  study.groups, study.ne, Chartfrm::SeriesColour(2));
    // Comes after the last series, since AddAxes attaches the axes to the series it finds in the
    // chart and fits them to their points.
    AddAxes(*chart, "Groups (s)", summary, true);
    results.AddChart(page, "GroupsChart", chart);
    results.AddTable(page, "CurveTable", Studies::CurveTable(shared));
    // Counts every effective size at every point, also those the chart cuts off or does not plot,
    // because the table goes on past the chart.
    Ecoform::TUnusualSizes sizes;
    for (const Studies::TGroupsPoint &point : study.curve)
        for (double figure : point.ne)
            sizes.Add(figure);
    results.AddSizesNote(page, sizes);
}

} // namespace StudyWindow
