// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Ecoform {

// How much of a user's text a message repeats.
constexpr std::size_t LongestQuotedText = 80;

// A user's text as a message repeats it: in single quotes, every control
// character written as an escape (\n, \t, \r, \xNN), and cut after
// LongestQuotedText characters with "...", so that the message stays one
// readable line whatever was typed or named.
std::string QuotedText(std::string_view text);

} // namespace Ecoform
