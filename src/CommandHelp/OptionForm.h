// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace CommandHelp {

// An option's form split into what is typed as it stands and the name of its
// argument: "--runs N" is "--runs" and "N"; "--save=FILE" is "--save=" and
// "FILE"; "--help" has no argument.
struct TOptionForm {
    std::string typed;
    std::string argument;
    // The argument is a word of its own, not joined with '='.
    bool separate = false;
};

TOptionForm SplitOptionForm(std::string_view form);

} // namespace CommandHelp
