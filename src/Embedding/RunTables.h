// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "DataTable.h"
#include "Ecoform/files/TFileSystem.h"
#include "Ecoform/form/TEcoDocument.h"
#include "ParameterSet.h"

namespace Embedding {

// A run that failed: the error box's text. Nothing of it was kept.
class TRunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs in a row, as quillmere-run --tsv writes them.
struct TRunTables {
    // t, then F, Theta, Alpha, Fis, Fit, Fst, NeI, Net, Nea: one row per
    // generation 0 .. the last, each stored value as its double and the
    // infinite size as Inf. With more than one run, run first, and t
    // starting again at 0 with each.
    TDataTable generations;
    // One row per run: run, summary ("Final" at equilibrium, else
    // "Harmonic"), NeI, Net, Nea as the report's summary shows them,
    // converged, generations, status ("ok", or "stopped" when a run was kept
    // after it stopped early) and message (why it stopped).
    TDataTable summary;
    // The report's summary captions, three a run: "Final NeI = 94.823".
    std::vector<std::string> report;
    std::vector<std::string> warnings; // the load's, and the stopped runs' messages
};

// `runs` presses of Run in the window the recipe opens. Throws
// TParameterError when Run is disabled or a value is refused, TRunError when
// a run fails.
TRunTables RunParameters(const TParameterRecipe &recipe, int runs, Ecoform::TFileSystem &files);

// The results a document holds now (a loaded results table, or its last
// run), as the one run of RunParameters.
TRunTables ResultTables(const Ecoform::TEcoDocument &document, int generations);

} // namespace Embedding
