// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointReplicates.h"

#include <limits>
#include <vector>

#include "Replicates.h"
#include "StudyControl.h"

namespace Studies {

namespace {

constexpr double NA = std::numeric_limits<double>::quiet_NaN();

int Severity(TRunStatus status)
{
    switch (status) {
    case TRunStatus::Ok: return 0;
    case TRunStatus::Stopped: return 1;
    default: return 2;
    }
}

} // namespace

void CheckPointReplicates(int replicates)
{
    if (replicates < 1 || replicates > MaxReplicates)
        throw TStudyRefused("The number of replicates must be a whole number from 1 to " +
                            std::to_string(MaxReplicates));
}

TPointOutcome RunPoint(TPointRunner &runner, const TStudyForm &form, std::span<const TTypedValue> typed,
                       int replicates)
{
    TPointOutcome outcome;
    if (std::optional<std::string> refusal = runner.Prepare(form, typed)) {
        outcome.run = {TRunStatus::Refused, std::move(*refusal), 0, false, {NA, NA, NA}};
        outcome.census = NA;
        outcome.summaries.fill({NA, NA, NA, NA});
        return outcome;
    }
    outcome.census = runner.Census();
    GeneEng::TUniformRandom random; // the fixed start of a freshly started program
    outcome.run = runner.Run(random);
    // Without variation every press of Run computes the same run.
    if (replicates == 1 || !runner.Varied()) {
        for (TNe ne : AllNe) {
            const double value = At(outcome.run.ne, ne);
            outcome.summaries[static_cast<int>(ne)] = {value, value, value, value};
        }
        return outcome;
    }
    std::vector<TRunSummary> runs;
    runs.reserve(static_cast<std::size_t>(replicates));
    runs.push_back(outcome.run);
    for (int replicate = 2; replicate <= replicates; ++replicate) {
        runs.push_back(runner.Run(random));
        const TRunSummary &run = runs.back();
        if (Severity(run.status) > Severity(outcome.run.status)) {
            outcome.run.status = run.status;
            outcome.run.message = run.message;
        }
    }
    outcome.summaries = SummariseRuns(runs);
    return outcome;
}

} // namespace Studies
