// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"

#include "Chartfrm/ChartDrawing.h"
#include "StudyCharts.h"
#include "StudyNumber.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include "Studies/StudyTables.h"

#include <QCategoryAxis>
#include <QChart>
#include <QSplitter>
#include <algorithm>
#include <array>
#include <cmath>

namespace StudyWindow {

namespace {

using Studies::TSeries;

// Lays a replicates study out as pages: three charts of series over the generations, histograms of
// the single replicates, and two tables. Each chart group names its page and the three series on
// it; BandOf collects a series' quantiles from the study's rows, and the chart helpers draw them.
// Charts of sizes get extra care, with an axis fitted to the middle of the bands, a zero line and
// a note on unusual figures. Chart and axes must be built in order: bands, zero line, axes, and
// only then the title that depends on the axes' ends.
struct TChartGroup {
    const char *name;
    const char *title;
    const char *yTitle;
    std::array<TSeries, 3> series;
};

// The three charts of a run, as the Chart menu makes them.
constexpr TChartGroup ChartGroups[] = {
    {"GeneCorrelations", "Gene Correlations", "Correlation", {TSeries::F, TSeries::Theta, TSeries::Alpha}},
    {"FixationIndices", "Fixation Indices", "Index", {TSeries::Fis, TSeries::Fit, TSeries::Fst}},
    {"EffectiveSizes", "Effective Sizes", "Effective size", {TSeries::NeI, TSeries::Net, TSeries::Nea}},
};

// Each matching row adds one entry to every list, so index i is the same generation in all of
// them, which the drawing of the areas relies on. The points keep the order of the study's rows.
TBand BandOf(const Studies::TReplicatesResult &study, TSeries series)
{
    TBand band;
    band.name = Utf8(Studies::SeriesName(series));
    for (const Studies::TGenerationStatistics &row : study.generations) {
        if (row.series != series)
            continue;
        band.x.push_back(row.t);
        band.median.push_back(row.values.median);
        band.low50.push_back(row.values.q25);
        band.high50.push_back(row.values.q75);
        band.low95.push_back(row.values.q2_5);
        band.high95.push_back(row.values.q97_5);
    }
    return band;
}

QString NeTitle(Studies::TNe ne) { return Utf8(Studies::NeName(ne)); }

// Leans on the order of TSeries: whatever is declared from NeI on counts as a size, so a new
// series that is none belongs before it.
bool IsSize(TSeries series) { return series >= TSeries::NeI; }

// What the per-generation views show of the sizes.
Ecoform::TUnusualSizes GenerationSizes(const Studies::TReplicatesResult &study)
{
    Ecoform::TUnusualSizes sizes;
    for (const Studies::TGenerationStatistics &row : study.generations)
        if (IsSize(row.series))
            for (double figure : {row.values.mean, row.values.min, row.values.max})
                sizes.Add(figure);
    return sizes;
}

// Serves both the Histograms and the Summary page, so the two notes agree. It joins the figures of
// the summary statistics with those of the single runs.
Ecoform::TUnusualSizes SummarySizes(const Studies::TReplicatesResult &study)
{
    Ecoform::TUnusualSizes sizes;
    for (const Studies::TSummaryStatistics &s : study.summaries)
        for (double figure : {s.mean, s.q2_5, s.q97_5})
            sizes.Add(figure);
    for (const Studies::TRunSummary &run : study.replicates)
        for (double figure : run.ne)
            sizes.Add(figure);
    return sizes;
}

} // namespace

// Single replicates and counts may be absent from the study: the histograms then give way to Run
// Again, and the summary leaves out the stopped and failed runs.
void ShowReplicates(TStudyResults &results, std::shared_ptr<const Studies::TReplicatesResult> shared)
{
    const Studies::TReplicatesResult &study = *shared;
    const QString bands = study.varied
                              ? "Lines: the median over the replicates; shades: their middle 50 % and 95 %."
                              : "Without stochastic variation every replicate is the same run.";
    for (const TChartGroup &group : ChartGroups) {
        QSplitter *page = results.AddPage(group.name, group.title, bands);
        // From here on the name hides the text above, which the page has already taken.
        std::vector<TBand> bands;
        for (TSeries series : group.series) {
            TBand band = BandOf(study, series);
            // Every replicate the same run: the bands would only hide the line.
            if (!study.varied)
                band.low50 = band.high50 = band.low95 = band.high95 = {};
            bands.push_back(std::move(band));
        }
        // A generation's size can swing far either way (a Theta that barely
        // moves): fitted to its 95 % bands the medians would be one flat line.
        const bool sizes = IsSize(group.series.front());
        // Only sizes get a span. For the other groups it stays empty, and AddAxes fits the axis to
        // every point, the 95 % bands included.
        const TBandsSpan span = sizes ? BandsSpan(bands) : TBandsSpan{};
        QChart *chart = NewStudyChart(group.title);
        for (std::size_t i = 0; i < bands.size(); ++i)
            AddBand(*chart, bands[i], Chartfrm::SeriesColour(static_cast<int>(i)));
        // Where a size turns negative, against a line at 0.
        if (span.middle && span.middle->low < 0)
            AddZeroLine(*chart, bands);
        AddAxes(*chart, "Generation", group.yTitle, true, span.middle);
        // Read after AddAxes has set the ticks, and compared with the axis itself, which can be
        // wider than the span: a middle of 100 alone is widened to 90 to 110. Without variation
        // there is no outer span and the title stays as it was.
        const QCategoryAxis *y = Chartfrm::ChartAxis(*chart, Qt::Vertical);
        if (span.middle && span.outer && (span.outer->low < y->min() || span.outer->high > y->max()))
            Chartfrm::SetChartTitle(*chart, QString(group.title) + " (the 95 % bands run off the chart)");
        results.AddChart(page, QString(group.name) + "Chart", chart);
        if (sizes)
            results.AddSizesNote(page, GenerationSizes(study));
    }

    QSplitter *histograms = results.AddPage(
        "Histograms", "Histograms",
        study.replicates.empty() ? "The study file holds no summaries of single replicates; Run Again computes them."
                                 : QString());
    // Charts of nothing would only show axes: the way to fill them instead.
    if (study.replicates.empty())
        results.AddRunAgain(histograms);
    else
        for (Studies::TNe ne : Studies::AllNe) {
            // One histogram for each effective size, of the runs that ended Ok or were stopped;
            // other runs are not counted. Values that are not finite are dropped by
            // HistogramChart.
            std::vector<double> values;
            for (const Studies::TRunSummary &run : study.replicates)
                if (run.status == Studies::TRunStatus::Ok || run.status == Studies::TRunStatus::Stopped)
                    values.push_back(Studies::At(run.ne, ne));
            results.AddChart(histograms, NeTitle(ne) + "Histogram",
                             HistogramChart(NeTitle(ne) + " over replicates", NeTitle(ne), values));
        }
    results.AddSizesNote(histograms, SummarySizes(study));

    QString summaryNote = QString("%1 replicates; N = s (n + m) = %2").arg(study.settings.replicates).arg(study.census);
    // The counts are optional, and without them the note ends after the census.
    if (study.counts)
        summaryNote += QString("; %1 stopped early, %2 failed")
                           .arg(CountText(study.counts->stopped), CountText(study.counts->failed));
    QSplitter *summary = results.AddPage("Summary", "Summary", summaryNote);
    results.AddTable(summary, "SummaryTable", Studies::ReplicateSummaryTable(shared));
    results.AddSizesNote(summary, SummarySizes(study));
    QSplitter *generations = results.AddPage("Generations", "Per Generation");
    results.AddTable(generations, "GenerationTable", Studies::GenerationTable(shared));
    // The same tally as under the charts of sizes: mean, least and greatest of each generation's
    // sizes.
    results.AddSizesNote(generations, GenerationSizes(study));
}

} // namespace StudyWindow
