// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Studies {

// The values that would stand at each of `ranks` (0-based, ascending,
// below values.size()) if `values` were sorted ascending, +Inf last. Works
// in a few passes over the values, without sorting them; `values` is kept
// as it is.
void OrderStatistics(std::span<const double> values, std::span<const std::size_t> ranks, std::span<double> found);

} // namespace Studies
