// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CommandHelp/HelpPage.h"
#include "CommandLine.h"
#include "DocumentOptions.h"
#include "OptionTable.h"
#include "Studies/StudyKinds.h"

namespace Batch {

// A kind's bit in the sets of commands that take an option, and the bit of
// merge, the command that is no study.
constexpr TKindSet KindBit(Studies::TStudyKind kind) { return 1u << static_cast<unsigned>(kind); }
constexpr TKindSet MergeBit = 1u << 16;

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
    std::size_t memory = 0; // bytes; 0: what the machine and the process's limits allow
    bool progress = false;
    std::optional<std::string> out;
    std::optional<std::string> perReplicate;
    std::optional<std::string> summaryOut;
    std::optional<std::string> curve;
    std::optional<std::string> correlations;
    // The bootstrap resamples an uncertainty study draws from, read when it runs.
    std::optional<std::string> recordsResamples;
    // The first --target replaces an uncertainty study's targets of 50 and 500.
    bool targetsGiven = false;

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
};

using TParsedStudyCommandLine = std::variant<TStudyRequest, TInformation, TUsageError>;

TParsedStudyCommandLine ParseStudyCommandLine(const std::vector<std::string> &arguments);

// Every option of quillmere-study, with the commands that take it.
const TOptionTable<TStudyRequest> &StudyOptions();

// What quillmere-study --help, its manual page and its completion say.
CommandHelp::THelpPage StudyHelpPage();

} // namespace Batch
