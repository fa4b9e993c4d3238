// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DataTable.h"
#include "Ecoform/files/TFileSystem.h"
#include "ParameterSet.h"

namespace Embedding {

// How a study runs: on `threads` worker threads (0: one per core), the
// calling thread asking `interrupted` a few times a second whether to stop;
// a study stopped that way throws Studies::TStudyCancelled and keeps
// nothing. Nothing here changes a figure.
struct TStudyRun {
    unsigned threads = 0;
    std::function<bool()> interrupted;
};

// One swept edit, by its name or symbol, and its values as quillmere-study
// takes them: "FROM:TO:STEP" or "V1,V2,...".
struct TSweptEdit {
    std::string name;
    std::string values;
};

// Numbers as a sweep's list of values: each typed as TypedText types it.
std::string ValueList(const std::vector<double> &values);

// Each study returns the tables of its kind's outputs under their names,
// every cell as the study's file holds it: the main table (named by the
// study's word) first, then the others that quillmere-study writes with an
// option (named by the option's word). Each throws TParameterError when the
// form or a setting is refused, with the message quillmere-study gives.

// "replicates", "per_replicate", "summary".
TNamedTables Replicates(const TParameterRecipe &recipe, int replicates, const TStudyRun &run,
                        Ecoform::TFileSystem &files);
// "sweep".
TNamedTables Sweep(const TParameterRecipe &recipe, const std::vector<TSweptEdit> &edits, int replicates,
                   const TStudyRun &run, Ecoform::TFileSystem &files);
// "sensitivity".
TNamedTables Sensitivity(const TParameterRecipe &recipe, double step, int replicates, const TStudyRun &run,
                         Ecoform::TFileSystem &files);
// "groups", "curve"; summary is NeI, Net or Nea.
TNamedTables Groups(const TParameterRecipe &recipe, double target, const std::string &summary, int replicates,
                    const TStudyRun &run, Ecoform::TFileSystem &files);
// "uncertainty", "summary", "correlations": each law NAME=LAW(...) as --vary takes it.
TNamedTables Uncertainty(const TParameterRecipe &recipe, const std::vector<std::string> &laws, int draws,
                         std::uint64_t seed, int replicates, const TStudyRun &run, Ecoform::TFileSystem &files);

// The tables of a study file that quillmere-study wrote as its main table,
// as the study gave them, but for those the file does not hold (a
// replicates file's per-replicate rows). Throws Studies::TStudyFileError.
TNamedTables StudyFileTables(std::string_view text);

} // namespace Embedding
