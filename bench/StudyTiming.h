// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>

#include "Studies/StudyControl.h"

namespace Studies {

// The fastest of a few tries, in seconds: the least disturbed by the rest of
// the machine.
template <typename Work>
double SecondsOf(Work work, int tries = 3)
{
    double best = 1e300;
    for (int i = 0; i < tries; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

inline TStudyControl OnThreads(unsigned threads) { return {threads, {}, {}}; }

} // namespace Studies
