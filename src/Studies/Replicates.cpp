// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replicates.h"

#include <algorithm>
#include <functional>
#include <span>
#include <limits>
#include <string>
#include <vector>

#include "Ecoform/report/ResultsReport.h"
#include "GeneEng/GenerationLoop.h"
#include "MemoryLimits.h"
#include "PointRunner.h"
#include "ProgressCount.h"
#include "ReplicateValues.h"
#include "StreamedCell.h"
#include "WorkerPool.h"

namespace Studies {

namespace {

using GeneEng::TUniformRandom;

// The per-generation values a study keeps at once: a quarter of the memory
// it may use, the rest being for the replicates' summaries, the runners and
// what the system needs. Where no limit is known, 160 MB, which holds 10^4
// replicates of 250 generations.
std::size_t ValueBudget(std::size_t asked)
{
    if (asked == 0) {
        const std::optional<std::size_t> available = AvailableMemory();
        if (!available)
            return std::size_t{160} << 20;
        asked = *available;
    }
    return asked / 4;
}

// Beyond the budget, the replicates run twice, in blocks of at most this
// many: their values are counted in the first pass and the few the
// quantiles read are kept in the second. Wide enough for a block's values
// to sample every cell well, narrow enough to keep a million replicates
// within a few hundred megabytes.
constexpr std::size_t MostBlockReplicates = std::size_t{1} << 14;
// The first block, whose values bound each cell's buckets, is this wide at
// least, whatever the budget: a sample of a few values would leave buckets
// so wide that the second pass kept nearly every value.
constexpr std::size_t LeastSampleReplicates = 1024;

// How many values the statistics of one task gather at most (unless a
// single cell holds more), and of how many cells.
constexpr std::size_t GatheredValues = std::size_t{1} << 19;
constexpr std::size_t MostCellsPerTask = TReplicateValues::BlockGenerations * SeriesCount;
constexpr std::size_t TasksPerThread = 8;

// Speculative rounds start this many replicates per thread wide.
constexpr std::size_t FirstRoundPerThread = 4;
constexpr std::size_t WidestRoundPerThread = 256;

int ReachedGeneration(const TRunSummary &run) { return run.status == TRunStatus::Failed ? 0 : run.generations; }

double ReadAsStudyValue(double stored, TSeries series)
{
    if (series == TSeries::Nea && Ecoform::IsInfiniteSize(stored))
        return std::numeric_limits<double>::infinity();
    return stored;
}

// The effective sizes of the generation before their first are the
// engine's zeros, no values.
bool Described(TSeries series, int t) { return series < TSeries::NeI || t >= GeneEng::FirstSizeGeneration; }

TDistribution NotDefined(std::size_t reached)
{
    constexpr double NA = std::numeric_limits<double>::quiet_NaN();
    return {reached, NA, NA, NA, NA, NA, NA, NA, NA, NA};
}

// One round of replicates first .. first + count - 1, each started where
// the one before ends if that one draws as planned; what they came to.
struct TRound {
    std::vector<TUniformRandom> starts, ends;
};

// The replicates first .. first + count - 1, whose values a TReplicateValues
// holds from its replicate 0.
struct TBlock {
    std::size_t first = 0, count = 0;
};

// A cell's values over the replicates of a block that reached it, in
// replicate order.
using TVisitCell = std::function<void(std::size_t cell, std::span<const double> values)>;

class TReplicatesStudy {
public:
    TReplicatesStudy(const TReplicatesSettings &settings, const TStudyControl &control)
        : m_settings(settings), m_memory(control.memory), m_pool(control.threads, control.stop),
          m_runners(m_pool.Workers()), m_progress(control.progress, static_cast<std::size_t>(settings.replicates))
    {
        for (TPointRunner &runner : m_runners)
            runner.SetSummaryFrom(settings.summaryFrom);
    }

