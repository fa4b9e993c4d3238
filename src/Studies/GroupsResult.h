// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "LateSummary.h"
#include "RunSummary.h"
#include "StudyForm.h"
#include "Uncertainty.h"

// What the groups needed are asked for and what they come to: the search
// and the study that runs it both speak of these.
namespace Studies {

constexpr double MaxGroups = 100000; // the search goes past the form's 100

struct TGroupsSettings {
    TStudyForm form;
    double target = 500;
    TNe summary = TNe::NeI;
    int replicates = 1; // > 1: the target applies to the median summary
    // A share of the replicates that must reach the target (0 < A < 1), in
    // place of the median.
    std::optional<double> assurance{};
    int summaryFrom = ReportSummaryFrom;
    // The parameter sets of an uncertainty study (its varied values,
    // records, draws and seed; s may not be one of them): each number of
    // groups is typed into each drawn set, and the median or the assurance
    // applies to the runs of every set the form accepts.
    std::optional<TUncertaintySettings> draws{};
};

struct TGroupsPoint {
    double groups = 0; // s on the 0.001 grid
    TNeValues ne{};    // the summary, or the median (or assured) summaries; NaN where the runs failed
};

struct TGroupsResult {
    TGroupsSettings settings;
    bool reached = false;    // some s up to MaxGroups reaches the target
    bool monotone = true;    // the scanned curve never falls as s grows
    double groups = 0;       // the smallest s on the 0.001 grid that reaches it
    int wholeGroups = 0;     // the smallest whole number of groups that reaches it
    double ne = 0;           // the chosen summary at `groups`
    double census = 0;       // s (n + m) at `groups`
    bool beyondForm = false; // `groups` lies above the form's limit of 100
    std::string note;        // "not reached", "not monotone in s", both joined by "; ", or empty
    std::vector<TGroupsPoint> curve; // every s evaluated, ascending
};

} // namespace Studies
