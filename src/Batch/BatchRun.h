// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "CommandLine.h"
#include "CommandLineDocument.h"
#include "Ecoform/files/TFileSystem.h"

namespace Batch {

// One new document window driven by the request: FILE loaded, the form
// changed, then the runs, each printed as it ends, then the save; files are
// read and written through `files`. Output that cannot be written stops
// the runs with Failure and is left for the caller to report.
int RunBatch(const TRunRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err);

} // namespace Batch
