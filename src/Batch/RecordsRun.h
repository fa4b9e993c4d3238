// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "Ecoform/files/TFileSystem.h"
#include "RecordsCommandLine.h"

namespace Batch {

// quillmere-records estimate: imports the records, writes the tables and
// the document asked for, and says on err (after "quillmere-records: ")
// what was refused or left out. Returns the exit status.
int RunRecords(const TRecordsCommand &command, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err);

} // namespace Batch
