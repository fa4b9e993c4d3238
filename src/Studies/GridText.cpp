// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridText.h"

namespace Studies {

// Writes a count of grid units as decimal text using integer arithmetic alone, so no binary
// rounding gets in.
std::string GridText(std::int64_t units, int decimals)
{
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const std::int64_t magnitude = units < 0 ? -units : units;
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / scale);
    if (decimals > 0) {
        // For (-5, 3) the remainder "5" is padded to "005", giving "-0.005".
        const std::string fraction = std::to_string(magnitude % scale);
        text += '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

} // namespace Studies
