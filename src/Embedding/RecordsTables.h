// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DataTable.h"
#include "Ecoform/files/TFileSystem.h"
#include "ParameterSet.h"
#include "Records/RecordsImport.h"

namespace Embedding {

// The estimates from field records, as quillmere-records estimate makes them.
struct TRecordsTables {
    // "estimates", and with resamples asked for, "resamples": the tables
    // quillmere-records writes, cell for cell.
    TNamedTables tables;
    // The estimates over all seasons typed into a new window's form, as a
    // parameter set; none when the form refuses one of them.
    std::optional<TParameterRecipe> parameters;
    // Rows left out, a value the form refuses, Run disabled.
    std::vector<std::string> warnings;
};

// Throws TFileAccessError for records that cannot be read or hold a bad row
// (every message, one a line), TParameterError for a request out of range.
TRecordsTables RecordsEstimates(const Records::TRecordsRequest &request, bool withResamples,
                                Ecoform::TFileSystem &files);

} // namespace Embedding
