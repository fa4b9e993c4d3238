// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cfloat>
#include <cmath>

#include "FloatError.h"

namespace GeneEng {

// Every model formula is evaluated in the 80-bit x87 format.
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Quillmere needs the 80-bit x87 extended type as long double");

// The three operations that can fault on values of the model; each checks
// its operands and raises the error at the faulting operation.
inline Extended Div(Extended numerator, Extended denominator)
{
    if (denominator == 0) {
        if (numerator == 0 || std::isnan(numerator))
            throw FloatError(FloatError::Kind::Invalid);
        throw FloatError(FloatError::Kind::DivisionByZero);
    }
    // Operands come from stores (at most 2^127, at least 2^-128 apart from 0),
    // so a quotient never leaves the extended range: only the store can overflow.
    return numerator / denominator;
}

inline Extended Ln(Extended x)
{
    if (x == 0)
        throw FloatError(FloatError::Kind::DivisionByZero);
    if (x < 0 || std::isnan(x))
        throw FloatError(FloatError::Kind::Invalid);
    return std::log(x);
}

inline Extended Sqrt(Extended x)
{
    if (x < 0 || std::isnan(x))
        throw FloatError(FloatError::Kind::Invalid);
    return std::sqrt(x);
}

} // namespace GeneEng
