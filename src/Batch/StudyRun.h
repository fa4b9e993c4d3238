// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <ostream>
#include <stop_token>
#include <string>

#include "Ecoform/files/TFileSystem.h"
#include "StudyCommandLine.h"

namespace Batch {

// Where --progress goes: a terminal, where one line can be rewritten in
// place, or a file or pipe.
enum class TProgressShown { OnTerminal, AsLines };

// The study the request asks for, on its base document, then its tables:
// each file named by an option written through the safe save, so that it
// appears complete or not at all, the main table last (into out when no
// --out names a file). A stop request ends the study with nothing written.
// Returns a TExitStatus.
int RunStudy(const TStudyRequest &request, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err,
             std::stop_token stop = {}, TProgressShown progressShown = TProgressShown::AsLines);

// What --progress shows of a study of the request's kind that has made
// `done` of `total`: "120 of 1000 done", and of replicates that run in
// passes, the replicates of the pass it is in, "130500 of 500000 done in
// pass 2 of 2".
std::string ProgressLine(const TStudyRequest &request, std::size_t done, std::size_t total);

} // namespace Batch
