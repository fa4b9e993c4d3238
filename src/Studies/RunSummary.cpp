// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunSummary.h"

namespace Studies {

// Gives the fixed names of sizes and run endings and counts how runs ended; both name arrays are
// indexed by enum value, so they must follow the enum's order.
std::string_view NeName(TNe ne)
{
    constexpr std::string_view names[] = {"NeI", "Net", "Nea"};
    return names[static_cast<int>(ne)];
}

std::string_view StatusName(TRunStatus status)
{
    constexpr std::string_view names[] = {"ok", "stopped", "failed", "refused"};
    return names[static_cast<int>(status)];
}

TReplicateCounts CountEnds(std::span<const TRunSummary> runs)
{
    TReplicateCounts counts;
    for (const TRunSummary &run : runs) {
        // Each comparison adds 1 or 0. Ok and refused runs count in neither.
        counts.stopped += run.status == TRunStatus::Stopped;
        counts.failed += run.status == TRunStatus::Failed;
    }
    return counts;
}

} // namespace Studies
