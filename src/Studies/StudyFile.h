// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "GroupsNeeded.h"
#include "Replicates.h"
#include "Sensitivity.h"
#include "StudyFileError.h"
#include "Sweep.h"
#include "Uncertainty.h"

namespace Studies {

// The study files quillmere-study writes and a study window saves: tidy
// tab-separated tables, LF line ends, numbers as the shortest text that
// reads back to the same double, Inf, -Inf and NA. Before the header row,
// '#' lines record the program's version, the study command, every edit
// text and box of the base document and the study settings, so that R's
// read.delim(f, comment.char = "#") and pandas' read_csv(f, sep="\t",
// comment="#") read the file as it stands and the study can be repeated.
// The bytes depend only on the study's settings and results.

// t, series, reached, mean, sd, min, q2.5, q25, median, q75, q97.5, max;
// the summaries over replicates and Ne/N as '#' lines.
void WriteReplicates(std::ostream &out, const TReplicatesResult &result);
// replicate, generations, converged, stopped_early, message, NeI, Net, Nea,
// status.
void WriteReplicateRuns(std::ostream &out, const TReplicatesResult &result);
// summary (NeI, Net, Nea), mean, median, q2.5, q97.5, and each over N.
void WriteReplicateSummaries(std::ostream &out, const TReplicatesResult &result);

// One column per axis, named as given; status, message, generations,
// converged, then NeI, Net, Nea (or NeI_mean, NeI_median, NeI_q2.5,
// NeI_q97.5 and so on when replicates > 1), N, NeI_per_N, Net_per_N,
// Nea_per_N (of the mean summary when replicates > 1), point (1-based
// index in the full grid). A shard writes the same '#' lines as the whole
// sweep and only its own rows.
void WriteSweep(std::ostream &out, const TSweepResult &result);
// The same bytes, the rows formatted on `threads` threads (0: one per core):
// a million points take a second to write on one.
void WriteSweep(std::ostream &out, const TSweepResult &result, unsigned threads);
// Runs the sweep and appends its file to text as the points are made, each
// row formatted by the worker thread that keeps its point: the bytes
// RunSweep then WriteSweep give, holding one batch of points rather than
// all. Throws as RunSweep does; a refused sweep appends nothing, and what a
// stopped one appended is no file.
void RunSweepInto(std::string &text, const TSweepSettings &settings, const TStudyControl &control);

// parameter, value, minus, plus, NeI_elasticity, Net_elasticity,
// Nea_elasticity, note.
void WriteSensitivity(std::ostream &out, const TSensitivityResult &result);

// One row: target, summary, groups, whole_groups, Ne, N, Ne_per_N,
// beyond_form, note.
void WriteGroups(std::ostream &out, const TGroupsResult &result);
// groups, NeI, Net, Nea: the scanned points.
void WriteGroupsCurve(std::ostream &out, const TGroupsResult &result);

// draw, replicate, one column per uncertain value (named as given, or by
// its symbol), status, message, generations, converged, NeI, Net, Nea, Fis,
// Fst: one row per run, a refused draw one row with NA for the rest. The
// settings and every figure over the draws as '#' lines. A shard writes
// the figures of its own draws.
void WriteUncertainty(std::ostream &out, const TUncertaintyResult &result);
// summary (NeI, Net, Nea, Fis, Fst), mean, median, q2.5, q97.5, then
// below_T, below_T_low and below_T_high for each target T.
void WriteUncertaintySummaries(std::ostream &out, const TUncertaintyResult &result);
// summary, parameter, prcc, rank: the partial rank correlations, largest
// first within each summary.
void WriteUncertaintyCorrelations(std::ostream &out, const TUncertaintyResult &result);

using TStudyFile =
    std::variant<TReplicatesResult, TSweepResult, TSensitivityResult, TGroupsResult, TUncertaintyResult>;

// Reads a file written by one of the main writers above back into its
// settings and results; writing the result again gives the same bytes. A
// replicates file holds no per-replicate rows, so `replicates` comes back
// empty. Throws TStudyFileError.
TStudyFile ReadStudyFile(std::string_view text);

// Puts shard files of one sweep back into the bytes one process writes.
// Throws TStudyFileError when they are not shards of one sweep, or points
// are missing or repeated, naming the file by names[i] ("file I" where
// names has none).
std::string MergeSweepShards(const std::vector<std::string> &shardTexts, const std::vector<std::string> &names = {});
// The same for the shards of an uncertainty study: every draw once, the
// figures over them all.
std::string MergeUncertaintyShards(const std::vector<std::string> &shardTexts,
                                   const std::vector<std::string> &names = {});
// The merge of the kind of the first file.
std::string MergeShards(const std::vector<std::string> &shardTexts, const std::vector<std::string> &names = {});

} // namespace Studies
