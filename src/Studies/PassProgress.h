// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace Studies {

// Where a study stands, counted as the person asked for it. A replicates
// study that keeps every generation's values within its memory budget runs
// its replicates again for each further slice of generations, and reports
// the runs of every pass against the runs of them all: here those are the
// runs of the pass it is in, and which pass of how many.
struct TPassProgress {
    std::size_t done = 0;
    std::size_t total = 0;
    std::size_t pass = 1;
    std::size_t passes = 1;
};

// `perPass`: the replicates asked for, or 0 for a study that runs once.
TPassProgress PassProgress(std::size_t done, std::size_t total, std::size_t perPass);

} // namespace Studies
