// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

#include "StudyControl.h"

namespace Studies {

// A study's points done, told to its progress callback with `done` rising,
// about a thousand times at most whatever the total. Safe to use from
// every worker at once.
class TProgressCount {
public:
    TProgressCount(const TProgress &callback, std::size_t total);

    void SetTotal(std::size_t total);

    // `count` more points are done.
    void Add(std::size_t count = 1);
    // `done` points at least are done.
    void Reach(std::size_t done);

private:
    void Report(std::size_t done);

    const TProgress &m_callback;
    std::size_t m_total;
    std::size_t m_step;
    std::atomic<std::size_t> m_done{0};
    std::mutex m_reportMutex;
    std::size_t m_reported = 0;
};

} // namespace Studies
