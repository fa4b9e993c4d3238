// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CommandHelp {

// The words of text in lines of at most width characters (a longer word
// stands alone). A bracketed group such as "[--set NAME=VALUE]" counts as
// one word, and so does an option with its argument in a command line, so
// that neither is cut.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);
std::vector<std::string> WrapCommand(std::string_view command, std::size_t width);

} // namespace CommandHelp
