// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "DataTable.h"
#include "Ecoform/files/TFileSystem.h"
#include "ParameterSet.h"
#include "RunTables.h"

namespace Embedding {

// A file that cannot be read or written: its name and why, one line.
class TFileAccessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a file holds, by its kind: a .BAS or .ECO document's parameter
// set; a .TAB results table's run; a study's .tsv its tables (the file of
// any other .tsv, such as quillmere-run --tsv writes, as the one table
// "table").
using TQuillmereFile = std::variant<TParameterSet, TRunTables, TNamedTables>;

// Throws TFileAccessError, or TParameterError for a document the form refuses.
TQuillmereFile ReadQuillmereFile(const std::string &name, Ecoform::TFileSystem &files);

// Writes the base values of the parameter set to name, which must end in
// .BAS, after one run, as quillmere-run --save writes them: through the
// safe save, so that the file appears whole or not at all. An existing file
// is replaced only when `replace` says so. Throws TFileAccessError,
// TParameterError when Run is disabled, TRunError when the run fails.
void WriteBaseValues(const TParameterRecipe &recipe, const std::string &name, bool replace,
                     Ecoform::TFileSystem &files);

} // namespace Embedding
