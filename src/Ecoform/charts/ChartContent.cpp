#include "Ecoform/charts/ChartContent.h"

#include <algorithm>
#include <cmath>

#include "GeneEng/Real6.h"
#include "GeneEng/TGeneEng.h"

namespace Ecoform {

float InfiniteSizeMarker()
{
    static const float marker = static_cast<float>(GeneEng::Real6(GeneEng::InfiniteSize).toDouble());
    return marker;
}

bool IsInfiniteSize(float y) { return y == InfiniteSizeMarker(); }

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
