// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressCount.h"

#include <algorithm>

namespace Studies {

namespace {

// Gathers counts of finished points from several threads and passes on a thinned, rising series of
// them: Add and Reach advance one atomic count, and Report, under its mutex, drops a count that
// arrives after a larger one.
constexpr std::size_t ProgressSteps = 1000;

std::size_t StepOf(std::size_t total) { return std::max<std::size_t>(1, total / ProgressSteps); }

} // namespace

TProgressCount::TProgressCount(const TProgress &callback, std::size_t total)
    : m_callback(callback), m_total(total), m_step(StepOf(total))
{
}

void TProgressCount::SetTotal(std::size_t total)
{
    // Add reads both fields without a lock, so set the total before workers start adding.
    m_total = total;
    m_step = StepOf(total);
}

void TProgressCount::Add(std::size_t count)
{
    const std::size_t done = m_done.fetch_add(count, std::memory_order_relaxed) + count;
    // Reports when a step boundary is crossed: with total 5000 the step is 5, so going from 4 to 7
    // reports and from 5 to 7 does not.
    if (done / m_step != (done - count) / m_step || done == m_total)
        Report(done);
}

void TProgressCount::Reach(std::size_t done)
{
    std::size_t was = m_done.load(std::memory_order_relaxed);
    while (was < done && !m_done.compare_exchange_weak(was, done, std::memory_order_relaxed)) {
    }
    Report(done);
}

void TProgressCount::Report(std::size_t done)
{
    if (!m_callback)
        return;
    const std::lock_guard lock(m_reportMutex);
    if (done <= m_reported)
        return;
    m_reported = done;
    m_callback(done, m_total);
}

} // namespace Studies
