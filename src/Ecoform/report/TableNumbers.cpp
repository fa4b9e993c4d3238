// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/report/TableNumbers.h"

#include <charconv>
#include <cmath>

namespace Ecoform {

void AppendTableNumber(std::string &text, double value)
{
    if (std::isnan(value)) {
        text += "NA";
    } else if (std::isinf(value)) {
        text += value > 0 ? "Inf" : "-Inf";
    } else {
        char digits[32];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
}

std::string TableNumber(double value)
{
    std::string text;
    AppendTableNumber(text, value);
    return text;
}

std::optional<long long> ReadWholeNumber(std::string_view text, long long low, long long high)
{
    long long value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace Ecoform
