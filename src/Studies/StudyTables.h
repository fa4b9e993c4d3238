// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "GroupsNeeded.h"
#include "Replicates.h"
#include "ResultTable.h"
#include "Sensitivity.h"
#include "Sweep.h"
#include "Uncertainty.h"

// Every table of results a study produces, described once: the study
// files are written from these, and a study window shows the same cells.
namespace Studies {

// Replicates: one row per generation t and series: t, series, reached,
// mean, sd, min, q2.5, q25, median, q75, q97.5, max over the replicates
// that reached t.
TResultTable GenerationTable(std::shared_ptr<const TReplicatesResult> result);
// One row per replicate: replicate, generations, converged, stopped_early,
// message, NeI, Net, Nea, status.
TResultTable ReplicateRunTable(std::shared_ptr<const TReplicatesResult> result);
// One row per summary (NeI, Net, Nea): mean, median, q2.5, q97.5, and each over N.
TResultTable ReplicateSummaryTable(std::shared_ptr<const TReplicatesResult> result);

// A sweep's columns: one per axis, named as given; status, message,
// generations, converged, then NeI, Net, Nea (or NeI_mean, NeI_median,
// NeI_q2.5, NeI_q97.5 and so on with replicates > 1), N, NeI_per_N,
// Net_per_N, Nea_per_N (of the mean summary with replicates > 1), point
// (1-based, in the full grid).
TColumns<TSweepPoint> PointColumns(const TSweepSettings &settings);
TResultTable PointTable(std::shared_ptr<const TSweepResult> result);
// The points that were not run as asked: the axes, status and message.
TResultTable NotRunTable(std::shared_ptr<const TSweepResult> result);

// parameter, value, minus, plus, NeI_elasticity, Net_elasticity,
// Nea_elasticity, note.
TResultTable ElasticityTable(std::shared_ptr<const TSensitivityResult> result);

// One row: target, summary, groups, whole_groups, Ne, N, Ne_per_N,
// beyond_form, note, monotone.
TResultTable GroupsTable(std::shared_ptr<const TGroupsResult> result);
// groups, NeI, Net, Nea: every number of groups tried.
TResultTable CurveTable(std::shared_ptr<const TGroupsResult> result);

// Uncertainty: one row per run and one per refused draw, in the order of
// the draws: draw, replicate, one column per uncertain value, status,
// message, generations, converged, NeI, Net, Nea, Fis, Fst.
TResultTable DrawTable(std::shared_ptr<const TUncertaintyResult> result);
// The draws the form refused: draw, the values typed, the form's message.
TResultTable RefusedDrawTable(std::shared_ptr<const TUncertaintyResult> result);
// One row per summary (NeI, Net, Nea, Fis, Fst): mean, median, q2.5,
// q97.5 over the runs, then for each target T the share below it and its
// 95 % interval (below_T, below_T_low, below_T_high; NA for Fis and Fst).
TResultTable UncertaintySummaryTable(std::shared_ptr<const TUncertaintyResult> result);
// summary, parameter, prcc, rank: largest first within each summary.
TResultTable CorrelationTable(std::shared_ptr<const TUncertaintyResult> result);

// A result held elsewhere, for a table used while it lives.
template <typename Result>
std::shared_ptr<const Result> Borrowed(const Result &result)
{
    return std::shared_ptr<const Result>(std::shared_ptr<const Result>(), &result);
}

} // namespace Studies
