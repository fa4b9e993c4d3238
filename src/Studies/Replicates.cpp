// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replicates.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "Ecoform/report/ResultsReport.h"
#include "MemoryLimits.h"
#include "PointRunner.h"
#include "ProgressCount.h"
#include "ReplicateValues.h"
#include "WorkerPool.h"

namespace Studies {

namespace {

using GeneEng::TUniformRandom;

// The per-generation values a study keeps at once: a quarter of the memory
// it may use, the rest being for the replicates' summaries, the runners and
// what the system needs. Where no limit is known, 160 MB, which holds 10^4
// replicates of 250 generations. Beyond this the replicates are run again
// for each further slice of generations (a block of them at least): the
// quantiles need every value of a cell, and a rerun from a known start gives
// the same values.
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

// How many values the statistics of one task gather at most (unless a
// single cell holds more), and of how many cells.
constexpr std::size_t GatheredValues = std::size_t{1} << 19;
constexpr std::size_t MostCellsPerTask = TReplicateValues::BlockGenerations * SeriesCount;
constexpr std::size_t TasksPerThread = 8;

// Speculative rounds start this many replicates per thread wide.
constexpr std::size_t FirstRoundPerThread = 4;
constexpr std::size_t WidestRoundPerThread = 256;

bool Reached(const TRunSummary &run, int t) { return run.status != TRunStatus::Failed && run.generations >= t; }

double ReadAsStudyValue(double stored, TSeries series)
{
    if (series == TSeries::Nea && Ecoform::IsInfiniteSize(stored))
        return std::numeric_limits<double>::infinity();
    return stored;
}

// One round of replicates first .. first + count - 1, each started where
// the one before ends if that one draws as planned; what they came to.
struct TRound {
    std::vector<TUniformRandom> starts, ends;
};

class TReplicatesStudy {
public:
    TReplicatesStudy(const TReplicatesSettings &settings, const TStudyControl &control)
        : m_settings(settings), m_memory(control.memory), m_pool(control.threads, control.stop),
          m_runners(m_pool.Workers()), m_progress(control.progress, static_cast<std::size_t>(settings.replicates))
    {
    }

    TReplicatesResult Run();

private:
    void RunOnce(TReplicatesResult &result);
    void RunFirstSlice(TReplicatesResult &result, TReplicateValues &values);
    void RunSlice(TReplicatesResult &result, TReplicateValues &values);
    void DescribeSlice(TReplicatesResult &result, const TReplicateValues &values);

    const TReplicatesSettings &m_settings;
    const std::size_t m_memory;
    TWorkerPool m_pool;
    std::vector<TPointRunner> m_runners; // one a worker
    TProgressCount m_progress;
    std::size_t m_count = 0;
    std::uint64_t m_planned = 0;
    // The start of each replicate, once later slices need it.
    std::vector<std::uint32_t> m_starts;
};

TReplicatesResult TReplicatesStudy::Run()
{
    if (m_settings.replicates < 1 || m_settings.replicates > MaxReplicates)
        throw TStudyRefused("The number of replicates must be a whole number from 1 to " +
                            std::to_string(MaxReplicates));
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
        const std::size_t bytesPerGeneration = m_count * TReplicateValues::Series * TReplicateValues::BytesPerValue;
        constexpr std::size_t block = TReplicateValues::BlockGenerations;
        const std::size_t fit = ValueBudget(m_memory) / bytesPerGeneration / block * block;
        const int perSlice = static_cast<int>(std::min(std::max(fit, block), static_cast<std::size_t>(last)));
        const int slices = (last + perSlice - 1) / perSlice;
        m_progress.SetTotal(m_count * static_cast<std::size_t>(slices));
        for (int first = 1; first <= last; first += perSlice) {
            TReplicateValues values(m_count, first, std::min(last, first + perSlice - 1));
            if (first == 1) {
                if (perSlice < last)
                    m_starts.resize(m_count);
                RunFirstSlice(result, values);
            } else {
                RunSlice(result, values);
            }
            DescribeSlice(result, values);
        }
    }
    result.summaries = SummariseRuns(result.replicates);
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
                const double value = ReadAsStudyValue(
                    runner.Data()[GeneEng::TGeneData::FIndex + series][t].toDouble(), static_cast<TSeries>(series));
                result.generations.push_back({t, static_cast<TSeries>(series), DescribeSame(value, m_count)});
            }
    m_progress.Reach(m_count);
}

