// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyTables.h"

#include "ShareBelowColumns.h"

namespace Studies {

namespace {

// A row of the draws table: a run, or a draw the form refused.
struct TDrawRow {
    // Exactly one of the two pointers is set, and both point into the result, which must outlive
    // the row. The methods below go to the refused draw whenever there is no run.
    const TUncertaintyRun *run = nullptr;
    const TRefusedDraw *refused = nullptr;

    std::size_t Draw() const { return run ? run->draw : refused->draw; }
    const std::vector<std::string> &Texts() const { return run ? run->texts : refused->texts; }
};

// The runs and the refused draws, in the order of their draws.
std::vector<TDrawRow> DrawRows(const TUncertaintyResult &result)
{
    // Merges two lists that must each be ascending by draw. Runs of draws 1, 1 and 3 with a
    // refused draw 2 give run 1, run 1, refused 2, run 3.
    std::vector<TDrawRow> rows;
    rows.reserve(result.runs.size() + result.refused.size());
    std::size_t run = 0, refused = 0;
    while (run < result.runs.size() || refused < result.refused.size()) {
        // A refused draw goes next if the runs are used up or its draw is strictly smaller than
        // that of the next run. Otherwise a run is left, so the other branch may index the runs.
        if (refused < result.refused.size()
            && (run == result.runs.size() || result.refused[refused].draw < result.runs[run].draw))
            rows.push_back({nullptr, &result.refused[refused++]});
        else
            rows.push_back({&result.runs[run++], nullptr});
    }
    return rows;
}

// Adds one text column for each uncertain value, for any row type with a Texts() method. The texts
// of a row must stand in the order of UncertainValues and be as many, since column j takes text j
// unchecked.
template <typename Row>
void AddValueColumns(TColumns<Row> &columns, const TUncertaintySettings &settings)
{
    const std::vector<TUncertainValue> values = UncertainValues(settings);
    for (std::size_t j = 0; j < values.size(); ++j)
        columns.push_back({{values[j].name, values[j].name, TCellKind::Text},
                           [j](const Row &row, std::size_t) { return TCell::Text(row.Texts()[j]); }});
}

// One row of the summary table. The pointers lead into the statistics of the result and own
// nothing.
struct TOutcomeRow {
    TOutcome outcome;
    const TSummaryStatistics *summary;
    std::vector<const TShortfall *> shortfalls; // of this outcome, target by target; none for Fis and Fst
};

} // namespace

// Gives one row for each run and one for each refused draw. ReadUncertainty reads the cells by
// position, so a column added, removed or moved here must be followed there. The columns depend on
// the settings alone, which lets that reader build the table without runs to learn the names.
TResultTable DrawTable(std::shared_ptr<const TUncertaintyResult> result)
{
    const auto na = [](TCellKind kind) { return TCell::NA(kind); };
    TColumns<TDrawRow> columns = {
        {{"draw", "draw", TCellKind::Count}, [](const TDrawRow &row, std::size_t) { return TCell::Count(row.Draw()); }},
        {{"replicate", "replicate", TCellKind::Count, true}, [na](const TDrawRow &row, std::size_t) {
             return row.run ? TCell::Count(static_cast<unsigned long long>(row.run->replicate)) : na(TCellKind::Count);
         }}};
    AddValueColumns(columns, result->settings);
    // A refused draw has no status of its own, so Refused is filled in. The reader tells the two
    // kinds of row apart by this cell.
    columns.push_back({{"status", "status", TCellKind::Text}, [](const TDrawRow &row, std::size_t) {
                           return TCell::Text(StatusName(row.run ? row.run->status : TRunStatus::Refused));
                       }});
    columns.push_back({{"message", "message", TCellKind::Text}, [](const TDrawRow &row, std::size_t) {
                           return TCell::Text(row.run ? row.run->message : row.refused->message);
                       }});
    // From here on the cells come from a run that took place, so a refused draw shows NA in them,
    // as it does for the replicate.
    columns.push_back({{"generations", "generations", TCellKind::Count, true}, [na](const TDrawRow &row, std::size_t) {
                           return row.run ? TCell::Count(static_cast<unsigned long long>(row.run->generations))
                                          : na(TCellKind::Count);
                       }});
    columns.push_back({{"converged", "converged", TCellKind::Flag, true}, [na](const TDrawRow &row, std::size_t) {
                           return row.run ? TCell::Flag(row.run->converged) : na(TCellKind::Flag);
                       }});
    for (TOutcome outcome : AllOutcomes) {
        const std::string name(OutcomeName(outcome));
        columns.push_back({{name, name, TCellKind::Number, true}, [outcome, na](const TDrawRow &row, std::size_t) {
                               return row.run ? TCell::Number(row.run->values[static_cast<int>(outcome)])
                                              : na(TCellKind::Number);
                           }});
    }
    // The rows sit behind a shared pointer that the row function captures, so they last as long as
    // that function does. They point into the result, which is therefore handed on as well.
    auto rows = std::make_shared<std::vector<TDrawRow>>(DrawRows(*result));
    return MakeResultTable(std::move(columns), rows->size(),
                           [rows](std::size_t i) -> const TDrawRow & { return (*rows)[i]; }, std::move(result));
}

// Shows the refused draws alone, in their stored order, with the values drawn and the message.
// Replicate, status and outcomes are left out, as a refused draw has no run.
TResultTable RefusedDrawTable(std::shared_ptr<const TUncertaintyResult> result)
{
    // Wraps a refused draw to give it the Texts() method that AddValueColumns calls.
    struct TRefusedRow {
        const TRefusedDraw *draw;
        const std::vector<std::string> &Texts() const { return draw->texts; }
    };
    TColumns<TRefusedRow> columns = {{{"draw", "draw", TCellKind::Count}, [](const TRefusedRow &row, std::size_t) {
                                          return TCell::Count(row.draw->draw);
                                      }}};
    AddValueColumns(columns, result->settings);
    columns.push_back({{"message", "the form's message", TCellKind::Text},
                       [](const TRefusedRow &row, std::size_t) { return TCell::Text(row.draw->message); }});
    auto rows = std::make_shared<std::vector<TRefusedRow>>();
    for (const TRefusedDraw &draw : result->refused)
        rows->push_back({&draw});
    return MakeResultTable(std::move(columns), rows->size(),
                           [rows](std::size_t i) -> const TRefusedRow & { return (*rows)[i]; }, std::move(result));
}

// Gives one row for each outcome, with a column for each statistic in SummaryNames, followed by
// the share columns for the targets of the settings.
TResultTable UncertaintySummaryTable(std::shared_ptr<const TUncertaintyResult> result)
{
    TColumns<TOutcomeRow> columns = {{{"summary", "Summary", TCellKind::Text}, [](const TOutcomeRow &row, std::size_t) {
                                          return TCell::Text(OutcomeName(row.outcome));
                                      }}};
    for (const TSummaryName &summary : SummaryNames)
        columns.push_back({{std::string(summary.name), std::string(summary.caption), TCellKind::Number},
                           [statistic = summary.statistic](const TOutcomeRow &row, std::size_t) {
                               // The statistic is a pointer to a member, so one function body
                               // serves every column and picks its figure from the row's summary.
                               return TCell::Number(row.summary->*statistic);
                           }});
    AddShareBelowColumns(columns, result->settings.targets);
    auto rows = std::make_shared<std::vector<TOutcomeRow>>();
    for (TOutcome outcome : AllOutcomes) {
        // The reference is good only until the next emplace_back, which may move the rows, so the
        // shortfalls are added before the next outcome begins.
        TOutcomeRow &row = rows->emplace_back(
            TOutcomeRow{outcome, &result->statistics.summaries[static_cast<int>(outcome)], {}});
        // The summary and the outcome are compared by their numbers, so the enumerators of the two
        // must keep matching values. An outcome that no shortfall names keeps an empty list.
        for (const TShortfall &shortfall : result->statistics.shortfalls)
            if (static_cast<int>(shortfall.summary) == static_cast<int>(outcome))
                row.shortfalls.push_back(&shortfall);
    }
    return MakeResultTable(std::move(columns), rows->size(),
                           [rows](std::size_t i) -> const TOutcomeRow & { return (*rows)[i]; }, std::move(result));
}

// Lists the correlations in their stored order and numbers them without sorting. The ranks must
// therefore arrive grouped by outcome, the largest first within each group.
TResultTable CorrelationTable(std::shared_ptr<const TUncertaintyResult> result)
{
    // rank: 1 for the largest within each summary.
    const std::vector<TRankCorrelation> &ranks = result->statistics.ranks;
    auto places = std::make_shared<std::vector<std::size_t>>();
    // Counts on while the outcome stays the same and starts again at 1 when it changes: three
    // entries of one outcome and two of the next give 1, 2, 3, 1, 2. Equal correlations still get
    // different places.
    for (std::size_t i = 0; i < ranks.size(); ++i)
        places->push_back(i > 0 && ranks[i - 1].outcome == ranks[i].outcome ? places->back() + 1 : 1);
    TColumns<TRankCorrelation> columns = {
        {{"summary", "summary", TCellKind::Text},
         [](const TRankCorrelation &row, std::size_t) { return TCell::Text(OutcomeName(row.outcome)); }},
        {{"parameter", "parameter", TCellKind::Text},
         [](const TRankCorrelation &row, std::size_t) { return TCell::Text(row.parameter); }},
        {{"prcc", "partial rank correlation", TCellKind::Number, true},
         [](const TRankCorrelation &row, std::size_t) { return TCell::Number(row.prcc); }},
        {{"rank", "rank", TCellKind::Count},
         [places](const TRankCorrelation &, std::size_t i) { return TCell::Count((*places)[i]); }},
    };
    // Taken before the shared pointer is moved from, which leaves it empty. The study itself stays
    // where it is, so the row function can go on reading through this pointer.
    const TUncertaintyResult *study = result.get();
    return MakeResultTable(std::move(columns), ranks.size(),
                           [study](std::size_t i) -> const TRankCorrelation & { return study->statistics.ranks[i]; },
                           std::move(result));
}

} // namespace Studies
