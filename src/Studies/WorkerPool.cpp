// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>

#include "StudyControl.h"

namespace Studies {

namespace {

// A worker takes a run of neighbouring indices at a time: cheap points do
// not queue on the shared counter, and the replicates of a run write their
// values into the same pages, which a thread that did not first touch them
// writes at several times the cost. The run is a small share of what is
// left, so that it shrinks to one index towards the end and no thread waits
// there for another's run; the worker still looks at the stop token before
// each index.
constexpr std::size_t LargestChunk = 16;
constexpr std::size_t ChunksPerThreadLeft = 8;

std::size_t ChunkOf(std::size_t left, unsigned threads)
{
    return std::clamp<std::size_t>(left / (std::size_t{threads} * ChunksPerThreadLeft), 1, LargestChunk);
}

unsigned ThreadsFor(unsigned asked)
{
    if (asked != 0)
        return asked;
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

TWorkerPool::TWorkerPool(unsigned workers, std::stop_token stop)
    : m_stop(std::move(stop)), m_workerCount(ThreadsFor(workers))
{
}

TWorkerPool::~TWorkerPool()
{
    {
        const std::lock_guard lock(m_jobMutex);
        m_closing = true;
    }
    m_jobPosted.notify_all();
}

void TWorkerPool::ThrowIfStopped() const
{
    if (m_stop.stop_requested())
        throw TStudyCancelled();
}

struct TWorkerPool::TJob {
    std::size_t count;
    const TTask &task;
    unsigned threads; // workers 0 .. threads - 1 take part
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex{};
    std::exception_ptr firstError{};
};

// Threads are started as a ForEach first needs them: a study on one thread
// starts none.
void TWorkerPool::StartThreads(unsigned count)
{
    const std::lock_guard lock(m_jobMutex);
    while (m_threads.size() < count)
        m_threads.emplace_back([this, worker = static_cast<unsigned>(m_threads.size() + 1), seen = m_jobNumber] {
            Serve(worker, seen);
        });
}

// A worker thread's life: each job posted after `seen`, until the pool closes.
void TWorkerPool::Serve(unsigned worker, std::uint64_t seen)
{
    for (;;) {
        TJob *job = nullptr;
        {
            std::unique_lock lock(m_jobMutex);
            m_jobPosted.wait(lock, [&] { return m_closing || m_jobNumber != seen; });
            if (m_closing)
                return;
            seen = m_jobNumber;
            // Decided while the job cannot end: one it takes no part in may
            // be over, and another begun in its place, as soon as it lets go.
            if (!m_job || worker >= m_job->threads)
                continue;
            job = m_job;
        }
        Work(worker, *job);
        const std::lock_guard lock(m_jobMutex);
        if (--m_busy == 0)
            m_jobDone.notify_one();
    }
}

void TWorkerPool::Work(unsigned worker, TJob &job)
{
    try {
        for (;;) {
            std::size_t begin = job.next.load(std::memory_order_relaxed);
            std::size_t end = 0;
            do {
                if (begin >= job.count)
                    return;
                end = begin + ChunkOf(job.count - begin, job.threads);
            } while (!job.next.compare_exchange_weak(begin, end, std::memory_order_relaxed));
            for (std::size_t index = begin; index < end; ++index) {
                if (m_stop.stop_requested() || job.failed.load(std::memory_order_relaxed))
                    return;
                job.task(index, worker);
            }
        }
    } catch (...) {
        const std::lock_guard lock(job.errorMutex);
        if (!job.firstError)
            job.firstError = std::current_exception();
        job.failed = true;
    }
}

void TWorkerPool::ForEach(std::size_t count, const TTask &task)
{
    ThrowIfStopped();
    if (count == 0)
        return;
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(m_workerCount, count));
    TJob job{count, task, threads};
    StartThreads(threads - 1);
    {
        const std::lock_guard lock(m_jobMutex);
        m_job = &job;
        ++m_jobNumber;
        m_busy = threads - 1;
    }
    m_jobPosted.notify_all();
    // The calling thread is worker 0, so that one thread costs no thread.
    Work(0, job);
    {
        std::unique_lock lock(m_jobMutex);
        m_jobDone.wait(lock, [&] { return m_busy == 0; });
        m_job = nullptr;
    }
    if (job.firstError)
        std::rethrow_exception(job.firstError);
    ThrowIfStopped();
}

} // namespace Studies
