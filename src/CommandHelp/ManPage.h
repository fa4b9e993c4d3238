// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "HelpPage.h"

namespace CommandHelp {

// Where a manual page points its reader beyond itself.
struct TManualLinks {
    // The other programs' pages, all in section 1.
    std::vector<std::string> seeAlso;
    // The User's Guide as installed.
    std::string guidePath;
};

// The page in roff's man macros, section 1, for the version released on date.
std::string FormatManPage(const THelpPage &page, std::string_view version, std::string_view date,
                          const TManualLinks &links);

} // namespace CommandHelp
