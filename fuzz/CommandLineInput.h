// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzChecks.h"

namespace Fuzz {

// Two quoted texts of a user's and the words around them.
constexpr std::size_t LongestMessage = 400;

// A command line from a fuzzer's input: its arguments separated by NUL bytes.
inline std::vector<std::string> NulSeparatedArguments(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> arguments;
    if (size == 0)
        return arguments;
    std::string argument;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(std::move(argument));
            argument.clear();
        } else {
            argument += static_cast<char>(data[i]);
        }
    }
    arguments.push_back(std::move(argument));
    return arguments;
}

// What a program says of bad usage quotes the arguments escaped and cut short.
inline void RequireUsageLine(const std::string &message)
{
    Require(!message.empty() && message.find('\n') == std::string::npos && message.size() <= LongestMessage,
            "bad usage is told in one readable line", message);
}

} // namespace Fuzz
