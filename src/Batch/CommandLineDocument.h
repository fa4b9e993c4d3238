// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "DocumentOptions.h"
#include "Ecoform/files/TFileSystem.h"
#include "Ecoform/form/ProgramState.h"
#include "Ecoform/form/TEcoDocument.h"
#include "TConsoleUser.h"

namespace Batch {

enum TExitStatus { Success = 0, Failure = 1, Refused = 2, StoppedEarly = 3 };

// One new document window as a command line opens it: the defaults, then
// FILE, then the form changes in the order given. The messages the window
// would show are printed to err after "PROGRAM: ", or as they stand for a
// program without a name (a library that reports them itself).
class TCommandLineDocument {
public:
    TCommandLineDocument(std::string_view program, Ecoform::TFileSystem &files, std::ostream &err);

    // Success; Failure when FILE cannot be read; Refused for a chart file or
    // a change the form refuses.
    int Open(const std::optional<std::string> &file, const std::vector<TFormChange> &changes);

    Ecoform::TEcoDocument &Document() { return m_document; }
    const Ecoform::TEcoDocument &Document() const { return m_document; }
    Ecoform::TProgramState &Program() { return m_program; }

    // "phi(m) = 7.931, phi(f) = 1.229, phi(w) = 0.975": why Run is disabled.
    std::string PhiValues() const;
    // Prints the messages shown since the last call, after "PROGRAM: " and
    // then kind ("warning: " or nothing); those that do not start with an
    // edit's name start with subject, when there is one.
    void PrintMessages(std::string_view kind = "", std::string_view subject = "");
    // The messages shown since the last call, to be printed later.
    std::vector<std::string> TakeMessages() { return m_user.TakeMessages(); }
    // Prints one line after "PROGRAM: ", or each of lines.
    void PrintLine(std::string_view line);
    void PrintLines(const std::vector<std::string> &lines);

private:
    bool Load(const std::string &file);
    bool ApplyChange(const TFormChange &change);
    std::string Prefix() const;

    std::string m_programName;
    std::ostream &m_err;
    TConsoleUser m_user;
    Ecoform::TProgramState m_program;
    Ecoform::TEcoDocument m_document;
};

} // namespace Batch
