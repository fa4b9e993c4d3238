// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace Studies {

namespace {

// A worker takes this many indices at a time when there are many, so that
// cheap points do not queue on the shared counter; it still looks at the
// stop token before each one. With fewer than this many chunks a thread
// (a round of replicates), it takes one at a time, so that no thread waits
// at the end for another's chunk.
constexpr std::size_t LargestChunk = 16;
constexpr std::size_t ChunksPerThread = 256;

// The callback is called at most about this many times per ForEach.
constexpr std::size_t ProgressSteps = 1000;

unsigned ThreadsFor(unsigned asked)
{
    if (asked != 0)
        return asked;
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

TWorkerPool::TWorkerPool(const TStudyControl &control, std::size_t progressTotal)
    : m_control(control), m_progressTotal(progressTotal), m_threads(ThreadsFor(control.threads))
{
    m_runners.resize(m_threads);
}

TWorkerPool::~TWorkerPool() = default;

TPointRunner &TWorkerPool::Runner(unsigned worker)
{
    if (!m_runners[worker])
        m_runners[worker] = std::make_unique<TPointRunner>();
    return *m_runners[worker];
}

void TWorkerPool::ThrowIfStopped() const
{
    if (m_control.stop.stop_requested())
        throw TStudyCancelled();
}

void TWorkerPool::ReportProgress(std::size_t done)
{
    if (!m_control.progress)
        return;
    const std::lock_guard lock(m_progressMutex);
    if (done <= m_reported)
        return;
    m_reported = done;
    m_control.progress(done, m_progressTotal);
}

void TWorkerPool::ForEach(std::size_t count, const TTask &task, std::optional<std::size_t> progressFrom)
{
    ThrowIfStopped();
    if (count == 0)
        return;
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(m_threads, count));
    const std::size_t chunk = std::clamp<std::size_t>(count / (std::size_t{threads} * ChunksPerThread), 1, LargestChunk);
    const std::size_t progressStep = std::max<std::size_t>(1, m_progressTotal / ProgressSteps);

    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;
    std::mutex errorMutex;

    const auto work = [&](unsigned worker) {
        try {
            TPointRunner &runner = Runner(worker);
            for (;;) {
                const std::size_t begin = next.fetch_add(chunk, std::memory_order_relaxed);
                if (begin >= count)
                    return;
                const std::size_t end = std::min(count, begin + chunk);
                for (std::size_t index = begin; index < end; ++index) {
                    if (m_control.stop.stop_requested() || failed.load(std::memory_order_relaxed))
                        return;
                    task(index, runner);
                }
                // Counted once a chunk, so that cheap points do not all
                // meet on one counter.
                const std::size_t chunkDone = end - begin;
                const std::size_t done = finished.fetch_add(chunkDone, std::memory_order_relaxed) + chunkDone;
                if (progressFrom && (done / progressStep != (done - chunkDone) / progressStep || done == count))
                    ReportProgress(*progressFrom + done);
            }
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            if (!firstError)
                firstError = std::current_exception();
            failed = true;
        }
    };

    {
        // The workers watch the study's own stop token; a jthread's stop on
        // leaving this block must not drop the indices still in hand.
        std::vector<std::jthread> workers;
        workers.reserve(threads - 1);
        for (unsigned worker = 1; worker < threads; ++worker)
            workers.emplace_back(work, worker);
        // The calling thread is worker 0, so that one thread costs no thread.
        work(0);
    }
    if (firstError)
        std::rethrow_exception(firstError);
    ThrowIfStopped();
}

} // namespace Studies
