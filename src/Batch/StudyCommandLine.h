// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CommandHelp/HelpPage.h"
#include "CommandLine.h"
#include "DocumentOptions.h"
#include "Studies/StudyKinds.h"

namespace Batch {

// One quillmere-study command line, checked: every value is in range and
// every option one of its command's.
struct TStudyRequest {
    // The study of the command's kind, whose form is made from the base
    // document when it runs; none for merge.
    std::optional<Studies::TStudySettings> study;
    // The base document, as quillmere-run opens it.
    std::optional<std::string> file;
    std::vector<TFormChange> changes;
    std::vector<std::string> shardFiles; // merge

    unsigned threads = 0; // 0: one per core
    bool progress = false;
    // The file each table goes into, by the name of the study's output
    // (Studies::MainOutput for the main table, which goes to standard
    // output when it has none).
    std::map<std::string, std::string, std::less<>> outputs;

    // The study's settings when it is of this kind, else null.
    template <typename Settings>
    Settings *As()
    {
        return study ? std::get_if<Settings>(&*study) : nullptr;
    }
    template <typename Settings>
    const Settings *As() const
    {
        return study ? std::get_if<Settings>(&*study) : nullptr;
    }
    // The file named for an output, or null.
    const std::string *Output(std::string_view name) const
    {
        const auto found = outputs.find(name);
        return found == outputs.end() ? nullptr : &found->second;
    }
};

using TParsedStudyCommandLine = std::variant<TStudyRequest, TInformation, TUsageError>;

TParsedStudyCommandLine ParseStudyCommandLine(const std::vector<std::string> &arguments);

// What quillmere-study --help, its manual page and its completion say.
CommandHelp::THelpPage StudyHelpPage();

} // namespace Batch
