// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sweep.h"

namespace Studies {

std::vector<std::string> SweepPointTexts(const TSweepSettings &settings, std::size_t point)
{
    std::vector<std::string> texts(settings.axes.size());
    for (std::size_t axis = settings.axes.size(); axis-- > 0;) {
        const std::vector<std::string> &values = settings.axes[axis].texts;
        texts[axis] = values[point % values.size()];
        point /= values.size();
    }
    return texts;
}

} // namespace Studies
