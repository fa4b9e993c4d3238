// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"
#include "StudyNumber.h"

#include "StudyCharts.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include "Studies/StudyTables.h"

#include <QSplitter>

namespace StudyWindow {

namespace {

using Studies::TOutcome;

QString OutcomeTitle(TOutcome outcome) { return Utf8(Studies::OutcomeName(outcome)); }

// Divides the outcomes in two for the whole view. The three named here go into the tornado, the
// notes on unusual sizes and the Histograms page with its targets. An outcome not named here is
// drawn on the Fixation page and gets no targets.
bool IsSize(TOutcome outcome) { return outcome == TOutcome::NeI || outcome == TOutcome::Net || outcome == TOutcome::Nea; }

// The uncertain values from the top down as NeI ranks them, one bar for
// each effective size.
TTornado TornadoOf(const Studies::TUncertaintyResult &study)
{
    TTornado tornado;
    // Nothing is sorted here: the bars come out in the order in which the NeI entries stand in the
    // statistics. Without NeI entries there are no categories, and each set below stays empty.
    for (const Studies::TRankCorrelation &rank : study.statistics.ranks)
        if (rank.outcome == TOutcome::NeI)
            tornado.categories << Utf8(rank.parameter);
    for (TOutcome outcome : Studies::AllOutcomes) {
        if (!IsSize(outcome))
            continue;
        // A title and its list of values are added together, so sets and values match by position.
        tornado.sets << OutcomeTitle(outcome);
        std::vector<double> &values = tornado.values.emplace_back();
        // Values match categories by position too, so the categories drive the outer loop. If NeI
        // lists s, n and Net lists n, s, the Net values are still stored as s, n. This needs one
        // entry for each category and size: a missing one would move the later values up a bar.
        for (const QString &parameter : tornado.categories)
            for (const Studies::TRankCorrelation &rank : study.statistics.ranks)
                if (rank.outcome == outcome && Utf8(rank.parameter) == parameter)
                    values.push_back(rank.prcc);
    }
    return tornado;
}

// Infinite or negative sizes among the runs or the figures over them, which
// the pages that show sizes explain.
Ecoform::TUnusualSizes RunSizes(const Studies::TUncertaintyResult &study)
{
    Ecoform::TUnusualSizes sizes;
    for (TOutcome outcome : Studies::AllOutcomes)
        if (IsSize(outcome)) {
            const Studies::TSummaryStatistics &s = study.statistics.summaries[static_cast<int>(outcome)];
            for (double figure : {s.mean, s.q2_5, s.q97_5})
                sizes.Add(figure);
        }
    // The runs are looked at besides the summaries because a mean can hide them: runs of -10 and
    // 50 have the mean 20.
    for (const Studies::TUncertaintyRun &run : study.runs)
        for (TOutcome outcome : Studies::AllOutcomes)
            if (IsSize(outcome))
                sizes.Add(run.values[static_cast<int>(outcome)]);
    return sizes;
}

QString DrawsNote(const Studies::TUncertaintyResult &study)
{
    const Studies::TUncertaintyStatistics &s = study.statistics;
    // RefusedShare is a fraction, so 0.125 is shown as 12.5. The last percent sign has no digit
    // after it, so arg() leaves it as text.
    QString note = QString("%1 draws, %2 refused by the form (%3 %)")
                       .arg(s.draws)
                       .arg(s.refused)
                       .arg(QString::number(100 * s.RefusedShare(), 'f', 1));
    if (study.settings.replicates > 1)
        note += QString("; %1 runs of each set").arg(study.settings.replicates);
    if (s.failed > 0)
        note += QString("; %1 runs failed").arg(s.failed);
    // Both sides are fractions, not percentages, and a share equal to the limit adds no warning.
    if (s.RefusedShare() > Studies::RefusedShareToWarn)
        note += ". The laws reach well outside what the model accepts: the figures describe only the sets it "
                "accepts.";
    return note;
}

} // namespace

void ShowUncertainty(TStudyResults &results, std::shared_ptr<const Studies::TUncertaintyResult> shared)
{
    // Read at once, so the pointer must not be null. The tables below are given the shared pointer
    // itself, the charts and notes figures worked out here.
    const Studies::TUncertaintyResult &study = *shared;
    QSplitter *summary = results.AddPage("Uncertainty", "Summary", DrawsNote(study));
    results.AddTable(summary, "UncertaintySummaryTable", Studies::UncertaintySummaryTable(shared));
    const Ecoform::TUnusualSizes unusual = RunSizes(study);
    results.AddSizesNote(summary, unusual);

    // The sizes on one page with their targets, the fixation indices on another.
    QSplitter *sizes =
        results.AddPage("Histograms", "Histograms", "Over the runs of the sets the form accepted; dashed: the targets");
    // Both pages must exist before the loop, which sends each outcome's chart to one or the other.
    QSplitter *indices = results.AddPage("FixationHistograms", "Fixation", "Over the runs of the sets the form accepted");
    for (TOutcome outcome : Studies::AllOutcomes) {
        // Failed runs are left out, so a histogram can cover fewer runs than the study holds, or
        // none if they all failed.
        std::vector<double> values;
        for (const Studies::TUncertaintyRun &run : study.runs)
            if (run.status != Studies::TRunStatus::Failed)
                values.push_back(run.values[static_cast<int>(outcome)]);
        const QString title = OutcomeTitle(outcome);
        results.AddChart(IsSize(outcome) ? sizes : indices, title + "Histogram",
                         HistogramChart(title + " over the draws", title, values, "Runs",
                                        IsSize(outcome) ? study.settings.targets : std::vector<double>{}));
    }
    results.AddSizesNote(sizes, unusual);

    QSplitter *ranks = results.AddPage("Correlations", "Which value matters",
                                       "Partial rank correlation of each uncertain value with each summary");
    results.AddChart(ranks, "CorrelationChart",
                     TornadoChart("Partial rank correlations", "Partial rank correlation", TornadoOf(study)));
    results.AddTable(ranks, "CorrelationTable", Studies::CorrelationTable(shared));

    QSplitter *draws = results.AddPage("Draws", "Draws");
    results.AddTable(draws, "DrawTable", Studies::DrawTable(shared));
    results.AddSizesNote(draws, unusual);
    // The table is added even when no draw was refused; the page's text then says why it has no
    // rows.
    QSplitter *refused = results.AddPage("Refused", "Refused Draws",
                                         study.refused.empty() ? "The form accepted every draw."
                                                               : "Each draw the form refused, with its message");
    results.AddTable(refused, "RefusedDrawTable", Studies::RefusedDrawTable(shared));
}

} // namespace StudyWindow
