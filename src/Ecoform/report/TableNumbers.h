// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The numbers of the tables written for other programs, by one rule for
// every table and window that shows them.
namespace Ecoform {

// The shortest text that reads back as the same double ("0.1", "1e-05",
// "1e+30"), Inf, -Inf, and NA for a figure that does not exist: what R's
// read.delim and pandas' read_csv read back.
void AppendTableNumber(std::string &text, double value);
std::string TableNumber(double value);

// A whole number written as plain digits (after a '-' for one below 0)
// from low to high, or nullopt.
std::optional<long long> ReadWholeNumber(std::string_view text, long long low, long long high);

} // namespace Ecoform
