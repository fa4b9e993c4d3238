// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <string>

namespace Ecoform {

// The shortest decimal text that reads back as the same double, as other
// programs read numbers: "0.1", "1e-05", "1e+30".
inline std::string ShortestText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace Ecoform
