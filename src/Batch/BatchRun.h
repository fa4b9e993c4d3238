#pragma once

#include <ostream>

#include "CommandLine.h"
#include "CommandLineDocument.h"
#include "Ecoform/files/TFileSystem.h"

namespace Batch {

// One new document window driven by the request: FILE loaded, the form
// changed, then the runs, each printed as it ends, then the save; files are
// read and written through `files`.
int RunBatch(const TRunRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err);

} // namespace Batch
