// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Ecoform/form/QuotedText.h"
#include "GeneEng/Real6.h"

namespace Ecoform {

// A text that the strict conversion refuses.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string &text)
        : std::runtime_error(QuotedText(text) + " is not a valid floating point value.")
    {
    }
};

// Blanks around the number are allowed; anything else that is not one
// decimal number raises ConversionError. Values beyond the stored range
// raise "Floating point overflow".
GeneEng::Real6 StrictReal(std::string_view text);

// Whether StrictReal reads text as a number; one too large to store counts,
// since the exit check is what reports it. Typed on a command line, a text
// that is no number is a mistake even where an edit would read it as 0.
bool IsStrictNumber(std::string_view text);

// Leading blanks, then exactly one number with nothing behind it; any other
// text is 0.
GeneEng::Real6 LenientReal(std::string_view text);
std::int16_t LenientInt(std::string_view text);

// Whether low <= v <= high for the lenient value v of text, left in value.
bool RealInRange(std::string_view text, GeneEng::Real6 high, GeneEng::Real6 low, GeneEng::Real6 &value);
bool IntInRange(std::string_view text, int high, int low, std::int16_t &value);

// An exact 1 becomes 1.0000000001, so that (x - 1) never divides by zero.
GeneEng::Real6 OneAdjusted(GeneEng::Real6 value);

} // namespace Ecoform
