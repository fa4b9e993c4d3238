// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace Ecoform {

// A document file that could not be read or written. Its message is what the
// user is shown.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The message for a failed system call, by its errno value.
    static FileError FromErrno(int error);
    static FileError InvalidNumericInput();
    // Read as it stands, an empty or blank file would give a document of
    // zeros that no run accepts.
    static FileError NoValues();
    static FileError TooManyRows(int line);
    static FileError GenerationOutOfRange(int line, long generation);
};

std::string MessageForErrno(int error);

} // namespace Ecoform
