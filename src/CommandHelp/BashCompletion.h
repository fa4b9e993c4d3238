// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "HelpPage.h"

namespace CommandHelp {

// A bash completion script for the page's program: its options, then for
// each option's argument and for the operands what the page says completes
// them.
std::string FormatBashCompletion(const THelpPage &page);

} // namespace CommandHelp
