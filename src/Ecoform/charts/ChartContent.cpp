// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/charts/ChartContent.h"

#include <algorithm>
#include <cmath>

namespace Ecoform {

AxisRange ShownRange(float first, float second)
{
    const double low = std::min(first, second);
    const double high = std::max(first, second);
    if (low < high)
        return {low, high};
    const double pad = low == 0 ? 1.0 : std::abs(low) * 0.05;
    return {low - pad, high + pad};
}

AxisRange ShownXRange(float first, float second)
{
    const double low = std::min(first, second);
    const double high = std::max(first, second);
    if (low < high)
        return {low, high};
    // A padding of a share of t would give a late generation a range of many
    // generations. Generation 0 keeps half a generation before it, unlabelled,
    // as bars do: on the axis' end its point would be cut to a quarter.
    return {low >= 0 ? std::max(-0.5, low - 1) : low - 1, high + 1};
}

} // namespace Ecoform
