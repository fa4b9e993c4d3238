// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "CommandHelp/HelpPage.h"
#include "DocumentOptions.h"
#include "OptionTable.h"

namespace Batch {

// The program, as its messages and help name it.
constexpr std::string_view RunProgram = "quillmere-run";

// What each run prints: the window's report, every stored value exactly,
// or the table for other programs.
enum class TOutputForm { Report, Precise, Table };

// --runs asks for no more: a million runs already take hours.
constexpr int MostRuns = 1000000;

struct TRunRequest {
    std::optional<std::string> file;
    std::optional<std::string> saveFile;
    TOutputForm output = TOutputForm::Report;
    int runs = 1;
    std::vector<TFormChange> changes;
};

using TParsedCommandLine = std::variant<TRunRequest, TInformation, TUsageError>;

TParsedCommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// Every option of quillmere-run.
const TOptionTable<TRunRequest> &RunOptions();

// What quillmere-run --help and its manual page say.
CommandHelp::THelpPage RunHelpPage();

std::string UsageText();
std::string HelpText();

} // namespace Batch
