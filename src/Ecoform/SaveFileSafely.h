#pragma once

#include <string>
#include <string_view>

#include "TFileSystem.h"

namespace Ecoform {

// Writes contents to a new file beside the file that name stands for and
// renames it over that file once it is complete on disk, so that a failure
// at any step leaves the old file as it was. The partial file is removed; the failure is thrown as a
// FileError.
void SaveFileSafely(TFileSystem &fileSystem, const std::string &name, std::string_view contents);

} // namespace Ecoform
