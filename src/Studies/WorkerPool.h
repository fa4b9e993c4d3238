// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "PointRunner.h"
#include "StudyControl.h"

namespace Studies {

// The worker threads of one study. Each thread works with a point runner of
// its own, kept from one ForEach to the next. Which thread computes what
// changes no figure: every task writes only its own index's results.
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
    // the other threads stopped taking indices.
    void ForEach(std::size_t count, const TTask &task, std::optional<std::size_t> progressFrom = 0);

    // Reports `done` points of the total, unless as many were reported.
    void ReportProgress(std::size_t done);
    void SetProgressTotal(std::size_t total) { m_progressTotal = total; }

    // Throws TStudyCancelled once a stop was requested.
    void ThrowIfStopped() const;

private:
    TPointRunner &Runner(unsigned worker);

    const TStudyControl &m_control;
    std::size_t m_progressTotal;
    unsigned m_threads;
    std::vector<std::unique_ptr<TPointRunner>> m_runners;
    std::mutex m_progressMutex;
    std::size_t m_reported = 0;
};

} // namespace Studies
