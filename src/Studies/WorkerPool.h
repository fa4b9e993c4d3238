// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace Studies {

// The worker threads of one study, kept from one ForEach to the next: a
// study calls it for every round of replicates and batch of points, and
// starting threads anew each time would leave the others waiting for the
// last to start. The pool knows nothing of the work; what a worker needs of
// its own (a runner, a buffer) the caller keeps, indexed by the worker.
class TWorkerPool {
public:
    // workers: 0 for one per core. A stop request through `stop` ends the
    // ForEach under way and every later one with TStudyCancelled.
    TWorkerPool(unsigned workers, std::stop_token stop);
    TWorkerPool(const TWorkerPool &) = delete;
    TWorkerPool &operator=(const TWorkerPool &) = delete;
    ~TWorkerPool();

    unsigned Workers() const { return m_workerCount; }

    // worker: below Workers(); no two calls at once have the same one.
    using TTask = std::function<void(std::size_t index, unsigned worker)>;

    // Calls task once for every index in [0, count), spread over the
    // workers, and returns when all are done. Throws TStudyCancelled when a
    // stop was requested; rethrows the first exception a task threw, after
    // the other workers stopped taking indices. Called by the study's own
    // thread, never from within a task: the threads serve one job at a time.
    void ForEach(std::size_t count, const TTask &task);

    // Throws TStudyCancelled once a stop was requested.
    void ThrowIfStopped() const;

private:
    struct TJob;

    void StartThreads(unsigned count);
    void Serve(unsigned worker, std::uint64_t seen);
    void Work(unsigned worker, TJob &job);

    const std::stop_token m_stop;
    const unsigned m_workerCount;

    // The job of the ForEach under way, handed to the worker threads.
    std::mutex m_jobMutex;
    std::condition_variable m_jobPosted, m_jobDone;
    TJob *m_job = nullptr;
    std::uint64_t m_jobNumber = 0;
    unsigned m_busy = 0; // workers still on the job
    bool m_closing = false;
    // Last, so that they end before anything they use.
    std::vector<std::jthread> m_threads; // workers 1, 2, ...; the calling thread is worker 0
};

} // namespace Studies
