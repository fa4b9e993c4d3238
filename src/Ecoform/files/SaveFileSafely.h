// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "Ecoform/files/TFileSystem.h"

namespace Ecoform {

// Writes contents to a new file beside the file that name stands for and
// renames it over that file once it is complete on disk, so that a failure
// at any step leaves the old file as it was; the new file is removed and the
// failure thrown as a FileError. The new file has no name until it is
// complete where the file system allows, and otherwise a temporary name that
// a later save of the same file removes once it is abandoned. A device, a
// FIFO or a socket cannot be replaced, so it is written into directly.
void SaveFileSafely(TFileSystem &fileSystem, const std::string &name, std::string_view contents);

// The temporary name beside target for attempt: ".NAME.PID-ATTEMPT.tmp",
// with NAME cut short so that the whole stays within the 255 bytes that a
// file name may have.
std::string TemporaryName(const std::string &target, long pid, int attempt);

} // namespace Ecoform
