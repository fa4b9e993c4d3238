// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentedMessages.h"

#include <map>
#include <regex>

namespace Fuzz {

namespace {

bool Matches(const std::string &message, const char *pattern)
{
    // Built once: a regex costs more to build than a whole document load.
    static thread_local std::map<const char *, std::regex> built;
    // The key is the pointer, not the text it points to, so a pattern must be a string literal or
    // otherwise keep its address and content. A reused buffer would find the regex of its earlier
    // text.
    auto found = built.find(pattern);
    if (found == built.end())
        found = built.emplace(pattern, std::regex(pattern)).first;
    // The whole message has to match, so a known message with words added before or after it is
    // refused.
    return std::regex_match(message, found->second);
}

} // namespace

bool IsFileMessage(const std::string &message)
{
    return Matches(message, "File not found|Invalid filename|Too many open files|File access denied|Disk full|File too large"
                            "|Invalid numeric input|The file holds no values|I/O error [0-9]+"
                            "|Line [1-9][0-9]*: a results table holds at most 251 rows"
                            "|Line [1-9][0-9]*: generation -?[0-9]+ lies outside 0 to 250");
}

bool IsExitCheckError(const std::string &message)
{
    // The optional three dots stand after the closing quote, where a quoted text that was cut
    // short is marked.
    return Matches(message, "'[^\\n]*'(\\.\\.\\.)? is not a valid floating point value\\."
                            "|Floating point division by zero|Invalid floating point operation"
                            "|Floating point overflow");
}

bool IsRangeMessage(const std::string &message)
{
    return Matches(message, "Not a Valid Number\\.  Must be (>=|>) -?[0-9]+\\.[0-9]+ and (<=|<) -?[0-9]+\\.[0-9]+");
}

} // namespace Fuzz
