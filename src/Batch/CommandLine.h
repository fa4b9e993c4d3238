#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CommandHelp/HelpPage.h"
#include "DocumentOptions.h"

namespace Batch {

struct TRunRequest {
    std::optional<std::string> file;
    std::optional<std::string> saveFile;
    bool precise = false;
    int runs = 1;
    std::vector<TFormChange> changes;
};

enum class TInformation { Help, Version };

using TParsedCommandLine = std::variant<TRunRequest, TInformation, TUsageError>;

TParsedCommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// What quillmere-run --help and its manual page say.
CommandHelp::THelpPage RunHelpPage();

std::string UsageText();
std::string HelpText();

} // namespace Batch
