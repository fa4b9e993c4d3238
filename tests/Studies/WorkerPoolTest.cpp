// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>
#include <barrier>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <vector>

#include <gtest/gtest.h>

#include "Studies/ProgressCount.h"
#include "Studies/WorkerPool.h"

namespace {

using Studies::TWorkerPool;

TEST(WorkerPool, DoesEveryIndexOnceAndTellsEachTaskItsWorker)
{
    for (unsigned threads : {1u, 4u}) {
        TWorkerPool pool(threads, {});
        ASSERT_EQ(pool.Workers(), threads);
        std::vector<std::atomic<int>> calls(3000);
        // A worker's own slot is touched by one task at a time.
        std::vector<std::atomic<int>> inSlot(threads);
        std::atomic<bool> shared{false};
        pool.ForEach(calls.size(), [&](std::size_t i, unsigned worker) {
            ASSERT_LT(worker, threads);
            if (++inSlot[worker] != 1)
                shared = true;
            ++calls[i];
            --inSlot[worker];
        });
        for (std::size_t i = 0; i < calls.size(); ++i)
            ASSERT_EQ(calls[i], 1) << i;
        EXPECT_FALSE(shared);
    }
}

TEST(ProgressCount, ReportsRisingCountsAFewHundredTimesAtMost)
{
    std::vector<std::pair<std::size_t, std::size_t>> reports;
    const Studies::TProgress callback = [&](std::size_t done, std::size_t total) { reports.emplace_back(done, total); };
    Studies::TProgressCount progress(callback, 5000);
    TWorkerPool pool(4, {});
    pool.ForEach(3000, [&](std::size_t, unsigned) { progress.Add(); });
    progress.Reach(2000); // less than done: no report
    progress.Reach(3500);
    pool.ForEach(1500, [&](std::size_t, unsigned) { progress.Add(); });
    ASSERT_FALSE(reports.empty());
    for (std::size_t r = 1; r < reports.size(); ++r)
        EXPECT_LT(reports[r - 1].first, reports[r].first);
    EXPECT_EQ(reports.back(), std::make_pair(std::size_t{5000}, std::size_t{5000}));
    EXPECT_LE(reports.size(), 1100u);
}

// A study calls ForEach for every round of replicates; threads started anew
// each time would keep the others waiting for the last to start.
TEST(WorkerPool, KeepsItsThreadsFromOneForEachToTheNext)
{
    static std::atomic<int> runs{0};
    const int run = ++runs;
    TWorkerPool pool(4, {});
    // Each index waits for the other three, so that every thread takes one.
    std::barrier all(4);
    std::atomic<int> threadsSeen{0};
    for (int forEach = 0; forEach < 3; ++forEach)
        pool.ForEach(4, [&](std::size_t, unsigned) {
            thread_local int seenIn = 0;
            if (seenIn != run) {
                seenIn = run;
                ++threadsSeen;
            }
            all.arrive_and_wait();
        });
    EXPECT_EQ(threadsSeen.load(), 4);
}

// Workers left out of a narrow job may look at it only after it ended and a
// wide one began in its place.
TEST(WorkerPool, NarrowAndWideJobsInTurnDoEachIndexOnce)
{
    TWorkerPool pool(8, {});
    for (int round = 0; round < 2000; ++round) {
        const std::size_t count = round % 2 == 0 ? 1 : 8;
        std::vector<std::atomic<int>> calls(count);
        pool.ForEach(count, [&](std::size_t i, unsigned) { ++calls[i]; });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(calls[i], 1) << "round " << round << ", index " << i;
    }
}

TEST(WorkerPool, ACancelStopsWithinAFewPoints)
{
    std::stop_source stop;
    TWorkerPool pool(3, stop.get_token());
    std::atomic<std::size_t> done{0};
    EXPECT_THROW(pool.ForEach(100000,
                              [&](std::size_t, unsigned) {
                                  if (++done == 10)
                                      stop.request_stop();
                              }),
                 Studies::TStudyCancelled);
    EXPECT_LT(done.load(), 10u + 3u);
    EXPECT_THROW(pool.ForEach(1, [](std::size_t, unsigned) {}), Studies::TStudyCancelled);
}

TEST(WorkerPool, ATaskErrorEndsTheRunAndComesBack)
{
    TWorkerPool pool(4, {});
    std::atomic<std::size_t> done{0};
    EXPECT_THROW(pool.ForEach(100000,
                              [&](std::size_t i, unsigned) {
                                  ++done;
                                  if (i == 50)
                                      throw std::runtime_error("no memory");
                              }),
                 std::runtime_error);
    EXPECT_LT(done.load(), 100000u);
}

} // namespace
