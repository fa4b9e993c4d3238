// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PointRunner.h"
#include "ProgressCount.h"
#include "RunSummary.h"
#include "Statistics.h"
#include "StudyControl.h"
#include "WorkerPool.h"

namespace Studies {

// A point of a sweep, a side of a sensitivity or a number of groups: the
// base form with values typed into it, run as the R presses of Run in a
// freshly started program would run it, so that every point of a study
// meets the same random numbers.
struct TPointOutcome {
    // The first replicate's run, with the worst status of all and the
    // message of the first replicate that ended so, which it names
    // ("replicate 7: ..."); Refused with the form's message, nothing run.
    TRunSummary run;
    TReplicateCounts counts; // none when refused
    double census = 0; // s (n + m) as the transfer read the form; NaN when refused
    // Over the replicates that did not fail; NaN when refused.
    std::array<TSummaryStatistics, NeCount> summaries{};
    // Each replicate's summary, NaN where it failed; one for all where the
    // replicates are all the same run. Empty when refused.
    std::vector<TNeValues> replicates;
};

// What the studies of points share: the pool, a runner for each of its
// workers, and the progress against the study's total.
struct TPointWorkers {
    TPointWorkers(const TStudyControl &control, std::size_t progressTotal, int summaryFrom = ReportSummaryFrom)
        : pool(control.threads, control.stop), runners(pool.Workers()), progress(control.progress, progressTotal)
    {
        for (TPointRunner &runner : runners)
            runner.SetSummaryFrom(summaryFrom);
    }

    TWorkerPool pool;
    std::vector<TPointRunner> runners; // one a worker
    TProgressCount progress;
};

// Puts point `point` into a runner: TPointRunner::Prepare's answer.
using TPreparePoint = std::function<std::optional<std::string>(std::size_t point, TPointRunner &runner)>;
// Takes the outcome of a point; called once for each, from the worker
// threads, so that it may only touch what belongs to that point.
using TKeepPoint = std::function<void(std::size_t point, TPointOutcome &&outcome)>;

// Told on the calling thread of each batch of points [first, first + count),
// which are taken in order: `begin` before any of them is kept, `end` once
// all are, so that a caller need hold no more than one batch.
struct TBatchHooks {
    std::function<void(std::size_t first, std::size_t count)> begin;
    std::function<void(std::size_t first, std::size_t count)> end;
};

// Runs points 0 .. count - 1 with `replicates` presses of Run each on the
// workers, replicates of one point side by side; each point done
// counts as one point of progress after progressFrom.
void RunPoints(TPointWorkers &workers, std::size_t count, int replicates, const TPreparePoint &prepare,
               const TKeepPoint &keep, std::size_t progressFrom = 0, const TBatchHooks &hooks = {});

// Refuses a number of replicates a point study cannot run.
void CheckPointReplicates(int replicates);

} // namespace Studies
