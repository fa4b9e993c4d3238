// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Ecoform {
class TFileSystem;
} // namespace Ecoform

namespace Studies {

// One process writes at most a sweep of ten million points, each row well
// under a kilobyte; a merge of its shards is as large. A study file is read
// up to that size, far past what a document may be.
constexpr std::size_t LargestStudyFile = std::size_t{10'000'000} * 1024;

// The text of a study file: 0, or the errno value of the failure, EFBIG
// past LargestStudyFile.
int ReadStudyText(Ecoform::TFileSystem &files, const std::string &fileName, std::string &text);

// Whether File Open, and the file named on the command line, take a file
// for a study: its name ends in ".tsv" or ".TSV" and it begins as a
// study file. Every other file opens as a document, also a document saved
// under a name ending in ".tsv". Only the file's first bytes are read; a
// file that cannot be read is left to the document's own message.
bool OpensAsStudy(Ecoform::TFileSystem &files, const std::string &fileName);

} // namespace Studies
