// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "GeneEng/Extended.h"

namespace Ecoform {

// Decimal texts written from the exact binary value: rounded halves away
// from zero at the last decimal shown or at the 18th significant digit
// (counted from the first digit of the integer part), whichever comes first,
// with zeros after that. A negative value that rounds to zero keeps its sign.

// Fixed point, '.' as separator, no grouping: edits, files, captions.
std::string FormatFixed(GeneEng::Extended value, int decimals);

// The report's number format: the integer part grouped in threes; above 18
// integer digits the scientific form (9.99999999999534742E29).
std::string FormatReportNumber(GeneEng::Extended value, int decimals, const std::string &thousands,
                               const std::string &decimal);
// The same text appended to `out`: a report of many numbers makes no
// string of each.
void AppendReportNumber(std::string &out, GeneEng::Extended value, int decimals, const std::string &thousands,
                        const std::string &decimal);
// The same for a value that is a double, as every stored value is: the
// same text as of the value widened, found sooner.
void AppendReportNumber(std::string &out, double value, int decimals, const std::string &thousands,
                        const std::string &decimal);

// 23 characters: sign or blank, d.dddddddddddddd, E, sign, four exponent digits.
std::string FormatFloat23(GeneEng::Extended value);

} // namespace Ecoform
