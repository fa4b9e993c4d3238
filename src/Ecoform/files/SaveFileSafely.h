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

// The same save in two steps, for files that must all appear or none: the
// contents are complete on disk beside the file once it is constructed, and
// Commit puts them in its place; destroyed uncommitted, it leaves the old
// file as it was. A special file has nothing to keep and cannot be written
// beside: it is written into at once. Both steps throw a FileError.
class TPendingSave {
public:
    TPendingSave(TFileSystem &fileSystem, const std::string &name, std::string_view contents);
    TPendingSave(TPendingSave &&other) noexcept;
    TPendingSave(const TPendingSave &) = delete;
    TPendingSave &operator=(const TPendingSave &) = delete;
    TPendingSave &operator=(TPendingSave &&) = delete;
    ~TPendingSave();

    void Commit();

private:
    TFileSystem &m_fileSystem;
    std::string m_target;
    // Empty for a special file, and once committed or moved from.
    std::string m_temporary;
};

// The temporary name beside target for attempt: ".NAME.PID-ATTEMPT.tmp",
// with NAME cut short so that the whole stays within the 255 bytes that a
// file name may have.
std::string TemporaryName(const std::string &target, long pid, int attempt);

} // namespace Ecoform
