// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommandHelp/HelpPage.h"

namespace Main {

// What quillmere --help and its manual page say.
CommandHelp::THelpPage DesktopHelpPage();

// The text that --help or --version asks for among the program's arguments
// (those before a "--"), or nothing when the program is to start. Answered
// before any window exists, so that they work in a terminal with no display.
std::optional<std::string> InformationRequested(const std::vector<std::string_view> &arguments);

} // namespace Main
