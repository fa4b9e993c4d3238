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
#include "Studies/LateSummary.h"
#include "Studies/RunSummary.h"
#include "Studies/Sweep.h"

namespace Batch {

enum class TStudyKind { Replicates, Sweep, Sensitivity, Groups, Merge };

// A kind's bit in the sets of kinds that take an option.
constexpr TKindSet KindBit(TStudyKind kind) { return 1u << static_cast<unsigned>(kind); }

// One quillmere-study command line, checked: every value is in range and
// every option one of its command's.
struct TStudyRequest {
    TStudyKind kind = TStudyKind::Replicates;
    // The base document, as quillmere-run opens it.
    std::optional<std::string> file;
    std::vector<TFormChange> changes;

    int replicates = 1; // N of replicates, R of the other kinds
    std::vector<Studies::TSweepAxis> axes;
    Studies::TShard shard;
    double step = 0.05;
    double target = 0;
    Studies::TNe summary = Studies::TNe::NeI;
    std::vector<double> targets;     // replicates, sweep: the sizes whose shortfall is reported
    std::optional<double> assurance; // groups
    int summaryFrom = Studies::ReportSummaryFrom;
    std::vector<std::string> shardFiles; // merge

    unsigned threads = 0; // 0: one per core
    std::size_t memory = 0; // bytes; 0: what the machine and the process's limits allow
    bool progress = false;
    std::optional<std::string> out;
    std::optional<std::string> perReplicate;
    std::optional<std::string> summaryOut;
    std::optional<std::string> curve;
};

using TParsedStudyCommandLine = std::variant<TStudyRequest, TInformation, TUsageError>;

TParsedStudyCommandLine ParseStudyCommandLine(const std::vector<std::string> &arguments);

// Every option of quillmere-study, with the commands that take it.
const TOptionTable<TStudyRequest> &StudyOptions();

// What quillmere-study --help, its manual page and its completion say.
CommandHelp::THelpPage StudyHelpPage();

} // namespace Batch
