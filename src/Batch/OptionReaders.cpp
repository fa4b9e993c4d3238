// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionReaders.h"

#include <charconv>
#include <cmath>

#include "Ecoform/report/TableNumbers.h"

namespace Batch {

std::optional<long long> WholeNumber(std::string_view text, long long low, long long high)
{
    return Ecoform::ReadWholeNumber(text, low, high);
}

std::optional<double> Number(std::string_view text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string WholeNumberRange(long long low, long long high)
{
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

} // namespace Batch
