// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTables.h"

#include <cmath>
#include <limits>

#include "Ecoform/report/ResultsReport.h"
#include "GeneEng/TGeneEng.h"
#include "Studies/Replicates.h"

namespace Embedding {

namespace {

using GeneEng::Real6;

// The engine's marker of an infinite size, which --tsv writes as Inf.
double ValueOf(Real6 value)
{
    // Built once, on the first call. Both sides of the comparison are Real6, so the marker is
    // matched exactly, with no tolerance.
    static const Real6 infinite(GeneEng::InfiniteSize);
    return value == infinite ? std::numeric_limits<double>::infinity() : value.toDouble();
}

TDataColumn Column(std::string name, TCellKind kind)
{
    TDataColumn column;
    column.name = std::move(name);
    column.kind = kind;
    return column;
}

// Values and na marks are pushed together, so that index i means the same row in both; pushing
// only one would shift every later row.
void AddText(TDataColumn &column, std::string text)
{
    column.texts.push_back(std::move(text));
    column.na.push_back(false);
}

void AddFlag(TDataColumn &column, bool flag)
{
    column.flags.push_back(flag);
    column.na.push_back(false);
}

// Builds both tables and the report run by run. The constructor fixes the order of the columns and
// Add fills them by position, so a column added or moved in one must be changed in the other.
class TRunTablesBuilder {
public:
    explicit TRunTablesBuilder(bool numbered) : m_numbered(numbered)
    {
        // Only the generations table leaves the run column out for a single run; the summary has
        // it in every case.
        if (numbered)
            m_generations.columns.push_back(Column("run", TCellKind::Count));
        m_generations.columns.push_back(Column("t", TCellKind::Count));
        for (int series = 0; series < Studies::SeriesCount; ++series)
            m_generations.columns.push_back(
                Column(std::string(Studies::SeriesName(static_cast<Studies::TSeries>(series))), TCellKind::Number));
        for (const char *name : {"run", "summary"})
            m_summary.columns.push_back(Column(name, name[0] == 'r' ? TCellKind::Count : TCellKind::Text));
        // These columns start at index 2. Add writes the four after them at the fixed indexes 5 to
        // 8, which is right only while AllNe holds three sizes.
        for (const Studies::TNe ne : Studies::AllNe)
            m_summary.columns.push_back(Column(std::string(Studies::NeName(ne)), TCellKind::Number));
        m_summary.columns.push_back(Column("converged", TCellKind::Flag));
        m_summary.columns.push_back(Column("generations", TCellKind::Count));
        m_summary.columns.push_back(Column("status", TCellKind::Text));
        m_summary.columns.push_back(Column("message", TCellKind::Text));
    }

    // Appends one row per generation and one summary row. An empty `stopped` means the run ended
    // normally.
    void Add(const GeneEng::TGeneEng &engine, int generations, int run, const std::string &stopped)
    {
        const GeneEng::TGeneData &data = *engine.Data;
        std::size_t at = 0;
        // The last generation is included and generation 0 holds the base values, so a run of 213
        // generations adds 214 rows.
        for (int t = 0; t <= generations; ++t) {
            at = 0;
            if (m_numbered)
                m_generations.columns[at++].AddNumber(run);
            m_generations.columns[at++].AddNumber(t);
            // Relies on the reported series standing together in TGeneData::Index from FIndex on,
            // in the order of Studies::TSeries: series 6 is index 19 + 6 = 25, NeIIndex.
            for (int series = 0; series < Studies::SeriesCount; ++series)
                m_generations.columns[at++].AddNumber(ValueOf(data[GeneEng::TGeneData::FIndex + series][t]));
        }
        auto &columns = m_summary.columns;
        columns[0].AddNumber(run);
        AddText(columns[1], engine.Converged ? "Final" : "Harmonic");
        const auto values = Ecoform::SummaryValues(engine, generations);
        for (int ne = 0; ne < Studies::NeCount; ++ne)
            columns[2 + ne].AddNumber(static_cast<double>(values[ne]));
        AddFlag(columns[5], engine.Converged);
        columns[6].AddNumber(generations);
        // The status comes from the text alone: any message at all marks the run as stopped.
        const Studies::TRunStatus status = stopped.empty() ? Studies::TRunStatus::Ok : Studies::TRunStatus::Stopped;
        AddText(columns[7], std::string(Studies::StatusName(status)));
        AddText(columns[8], stopped);
        for (std::string &caption : Ecoform::SummaryCaptions(engine, generations))
            m_report.push_back(std::move(caption));
    }

    // Moves everything out, so it must be the last call on the builder.
    TRunTables Take(std::vector<std::string> warnings)
    {
        return {std::move(m_generations), std::move(m_summary), std::move(m_report), std::move(warnings)};
    }

private:
    bool m_numbered;
    TDataTable m_generations;
    TDataTable m_summary;
    std::vector<std::string> m_report;
};

} // namespace

// Opens the recipe once and presses Run on that same document each time. An exception in any run
// discards the tables of the runs before it too.
TRunTables RunParameters(const TParameterRecipe &recipe, int runs, Ecoform::TFileSystem &files)
{
    if (runs < 1)
        throw TParameterError("runs must be 1 or more, not " + std::to_string(runs));
    TOpenedDocument opened(recipe, files);
    Ecoform::TEcoDocument &document = opened.Document();
    // The load's warnings come first; those of stopped runs are added behind them in run order.
    std::vector<std::string> warnings = opened.Warnings();
    TRunTablesBuilder tables(runs > 1);
    for (int run = 1; run <= runs; ++run) {
        const Ecoform::TRunResult result = document.EcoForm1OK();
        // Called after each run whatever its outcome, before the switch can throw. What it returns
        // is not used here: the texts below come from the result and the document.
        opened.TakeMessages();
        switch (result.outcome) {
        case Ecoform::TRunOutcome::NotStarted:
            throw TParameterError(document.RunDisabledMessage());
        case Ecoform::TRunOutcome::Failed:
            throw TRunError(result.message);
        case Ecoform::TRunOutcome::Stopped:
            // A stopped run is kept: it adds a warning and then goes on to Add like a completed
            // one.
            warnings.push_back("run " + std::to_string(run) + ": " + result.message);
            break;
        case Ecoform::TRunOutcome::Completed:
            break;
        }
        // Must come before the next press of Run, since the engine and GenerationsRun are read as
        // this run left them. Add takes the message as the sign of a stop, so a completed run's
        // must be empty.
        tables.Add(document.GeneEng1(), opened.Program().GenerationsRun, run, result.message);
    }
    return tables.Take(std::move(warnings));
}

// Runs nothing. The row is numbered run 1 with status ok, because no stop message is passed. Add
// reads the series up to `generations`, so it must lie within 0 to MaxGeneration.
TRunTables ResultTables(const Ecoform::TEcoDocument &document, int generations)
{
    TRunTablesBuilder tables(false);
    tables.Add(document.GeneEng1(), generations, 1, "");
    return tables.Take({});
}

} // namespace Embedding
