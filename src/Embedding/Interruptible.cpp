// SPDX-License-Identifier: GPL-3.0-or-later
#include "Interruptible.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace Embedding {

// The worker thread keeps what work throws in failure, then sets done under the mutex and
// notifies; the calling thread waits for done in steps of poll and asks interrupted between them.
// Reading failure without the lock relies on the join before it.
void RunInterruptible(const std::function<void(std::stop_token)> &work, const std::function<bool()> &interrupted,
                      std::chrono::milliseconds poll)
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::exception_ptr failure;
    std::jthread worker([&](std::stop_token stop) {
        try {
            work(stop);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        done = true;
        ended.notify_all();
    });
    const auto waitForEnd = [&] {
        std::unique_lock lock(mutex);
        ended.wait(lock, [&] { return done; });
    };
    try {
        std::unique_lock lock(mutex);
        while (!ended.wait_for(lock, poll, [&] { return done; })) {
            // The mutex is released while interrupted runs, so the worker can report its end
            // meanwhile.
            lock.unlock();
            if (!worker.get_stop_token().stop_requested() && interrupted && interrupted())
                worker.request_stop();
            lock.lock();
        }
    } catch (...) {
        worker.request_stop();
        waitForEnd();
        throw;
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Embedding