// Replicate i starts where replicate i - 1 ended, which is known only once
// that one ran: a run stopped early, a failed one or a redrawn zero draws
// another number of values than planned. Each round therefore runs its
// replicates in parallel from the starts they would have if all before them
// drew as planned, then keeps them in order up to the first whose start
// proves wrong; the next round begins there, from the right start. Rounds
// widen while guesses hold and narrow when they fail.
void TReplicatesStudy::RunFirstSlice(TReplicatesResult &result, TReplicateValues &values)
{
    const std::size_t threads = m_pool.Workers();
    std::size_t width = FirstRoundPerThread * threads;
    std::size_t kept = 0;
    TUniformRandom known; // the fixed start of a freshly started program
    TRound round;
    while (kept < m_count) {
        const std::size_t count = std::min(width, m_count - kept);
        round.starts.assign(count, known);
        round.ends.resize(count);
        m_pool.ForEach(
            count,
            [&](std::size_t k, unsigned worker) {
                TPointRunner &runner = m_runners[worker];
                runner.Prepare(m_settings.form);
                TUniformRandom random = known;
                random.Skip(m_planned * k);
                round.starts[k] = random;
                TRunSummary run = runner.Run(random);
                round.ends[k] = random;
                values.Keep(kept + k, runner.Data(), run.status == TRunStatus::Failed ? 0 : run.generations);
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
    }
}

// A later slice of generations: every start is known now.
void TReplicatesStudy::RunSlice(TReplicatesResult &result, TReplicateValues &values)
{
    m_pool.ForEach(m_count, [&](std::size_t i, unsigned worker) {
        TPointRunner &runner = m_runners[worker];
        runner.Prepare(m_settings.form);
        TUniformRandom random(m_starts[i]);
        runner.Run(random);
        values.Keep(i, runner.Data(), Reached(result.replicates[i], 1) ? result.replicates[i].generations : 0);
        m_progress.Add();
    });
}

void TReplicatesStudy::DescribeSlice(TReplicatesResult &result, const TReplicateValues &values)
{
    const std::size_t before = result.generations.size();
    int reachedLast = 0;
    for (const TRunSummary &run : result.replicates)
        if (Reached(run, 1))
            reachedLast = std::max(reachedLast, run.generations);
    const int last = std::min(values.Last(), reachedLast);
    if (last < values.First())
        return;
    const auto cells = static_cast<std::size_t>(last - values.First() + 1) * SeriesCount;
    result.generations.resize(before + cells);
    // A task gathers a run of cells in one pass over the replicates: the
    // cells of neighbouring generations lie together, and the run is short
    // enough for its values to stay in memory close to the processor. It
    // divides a block's cells, so that the pass reads one block at a
    // steady stride.
    // Shorter runs, down to a generation's cells, where the tasks would be
    // too few to share evenly among the threads.
    const std::size_t fewestTasks = TasksPerThread * m_pool.Workers();
    std::size_t perTask = std::clamp<std::size_t>(GatheredValues / m_count, 1, MostCellsPerTask);
    while (MostCellsPerTask % perTask != 0
           || (perTask > static_cast<std::size_t>(SeriesCount) && (cells + perTask - 1) / perTask < fewestTasks))
        --perTask;
    m_pool.ForEach(
        (cells + perTask - 1) / perTask,
        [&](std::size_t task, unsigned) {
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
                gathered[c].resize(m_count);
            }
            std::size_t kept[MostCellsPerTask] = {};
            double *into[MostCellsPerTask];
            for (std::size_t c = 0; c < count; ++c)
                into[c] = gathered[c].data();
            const int lastOfTask = generationOf[count - 1];
            for (std::size_t i = 0; i < m_count; ++i) {
                const TRunSummary &run = result.replicates[i];
                const int reached = run.status == TRunStatus::Failed ? 0 : run.generations;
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
            for (std::size_t c = 0; c < count; ++c) {
                const auto [t, series] = cellAt(first + c);
                result.generations[before + first + c] = {t, series, Studies::Describe(gathered[c])};
            }
        });
}

} // namespace

TReplicatesResult RunReplicates(const TReplicatesSettings &settings, const TStudyControl &control)
{
    return TReplicatesStudy(settings, control).Run();
}

} // namespace Studies
