// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "CommandHelp/HelpPage.h"
#include "Ecoform/form/FormControls.h"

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

struct TUsageError {
    std::string message;
};

// The value of the option `name` when arguments[at] is that option: joined
// to it ("--save=FILE"), or the next argument (at moves on to it) unless
// that looks like an option itself, which is more likely a forgotten value
// than a value; otherwise the usage error "NAME needs WHAT". nullopt when
// arguments[at] is another argument.
std::optional<std::variant<std::string, TUsageError>> OptionValue(const std::vector<std::string> &arguments,
                                                                  std::size_t &at, std::string_view name,
                                                                  std::string_view what);

// Whether an argument is an option rather than a value: "-" alone is a name.
bool LooksLikeOption(std::string_view argument);

// The options that change a document's form, shared by every program that
// drives a document from its command line. When arguments[at] is one of
// them, its value is taken too (at moves on to it) and the change, or what
// is wrong with it, is returned; any other argument gives nullopt.
std::optional<std::variant<TFormChange, TUsageError>> ParseFormChange(const std::vector<std::string> &arguments,
                                                                      std::size_t &at);

// The help of those options; the names they take come from the form's own
// table, and their examples go on from commandLine, a valid call of the
// program ("quillmere-run", or a study command with its number).
std::vector<CommandHelp::THelpOption> FormChangeOptions(std::string_view commandLine);

} // namespace Batch
