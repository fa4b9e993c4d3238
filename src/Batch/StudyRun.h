// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <stop_token>

#include "Ecoform/files/TFileSystem.h"
#include "StudyCommandLine.h"

namespace Batch {

// The study the request asks for, on its base document, then its tables:
// each file named by an option written through the safe save, so that it
// appears complete or not at all, the main table last (into out when no
// --out names a file). A stop request ends the study with nothing written.
// Returns a TExitStatus.
int RunStudy(const TStudyRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err,
             std::stop_token stop = {});

} // namespace Batch