    TReplicatesResult Run();

private:
    void RunOnce(TReplicatesResult &result);
    void RunInMemory(TReplicatesResult &result, int last);
    void RunTwice(TReplicatesResult &result, int last, std::size_t blockReplicates);
    void RunFirstPass(TReplicatesResult &result, TReplicateValues &values, std::size_t blockReplicates,
                      const std::function<void(TBlock)> &blockDone);
    void RunAgain(const TReplicatesResult &result, TReplicateValues &values, TBlock block);
    void GatherCells(const TReplicatesResult &result, const TReplicateValues &values, TBlock block, int last,
                     const TVisitCell &visit);
    int LastReached(const TReplicatesResult &result) const;

    const TReplicatesSettings &m_settings;
    const std::size_t m_memory;
    TWorkerPool m_pool;
    std::vector<TPointRunner> m_runners; // one a worker
    TProgressCount m_progress;
    std::size_t m_count = 0;
    std::uint64_t m_planned = 0;
    // The start of each replicate, once a second pass needs it.
    std::vector<std::uint32_t> m_starts;
};

TReplicatesResult TReplicatesStudy::Run()
{
    if (m_settings.replicates < 1 || m_settings.replicates > MaxReplicates)
        throw TStudyRefused("The number of replicates must be a whole number from 1 to " +
                            std::to_string(MaxReplicates));
    CheckSummaryFrom(m_settings.summaryFrom);
    CheckTargets(m_settings.targets);
    m_count = static_cast<std::size_t>(m_settings.replicates);
    TPointRunner &runner = m_runners[0];
    if (const std::optional<std::string> refusal = runner.Prepare(m_settings.form))
        throw TStudyRefused(*refusal);

    TReplicatesResult result;
    result.settings = m_settings;
    result.varied = runner.Varied();
    result.census = runner.Census();
    m_planned = runner.PlannedDraws();
    result.replicates.resize(m_count);

    if (!result.varied) {
        RunOnce(result);
    } else {
        const int last = runner.LastGeneration();
        const std::size_t perReplicate = TReplicateValues::BytesPerReplicate(1, last);
        const std::size_t fit = ValueBudget(m_memory) / perReplicate;
        if (fit >= m_count)
            RunInMemory(result, last);
        else
            RunTwice(result, last, std::clamp<std::size_t>(fit, 1, MostBlockReplicates));
    }
    result.summaries = SummariseRuns(result.replicates);
    result.counts = CountEnds(result.replicates);
    result.shortfalls = Shortfalls(m_settings.targets, result.replicates);
    m_pool.ThrowIfStopped();
    return result;
}

// Without variation every press of Run computes the same run.
void TReplicatesStudy::RunOnce(TReplicatesResult &result)
{
    TPointRunner &runner = m_runners[0];
    TUniformRandom random;
    const TRunSummary run = runner.Run(random);
    std::fill(result.replicates.begin(), result.replicates.end(), run);
    if (run.status != TRunStatus::Failed)
        for (int t = 1; t <= run.generations; ++t)
            for (int series = 0; series < SeriesCount; ++series) {
                const auto kind = static_cast<TSeries>(series);
                const double value =
                    ReadAsStudyValue(runner.Data()[GeneEng::TGeneData::FIndex + series][t].toDouble(), kind);
                result.generations.push_back(
                    {t, kind, Described(kind, t) ? DescribeSame(value, m_count) : NotDefined(m_count)});
            }
    m_progress.Reach(m_count);
}

int TReplicatesStudy::LastReached(const TReplicatesResult &result) const
{
    int reached = 0;
    for (const TRunSummary &run : result.replicates)
        reached = std::max(reached, ReachedGeneration(run));
    return reached;
}

// Cell (t - 1) * SeriesCount + series, of `reached` values, described by `describe`.
template <typename Describe> TGenerationStatistics CellStatistics(std::size_t cell, std::size_t reached, Describe describe)
{
    const int t = static_cast<int>(cell / SeriesCount) + 1;
    const auto series = static_cast<TSeries>(cell % SeriesCount);
    return {t, series, Described(series, t) ? describe() : NotDefined(reached)};
}

// Every value of every replicate at once.
void TReplicatesStudy::RunInMemory(TReplicatesResult &result, int last)
{
    TReplicateValues values(m_count, 1, last);
    RunFirstPass(result, values, m_count, [](TBlock) {});
    const int reached = LastReached(result);
    result.generations.resize(static_cast<std::size_t>(reached) * SeriesCount);
    GatherCells(result, values, {0, m_count}, reached, [&](std::size_t cell, std::span<const double> gathered) {
        result.generations[cell] =
            CellStatistics(cell, gathered.size(), [gathered] { return Studies::Describe(gathered); });
    });
}

// The values of a block of replicates at a time, in two passes: the
// replicates run again from the starts the first pass found.
void TReplicatesStudy::RunTwice(TReplicatesResult &result, int last, std::size_t blockReplicates)
{
    m_progress.SetTotal(2 * m_count);
    m_starts.resize(m_count);
    TReplicateValues values(std::max(blockReplicates, std::min(LeastSampleReplicates, m_count)), 1, last);
    std::vector<TStreamedCell> cells(static_cast<std::size_t>(last) * SeriesCount);
    RunFirstPass(result, values, blockReplicates, [&](TBlock block) {
        GatherCells(result, values, block, last, [&](std::size_t cell, std::span<const double> gathered) {
            if (block.first == 0)
                cells[cell].SetBounds(gathered);
            cells[cell].Count(gathered);
        });
    });
    m_pool.ForEach(cells.size(), [&](std::size_t cell, unsigned) { cells[cell].EndCount(); });
    for (TBlock block{0, 0}; block.first < m_count; block.first += block.count) {
        block.count = std::min(values.Replicates(), m_count - block.first);
        RunAgain(result, values, block);
        GatherCells(result, values, block, last,
                    [&](std::size_t cell, std::span<const double> gathered) { cells[cell].Keep(gathered); });
    }
    const auto reachedCells = static_cast<std::size_t>(LastReached(result)) * SeriesCount;
    result.generations.resize(reachedCells);
    m_pool.ForEach(reachedCells, [&](std::size_t cell, unsigned) {
        result.generations[cell] = CellStatistics(cell, cells[cell].Reached(), [&] { return cells[cell].Describe(); });
    });
}

// Replicate i starts where replicate i - 1 ended, which is known only once
// that one ran: a run stopped early, a failed one or a redrawn zero draws
// another number of values than planned. Each round therefore runs its
// replicates in parallel from the starts they would have if all before them
// drew as planned, then keeps them in order up to the first whose start
// proves wrong; the next round begins there, from the right start. Rounds
// widen while guesses hold and narrow when they fail; they stay within a
// block, which is handed to `blockDone` once all its replicates are kept:
// the first as many as `values` holds, the others `blockReplicates` each.
void TReplicatesStudy::RunFirstPass(TReplicatesResult &result, TReplicateValues &values,
                                    std::size_t blockReplicates, const std::function<void(TBlock)> &blockDone)
{
    const std::size_t threads = m_pool.Workers();
    std::size_t width = FirstRoundPerThread * threads;
    std::size_t kept = 0;
    TBlock block{0, 0};
    TUniformRandom known; // the fixed start of a freshly started program
    TRound round;
    while (kept < m_count) {
        const std::size_t blockEnd =
            std::min(m_count, block.first + (block.first == 0 ? values.Replicates() : blockReplicates));
        const std::size_t count = std::min(width, blockEnd - kept);
        round.starts.assign(count, known);
        round.ends.resize(count);
        m_pool.ForEach(count, [&](std::size_t k, unsigned worker) {
            TPointRunner &runner = m_runners[worker];
            runner.Prepare(m_settings.form);
            TUniformRandom random = known;
            random.Skip(m_planned * k);
            round.starts[k] = random;
            TRunSummary run = runner.Run(random);
            round.ends[k] = random;
            values.Keep(kept + k - block.first, runner.Data(), ReachedGeneration(run));
            result.replicates[kept + k] = std::move(run);
        });
        std::size_t k = 0;
        for (; k < count && round.starts[k] == known; ++k) {
            if (!m_starts.empty())
                m_starts[kept + k] = known.State();
            known = round.ends[k];
        }
        kept += k;
        width = k == count ? std::min(width * 2, WidestRoundPerThread * threads) : std::max(threads, width / 2);
        m_progress.Reach(kept);
        if (kept == blockEnd) {
            block.count = blockEnd - block.first;
            blockDone(block);
            block.first = blockEnd;
        }
    }
}

// A block of the second pass: every start is known now.
void TReplicatesStudy::RunAgain(const TReplicatesResult &result, TReplicateValues &values, TBlock block)
{
    m_pool.ForEach(block.count, [&](std::size_t k, unsigned worker) {
        TPointRunner &runner = m_runners[worker];
        runner.Prepare(m_settings.form);
        TUniformRandom random(m_starts[block.first + k]);
        runner.Run(random);
        values.Keep(k, runner.Data(), ReachedGeneration(result.replicates[block.first + k]));
        m_progress.Add();
    });
}

// Calls visit once for every cell of generations 1 .. last, with
// the values of the block's replicates that reached it. The cells are
// shared out among the workers in runs of neighbouring ones, so that each
// worker writes only what belongs to its own cells.
void TReplicatesStudy::GatherCells(const TReplicatesResult &result, const TReplicateValues &values, TBlock block,
                                   int last, const TVisitCell &visit)
{
    const auto cells = static_cast<std::size_t>(last) * SeriesCount;
    // A task gathers a run of cells in one pass over the replicates: the
    // cells of neighbouring generations lie together, and the run is short
    // enough for its values to stay in memory close to the processor. It
    // divides a block's cells, so that the pass reads one block at a
    // steady stride.
    // Shorter runs, down to a generation's cells, where the tasks would be
    // too few to share evenly among the threads.
    const std::size_t fewestTasks = TasksPerThread * m_pool.Workers();
    std::size_t perTask = std::clamp<std::size_t>(GatheredValues / std::max<std::size_t>(block.count, 1), 1,
                                                  MostCellsPerTask);
    while (MostCellsPerTask % perTask != 0
           || (perTask > static_cast<std::size_t>(SeriesCount) && (cells + perTask - 1) / perTask < fewestTasks))
        --perTask;
    m_pool.ForEach((cells + perTask - 1) / perTask, [&](std::size_t task, unsigned) {
        thread_local std::vector<double> gathered[MostCellsPerTask];
        const std::size_t first = task * perTask;
        const std::size_t count = std::min(perTask, cells - first);
        const auto cellAt = [&](std::size_t cell) {
            return std::pair(values.First() + static_cast<int>(cell / SeriesCount),
                             static_cast<TSeries>(cell % SeriesCount));
        };
        int generationOf[MostCellsPerTask];
        std::size_t startOf[MostCellsPerTask];
        for (std::size_t c = 0; c < count; ++c) {
            const auto [t, series] = cellAt(first + c);
            generationOf[c] = t;
            startOf[c] = values.CellStart(t, static_cast<int>(series));
            gathered[c].resize(block.count);
        }
        std::size_t kept[MostCellsPerTask] = {};
        double *into[MostCellsPerTask];
        for (std::size_t c = 0; c < count; ++c)
            into[c] = gathered[c].data();
        const int lastOfTask = generationOf[count - 1];
        for (std::size_t i = 0; i < block.count; ++i) {
            const int reached = ReachedGeneration(result.replicates[block.first + i]);
            if (reached >= lastOfTask) {
                // The common case: the replicate reached every cell.
                for (std::size_t c = 0; c < count; ++c)
                    into[c][kept[c]++] = values.At(startOf[c], i);
                continue;
            }
            for (std::size_t c = 0; c < count; ++c)
                if (generationOf[c] <= reached)
                    into[c][kept[c]++] = values.At(startOf[c], i);
        }
        for (std::size_t c = 0; c < count; ++c)
            gathered[c].resize(kept[c]);
        // Only Nea holds the infinite marker.
        for (std::size_t c = 0; c < count; ++c)
            if (cellAt(first + c).second == TSeries::Nea)
                for (double &value : gathered[c])
                    value = ReadAsStudyValue(value, TSeries::Nea);
        for (std::size_t c = 0; c < count; ++c)
            visit(first + c, gathered[c]);
    });
}

} // namespace

TReplicatesResult RunReplicates(const TReplicatesSettings &settings, const TStudyControl &control)
{
    return TReplicatesStudy(settings, control).Run();
}

} // namespace Studies
