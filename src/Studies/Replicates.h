// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "DecisionStatistics.h"
#include "LateSummary.h"
#include "RunSummary.h"
#include "Statistics.h"
#include "StudyControl.h"
#include "StudyForm.h"

namespace Studies {

constexpr int MaxReplicates = 1000000;

struct TReplicatesSettings {
    TStudyForm form;
    int replicates = 1000; // 1 .. MaxReplicates
    int summaryFrom = ReportSummaryFrom;
    std::vector<double> targets{}; // the sizes whose shortfall is reported
};

// The per-generation series a replicates study describes, in the report's order.
enum class TSeries { F, Theta, Alpha, Fis, Fit, Fst, NeI, Net, Nea };
constexpr int SeriesCount = 9;
std::string_view SeriesName(TSeries series); // "F", "Theta", ... "Nea"

// One series at one generation over the replicates that reached it; the
// stored values read as doubles, an infinite Nea (the engine's 1e30) as +Inf.
struct TGenerationStatistics {
    int t = 0;
    TSeries series = TSeries::F;
    TDistribution values;
};

struct TReplicatesResult {
    TReplicatesSettings settings;
    // Stochastic variation is on; without it every replicate is the same run.
    bool varied = false;
    // s (n + m), the census number of adults of generation 0, from the form's
    // values as the transfer reads them.
    double census = 0;
    // t = 1 .. the last generation any replicate reached; series in order within t.
    std::vector<TGenerationStatistics> generations;
    // Replicate i (1-based) at [i - 1]: exactly the i-th press of Run in a
    // freshly started program on this form.
    std::vector<TRunSummary> replicates;
    // Over the replicates that did not fail, indexed by TNe.
    std::array<TSummaryStatistics, NeCount> summaries{};
    // How many replicates stopped early and failed; none when read from a
    // file that did not keep them.
    std::optional<TReplicateCounts> counts;
    // The shares of those replicates below each target.
    std::vector<TShortfall> shortfalls;
};

// Runs the replicates on control.threads worker threads; the result is the
// same whatever their number. Throws TStudyRefused when Run would be
// disabled for this form, TStudyCancelled when stopped.
TReplicatesResult RunReplicates(const TReplicatesSettings &settings, const TStudyControl &control);

} // namespace Studies
