// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "Embedding/Interruptible.h"

namespace {

using namespace std::chrono_literals;

// Work that only a stop request ends.
void UntilStopped(std::stop_token stop)
{
    while (!stop.stop_requested())
        std::this_thread::sleep_for(1ms);
    throw std::runtime_error("stopped");
}

TEST(Interruptible, AnInterruptStopsTheWorkAndItsErrorComesBack)
{
    int asked = 0;
    // The third answer, after about 15 ms, is true and requests the stop. UntilStopped then
    // throws, and the caller receives that error.
    EXPECT_THROW(Embedding::RunInterruptible(UntilStopped, [&] { return ++asked == 3; }, 5ms), std::runtime_error);
    EXPECT_EQ(asked, 3); // not asked again once the stop was requested
}

TEST(Interruptible, WorkThatEndsOnItsOwnIsNotStopped)
{
    // Starts as true, so the check also fails if the work never ran.
    bool stopped = true;
    // The empty question leaves nothing that could request a stop.
    Embedding::RunInterruptible([&](std::stop_token stop) { stopped = stop.stop_requested(); }, {});
    EXPECT_FALSE(stopped);
}

TEST(Interruptible, AFailingQuestionStopsTheWorkBeforeItComesBack)
{
    std::atomic<bool> ended = false;
    EXPECT_THROW(Embedding::RunInterruptible(
                     [&](std::stop_token stop) {
                         while (!stop.stop_requested())
                             std::this_thread::sleep_for(1ms);
                         ended = true;
                     },
                     []() -> bool { throw std::logic_error("interpreter"); }, 5ms),
                 std::logic_error);
    // The work refers to locals of this test, so it must have ended before the exception leaves
    // RunInterruptible.
    EXPECT_TRUE(ended);
}

} // namespace
