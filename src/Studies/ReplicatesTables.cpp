// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyTables.h"

#include "ShareBelowColumns.h"

namespace Studies {

namespace {

// A figure of a generation's distribution over the replicates.
TColumn<TGenerationStatistics> Figure(std::string name, double TDistribution::*figure)
{
    // The name doubles as the caption. Capturing the member pointer lets one function serve every
    // figure.
    return {{name, name, TCellKind::Number},
            [figure](const TGenerationStatistics &row, std::size_t) { return TCell::Number(row.values.*figure); }};
}

// A column's cell function sees only its row, so each row carries the census and its shares along
// with the summary. The pointers lead into the result, which must outlive the rows.
struct TSummaryRow {
    TNe ne;
    const TSummaryStatistics *summary;
    double census;
    std::vector<const TShortfall *> shortfalls; // of this summary, target by target
};

// A summary statistic over the replicates, and the same over N.
TColumn<TSummaryRow> Statistic(std::string name, std::string caption, double TSummaryStatistics::*statistic,
                               bool perN)
{
    // The name mean becomes mean_per_N, and the caption mean becomes mean/N.
    if (perN)
        name += "_per_N", caption += "/N";
    // With a mean of 50 and a census of 200, the plain column gives 50 and the per-N column 0.25.
    return {{name, caption, TCellKind::Number}, [statistic, perN](const TSummaryRow &row, std::size_t) {
                return TCell::Number(row.summary->*statistic / (perN ? row.census : 1));
            }};
}

} // namespace

TResultTable GenerationTable(std::shared_ptr<const TReplicatesResult> result)
{
    // ReadReplicates checks these names and then reads the cells by position, so adding, moving or
    // renaming a column here changes which files it accepts and must be matched there.
    TColumns<TGenerationStatistics> columns = {
        {{"t", "t", TCellKind::Count},
         [](const TGenerationStatistics &row, std::size_t) { return TCell::Count(row.t); }},
        {{"series", "series", TCellKind::Text},
         [](const TGenerationStatistics &row, std::size_t) { return TCell::Text(SeriesName(row.series)); }},
        {{"reached", "reached", TCellKind::Count},
         [](const TGenerationStatistics &row, std::size_t) { return TCell::Count(row.values.reached); }},
        Figure("mean", &TDistribution::mean),   Figure("sd", &TDistribution::sd),
        Figure("min", &TDistribution::min),     Figure("q2.5", &TDistribution::q2_5),
        Figure("q25", &TDistribution::q25),     Figure("median", &TDistribution::median),
        Figure("q75", &TDistribution::q75),     Figure("q97.5", &TDistribution::q97_5),
        Figure("max", &TDistribution::max),
    };
    // The count and the raw pointer are taken before the result is moved into the call, which
    // leaves the shared pointer empty. The pointer stays valid because the table keeps the result
    // alive.
    const std::size_t rows = result->generations.size();
    const TReplicatesResult *study = result.get();
    // The lambda states its reference return type; without it each cell would copy a whole row.
    return MakeResultTable(std::move(columns), rows,
                           [study](std::size_t i) -> const TGenerationStatistics & { return study->generations[i]; },
                           std::move(result));
}

TResultTable ReplicateRunTable(std::shared_ptr<const TReplicatesResult> result)
{
    // Nothing of a failed run is kept.
    const auto failed = [](const TRunSummary &run) {
        // A stopped run is not included, so its effective sizes are still shown.
        return run.status == TRunStatus::Failed || run.status == TRunStatus::Refused;
    };
    // The replicate number is the row's place plus one, so the run at index 0 is replicate 1.
    TColumns<TRunSummary> columns = {
        {{"replicate", "replicate", TCellKind::Count},
         [](const TRunSummary &, std::size_t i) { return TCell::Count(i + 1); }},
        {{"generations", "generations", TCellKind::Count},
         [](const TRunSummary &run, std::size_t) { return TCell::Count(static_cast<unsigned long long>(run.generations)); }},
        {{"converged", "converged", TCellKind::Flag},
         [](const TRunSummary &run, std::size_t) { return TCell::Flag(run.converged); }},
        {{"stopped_early", "stopped early", TCellKind::Flag},
         [](const TRunSummary &run, std::size_t) { return TCell::Flag(run.status == TRunStatus::Stopped); }},
        {{"message", "message", TCellKind::Text},
         [](const TRunSummary &run, std::size_t) { return TCell::Text(run.message); }},
    };
    // These columns are marked as able to hold NA. The size and the test are captured by value
    // because the cell functions outlive this call.
    for (TNe ne : AllNe)
        columns.push_back({{std::string(NeName(ne)), std::string(NeName(ne)), TCellKind::Number, true},
                           [ne, failed](const TRunSummary &run, std::size_t) {
                               // The cell is NA whatever the run's array holds; a default summary,
                               // for one, holds zeros there.
                               return failed(run) ? TCell::NA(TCellKind::Number) : TCell::Number(At(run.ne, ne));
                           }});
    columns.push_back({{"status", "status", TCellKind::Text},
                       [](const TRunSummary &run, std::size_t) { return TCell::Text(StatusName(run.status)); }});
    // As in GenerationTable, the size and pointer are read before the result is moved away.
    const std::size_t rows = result->replicates.size();
    const TReplicatesResult *study = result.get();
    return MakeResultTable(std::move(columns), rows,
                           [study](std::size_t i) -> const TRunSummary & { return study->replicates[i]; },
                           std::move(result));
}

TResultTable ReplicateSummaryTable(std::shared_ptr<const TReplicatesResult> result)
{
    TColumns<TSummaryRow> columns = {{{"summary", "Summary", TCellKind::Text}, [](const TSummaryRow &row, std::size_t) {
                                          return TCell::Text(NeName(row.ne));
                                      }}};
    // All the plain statistics come first, then the same ones over N: mean, median, q2.5, q97.5,
    // mean_per_N and so on.
    for (const bool perN : {false, true}) {
        for (const TSummaryName &summary : SummaryNames)
            columns.push_back(Statistic(std::string(summary.name), std::string(summary.caption), summary.statistic, perN));
    }
    AddShareBelowColumns(columns, result->settings.targets);
    // These rows are not part of the result, so the table needs its own hold on them: the row
    // function captures this shared pointer.
    auto rows = std::make_shared<std::vector<TSummaryRow>>();
    for (TNe ne : AllNe) {
        TSummaryRow &row = rows->emplace_back(TSummaryRow{ne, &result->summaries[static_cast<int>(ne)], result->census, {}});
        // The order of the result's shortfalls is kept. With two targets stored as NeI, Net, Nea
        // for each, the NeI row gets entries 0 and 3, one per target in turn.
        for (const TShortfall &shortfall : result->shortfalls)
            if (shortfall.summary == ne)
                row.shortfalls.push_back(&shortfall);
    }
    // The result is handed over as well as the rows, because the rows only point at its summaries
    // and shortfalls.
    return MakeResultTable(std::move(columns), rows->size(),
                           [rows](std::size_t i) -> const TSummaryRow & { return (*rows)[i]; }, std::move(result));
}

} // namespace Studies
