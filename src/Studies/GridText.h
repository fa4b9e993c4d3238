// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace Studies {

// A value on a grid of 10^-decimals, counted in units of it, as the form
// writes it: "-0.250" for (-250, 3), "12" for (12, 0).
std::string GridText(std::int64_t units, int decimals);

// The form's 0.001 grid, which holds every base value.
constexpr int FormDecimals = 3;
constexpr double FormGridStep = 0.001;

} // namespace Studies
