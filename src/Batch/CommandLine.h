#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Ecoform/FormControls.h"

namespace Batch {

// A --set: the text typed into an edit, which is then left.
struct TSetEdit {
    Ecoform::TEdit edit;
    std::string text;
};

// A --check or --clear.
struct TSetCheck {
    Ecoform::TCheck check;
    bool checked;
};

// Applied in the order given.
using TFormChange = std::variant<TSetEdit, TSetCheck>;

struct TRunRequest {
    std::optional<std::string> file;
    std::optional<std::string> saveFile;
    bool precise = false;
    int runs = 1;
    std::vector<TFormChange> changes;
};

enum class TInformation { Help, Version };

struct TUsageError {
    std::string message;
};

using TParsedCommandLine = std::variant<TRunRequest, TInformation, TUsageError>;

TParsedCommandLine ParseCommandLine(const std::vector<std::string> &arguments);

std::string UsageText();
std::string HelpText();

} // namespace Batch
