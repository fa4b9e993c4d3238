// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

#include "PointRunner.h"
#include "RunSummary.h"
#include "Statistics.h"
#include "StudyForm.h"

namespace Studies {

// A point of a sweep, a side of a sensitivity or a number of groups: the
// base form with values typed into it, run as the R presses of Run in a
// freshly started program would run it, so that every point of a study
// meets the same random numbers.
struct TPointOutcome {
    // The first replicate's run, with the worst status of all and that
    // replicate's message; Refused with the form's message, nothing run.
    TRunSummary run;
    double census = 0; // s (n + m) as the transfer read the form; NaN when refused
    // Over the replicates that did not fail; NaN when refused.
    std::array<TSummaryStatistics, NeCount> summaries{};
};

TPointOutcome RunPoint(TPointRunner &runner, const TStudyForm &form, std::span<const TTypedValue> typed,
                       int replicates);

// Refuses a number of replicates a point study cannot run.
void CheckPointReplicates(int replicates);

} // namespace Studies
