// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/files/FileError.h"

#include <cerrno>

namespace Ecoform {

// Words the messages that FileError carries, from errno values or from a place in a document.
// Errors that come to the same for the user share one text, as a full disk and an exhausted quota
// do; an unlisted value keeps its number, as in "I/O error 5".
std::string MessageForErrno(int error)
{
    switch (error) {
    case ENOENT:
        return "File not found";
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR:
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    case EFBIG:
        return "File too large";
    default:
        return "I/O error " + std::to_string(error);
    }
}

FileError FileError::FromErrno(int error)
{
    return FileError(MessageForErrno(error));
}

FileError FileError::InvalidNumericInput()
{
    return FileError("Invalid numeric input");
}

FileError FileError::NoValues()
{
    return FileError("The file holds no values");
}

// The 251 rows are generations 0 to 250. The readers test GeneEng::MaxGeneration, so this text and
// the next must change with it.
FileError FileError::TooManyRows(int line)
{
    return FileError("Line " + std::to_string(line) + ": a results table holds at most 251 rows");
}

FileError FileError::GenerationOutOfRange(int line, long generation)
{
    return FileError("Line " + std::to_string(line) + ": generation " + std::to_string(generation)
                     + " lies outside 0 to 250");
}

} // namespace Ecoform
