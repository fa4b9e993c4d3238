// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace Batch {

// Appends printf's %.17g of value: 17 significant digits, exact and rounded
// half to even, trailing zeros dropped, the exponent form below 1e-4 and
// from 1e17. Worked out in 128-bit integers where they hold the exact
// product, as they do for every value a store leaves; to_chars otherwise.
void AppendSeventeenDigits(std::string &out, double value);

} // namespace Batch
