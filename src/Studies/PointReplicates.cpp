// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointReplicates.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Replicates.h"
#include "StudyControl.h"

namespace Studies {

namespace {

using GeneEng::TUniformRandom;

constexpr double NA = std::numeric_limits<double>::quiet_NaN();

// Runs held at once: points are taken in batches of about this many runs.
constexpr std::size_t RunsPerBatch = std::size_t{1} << 16;
constexpr std::size_t ProgressBatches = 32;

int Severity(TRunStatus status)
{
    switch (status) {
    case TRunStatus::Ok: return 0;
    case TRunStatus::Stopped: return 1;
    default: return 2;
    }
}

TPointOutcome Refused(std::string message)
{
    TPointOutcome outcome;
    outcome.run = {TRunStatus::Refused, std::move(message), 0, false, {NA, NA, NA}};
    outcome.census = NA;
    outcome.summaries.fill({NA, NA, NA, NA});
    return outcome;
}

// One press of Run: where it started and where the next one starts.
struct TPress {
    TRunSummary run;
    TUniformRandom start, end;
};

struct TPoint {
    std::optional<std::string> refusal;
    double census = 0;
    bool varied = false;
};

// The points of one batch, each with its presses side by side.
class TBatch {
public:
    TBatch(TPointWorkers &workers, std::size_t first, std::size_t count, std::size_t replicates,
           const TPreparePoint &prepare)
        : m_workers(workers), m_first(first), m_replicates(replicates), m_prepare(prepare), m_points(count),
          m_presses(count * replicates)
    {
    }

    void Run()
    {
        m_workers.pool.ForEach(m_presses.size(), [this](std::size_t i, unsigned worker) {
            Guess(i, m_workers.runners[worker]);
            // With one press a point, each press done is a point of progress.
            if (m_replicates == 1)
                m_workers.progress.Add();
        });
        std::vector<std::size_t> broken;
        for (std::size_t point = 0; point < m_points.size(); ++point)
            if (!m_points[point].refusal && m_points[point].varied && !Chained(point))
                broken.push_back(point);
        m_workers.pool.ForEach(broken.size(),
                               [&](std::size_t k, unsigned worker) { RunInARow(broken[k], m_workers.runners[worker]); });
    }

    TPointOutcome Outcome(std::size_t point) const
    {
        const TPoint &p = m_points[point];
        if (p.refusal)
            return Refused(*p.refusal);
        TPointOutcome outcome;
        outcome.census = p.census;
        const auto presses = std::span(m_presses).subspan(point * m_replicates, m_replicates);
        outcome.run = presses[0].run;
        if (!p.varied || m_replicates == 1) {
            // Without variation every press of Run computes the same run.
            for (TNe ne : AllNe) {
                const double value = At(outcome.run.ne, ne);
                outcome.summaries[static_cast<int>(ne)] = {value, value, value, value};
            }
            outcome.replicates = {outcome.run.ne};
            const TReplicateCounts one = CountEnds(std::span(&outcome.run, 1));
            outcome.counts = {one.stopped * m_replicates, one.failed * m_replicates};
            return outcome;
        }
        std::vector<TRunSummary> runs;
        runs.reserve(m_replicates);
        outcome.replicates.reserve(m_replicates);
        std::size_t worst = 0;
        for (std::size_t replicate = 0; replicate < presses.size(); ++replicate) {
            const TPress &press = presses[replicate];
            runs.push_back(press.run);
            outcome.replicates.push_back(press.run.ne);
            if (Severity(press.run.status) > Severity(presses[worst].run.status))
                worst = replicate;
        }
        outcome.run.status = presses[worst].run.status;
        outcome.run.message = presses[worst].run.message.empty()
                                  ? std::string()
                                  : "replicate " + std::to_string(worst + 1) + ": " + presses[worst].run.message;
        outcome.summaries = SummariseRuns(runs);
        outcome.counts = CountEnds(runs);
        return outcome;
    }

private:
    // Press j of a point, started where the presses before it end when each
    // draws as planned; Chained finds out whether they did.
    void Guess(std::size_t i, TPointRunner &runner)
    {
        const std::size_t point = i / m_replicates;
        const std::size_t replicate = i % m_replicates;
        const std::optional<std::string> refusal = m_prepare(m_first + point, runner);
        // Each press reads the point from its own runner; the first one
        // alone writes it down.
        if (replicate == 0)
            m_points[point] = {refusal, refusal ? NA : runner.Census(), !refusal && runner.Varied()};
        if (refusal || (replicate > 0 && !runner.Varied()))
            return;
        TUniformRandom random;
        random.Skip(runner.PlannedDraws() * replicate);
        Press(m_presses[i], random, runner);
    }

    static void Press(TPress &press, TUniformRandom &random, TPointRunner &runner)
    {
        press.start = random;
        press.run = runner.Run(random);
        press.end = random;
    }

    bool Chained(std::size_t point) const
    {
        for (std::size_t j = 1; j < m_replicates; ++j)
            if (m_presses[point * m_replicates + j].start != m_presses[point * m_replicates + j - 1].end)
                return false;
        return true;
    }

    // A press that drew another number of values than planned (an early
    // stop, a failure, a redrawn zero) moves every later start: those
    // presses run again, one after another.
    void RunInARow(std::size_t point, TPointRunner &runner)
    {
        m_prepare(m_first + point, runner);
        TPress *presses = &m_presses[point * m_replicates];
        std::size_t j = 1;
        while (presses[j].start == presses[j - 1].end)
            ++j;
        TUniformRandom random = presses[j - 1].end;
        for (; j < m_replicates; ++j)
            Press(presses[j], random, runner);
    }

    TPointWorkers &m_workers;
    std::size_t m_first;
    std::size_t m_replicates;
    const TPreparePoint &m_prepare;
    std::vector<TPoint> m_points;
    std::vector<TPress> m_presses;
};

} // namespace

void CheckPointReplicates(int replicates)
{
    if (replicates < 1 || replicates > MaxReplicates)
        throw TStudyRefused("The number of replicates must be a whole number from 1 to " +
                            std::to_string(MaxReplicates));
}

void RunPoints(TPointWorkers &workers, std::size_t count, int replicates, const TPreparePoint &prepare,
               const TKeepPoint &keep, std::size_t progressFrom, const TBatchHooks &hooks)
{
    const auto perPoint = static_cast<std::size_t>(replicates);
    // Progress is told batch by batch: a few dozen batches at least, each
    // wide enough to keep every thread busy.
    const std::size_t widest = std::max<std::size_t>(1, RunsPerBatch / perPoint);
    const std::size_t batchPoints =
        std::min(widest, std::max<std::size_t>((count + ProgressBatches - 1) / ProgressBatches, 4 * workers.pool.Workers()));
    for (std::size_t first = 0; first < count; first += batchPoints) {
        const std::size_t points = std::min(batchPoints, count - first);
        workers.progress.Reach(progressFrom + first);
        TBatch batch(workers, first, points, perPoint, prepare);
        batch.Run();
        if (hooks.begin)
            hooks.begin(first, points);
        workers.pool.ForEach(points, [&](std::size_t point, unsigned) { keep(first + point, batch.Outcome(point)); });
        if (hooks.end)
            hooks.end(first, points);
        workers.progress.Reach(progressFrom + first + points);
    }
}

} // namespace Studies
