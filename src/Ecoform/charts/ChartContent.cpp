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

} // namespace Ecoform
