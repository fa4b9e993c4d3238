// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "HelpPage.h"

namespace CommandHelp {

// What a program's manual writer does, run by the build with one of
//   man OUTPUT VERSION DATE GUIDE_PATH [SEE_ALSO...]
//   bash-completion OUTPUT
// 0 when written; 1 when OUTPUT cannot be written; 2 for other arguments.
int WriteManuals(const std::vector<std::string_view> &arguments, const THelpPage &page, std::ostream &errors);

} // namespace CommandHelp
