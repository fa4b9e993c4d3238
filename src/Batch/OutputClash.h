// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "Ecoform/files/TFileSystem.h"
#include "StudyCommandLine.h"

namespace Batch {

// What is wrong with the outputs a study names, however each is spelled: one
// that is a file the study reads, which the table would replace, or one that
// another output names too, which would lose a table. nullopt when nothing is.
std::optional<std::string> OutputClash(const TStudyRequest &request, Ecoform::TFileSystem &files);

} // namespace Batch
