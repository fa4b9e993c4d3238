// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassProgress.h"

namespace Studies {

TPassProgress PassProgress(std::size_t done, std::size_t total, std::size_t perPass)
{
    if (perPass == 0 || total <= perPass || total % perPass != 0)
        return {done, total};
    // A pass that has just ended shows as ended until the next one runs.
    const std::size_t pass = done == 0 ? 1 : (done - 1) / perPass + 1;
    return {done - (pass - 1) * perPass, perPass, pass, total / perPass};
}

} // namespace Studies
