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
#include "Records/RecordsImport.h"

namespace Batch {

// One quillmere-records command line, checked.
struct TRecordsCommand {
    Records::TRecordsRequest request;
    std::optional<std::string> out;
    std::optional<std::string> save;      // a base-values document of the estimates over all seasons
    std::optional<std::string> resamples; // the bootstrap's resamples, one row per resample and parameter
};

using TParsedRecordsCommandLine = std::variant<TRecordsCommand, TInformation, TUsageError>;

TParsedRecordsCommandLine ParseRecordsCommandLine(const std::vector<std::string> &arguments);

// The options of quillmere-records, one row each.
const TOptionTable<TRecordsCommand> &RecordsOptions();

// What quillmere-records --help, its manual page and its completion say.
CommandHelp::THelpPage RecordsHelpPage();

} // namespace Batch
