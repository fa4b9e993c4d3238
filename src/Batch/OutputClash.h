// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Ecoform/files/TFileSystem.h"
#include "StudyCommandLine.h"

namespace Batch {

// What is wrong with the outputs a study names, however each is spelled: one
// that is a file the study reads, which the table would replace, or one that
// another output names too, which would lose a table. nullopt when nothing is.
std::optional<std::string> OutputClash(const TStudyRequest &request, Ecoform::TFileSystem &files);

// The same for any program: its outputs, the files it reads, and who reads
// them for the message ("the study").
std::optional<std::string> OutputClash(const std::vector<TNamedOutput> &outputs,
                                       const std::vector<std::string> &inputs, Ecoform::TFileSystem &files,
                                       std::string_view reader);

} // namespace Batch
