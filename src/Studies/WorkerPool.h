// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "PointRunner.h"
#include "StudyControl.h"

namespace Studies {

// The worker threads of one study. Each thread works with a point runner of
// its own; both are kept from one ForEach to the next, as a study calls it
// for every round of replicates and batch of points, and starting threads
// anew each time would leave the others waiting for the last to start.
// Which thread computes what changes no figure: every task writes only its
// own index's results.
class TWorkerPool {
public:
    // progressTotal: the total the progress callback reports against.
    TWorkerPool(const TStudyControl &control, std::size_t progressTotal);
    TWorkerPool(const TWorkerPool &) = delete;
    TWorkerPool &operator=(const TWorkerPool &) = delete;
    ~TWorkerPool();

    unsigned Threads() const { return m_threads; }

    // The runner of worker 0, for work before or between ForEach calls.
    TPointRunner &FirstRunner() { return Runner(0); }

    using TTask = std::function<void(std::size_t index, TPointRunner &runner)>;

    // Calls task once for every index in [0, count), spread over the
    // threads, and returns when all are done. With progressFrom, every index
    // done counts as one point of progress after that many. Throws TStudyCancelled when a
    // stop was requested; rethrows the first exception a task threw, after
    // the other threads stopped taking indices. Called by the study's own
    // thread, never from within a task: the threads serve one job at a time.
    void ForEach(std::size_t count, const TTask &task, std::optional<std::size_t> progressFrom = 0);

    // Reports `done` points of the total, unless as many were reported.
    void ReportProgress(std::size_t done);
    void SetProgressTotal(std::size_t total) { m_progressTotal = total; }

    // Throws TStudyCancelled once a stop was requested.
    void ThrowIfStopped() const;

private:
    struct TJob;

    TPointRunner &Runner(unsigned worker);
    void StartWorkers(unsigned count);
    void Serve(unsigned worker, std::uint64_t seen);
    void Work(unsigned worker, TJob &job);

    const TStudyControl &m_control;
    std::size_t m_progressTotal;
    unsigned m_threads;
    std::vector<std::unique_ptr<TPointRunner>> m_runners;
    std::mutex m_progressMutex;
    std::size_t m_reported = 0;

    // The job of the ForEach under way, handed to the worker threads.
    std::mutex m_jobMutex;
    std::condition_variable m_jobPosted, m_jobDone;
    TJob *m_job = nullptr;
    std::uint64_t m_jobNumber = 0;
    unsigned m_busy = 0; // workers still on the job
    bool m_closing = false;
    // Last, so that they end before anything they use.
    std::vector<std::jthread> m_workers; // workers 1, 2, ...; the calling thread is worker 0
};

} // namespace Studies
