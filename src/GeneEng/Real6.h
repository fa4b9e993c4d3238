// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "Extended.h"

namespace GeneEng {

// The 6-byte stored number: 8-bit exponent (bias 129, 0 means zero), 39
// fraction bits and a sign. Every stored model value is one. Its value always
// fits a double exactly, so that is how it is kept in memory.
class Real6 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr Real6() = default;

    // Rounds to the nearest Real6, ties away from zero; magnitudes below
    // 2^-128 give 0, 2^127 and above raise "Floating point overflow".
    explicit Real6(Extended x) : m_value(round(x)) {}

    static Real6 fromBytes(const Bytes &bytes);
    Bytes bytes() const;

    constexpr operator Extended() const { return m_value; }
    constexpr double toDouble() const { return m_value; }

    friend constexpr bool operator==(Real6 a, Real6 b) { return a.m_value == b.m_value; }

private:
    static double round(Extended x);
    double m_value = 0.0;
};

// Every store goes through here, so it is kept inline and cheap. The double
// nearest to x holds its top 53 bits. Only where the double's 12 bits below
// the 41st are all 0 can it have rounded x up across the 41st bit; there the
// sign of the exact residual says so, and a borrow restores x's own bits.
// Rounding at the 41st bit, ties away from zero and lower bits ignored, then
// works on the double's bits. Reading x's own significand instead would be
// slower: a load from the 80-bit store that holds it waits for that store.
inline double Real6::round(Extended x)
{
#ifdef QUILLMERE_PLAIN_STORES
    // Only for the benchmark that prices the exact stores against the same
    // code with a plain conversion.
    return static_cast<double>(x);
#endif
    const double nearest = static_cast<double>(x);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(nearest);
    const std::uint64_t sign = bits & 0x8000000000000000u;
    const std::uint64_t magnitude = bits & 0x7fffffffffffffffu;

    constexpr std::uint64_t smallest = std::uint64_t{1023 - 128} << 52; // 2^-128
    // (2 - 2^-40) 2^126 and above round to 2^127 or beyond, unless x lies
    // below its double.
    constexpr std::uint64_t roundsOver = ((std::uint64_t{1023 + 127} << 39) - 1) << 13 | std::uint64_t{1} << 12;
    // The common case in one test: within range, and the double did not
    // round x across the 41st bit.
    // The rounding itself is the stored value's wait, so it is one add and
    // one mask: the 41st bit added in, a carry moving into the exponent
    // (never into the sign, within range), the bits below cleared.
    if (magnitude - smallest < roundsOver - smallest && (magnitude & 0xfff) != 0)
        return std::bit_cast<double>((bits + 0x1000) & ~std::uint64_t{0x1fff});

    if (magnitude < smallest)
        return 0.0;
    if (magnitude >= 0x7ff0000000000000u)
        throw FloatError(x != x ? FloatError::Kind::Invalid : FloatError::Kind::Overflow);

    // Exponent and 40 fraction bits: the lowest is the 41st significant bit.
    std::uint64_t truncated = magnitude >> 12;
    if ((magnitude & 0xfff) == 0) {
        const Extended residual = x - static_cast<Extended>(nearest);
        if (sign ? residual > 0 : residual < 0) {
            if (magnitude == smallest)
                return 0.0;
            --truncated;
        }
    }
    const std::uint64_t rounded = (truncated + 1) >> 1; // a carry moves into the exponent
    if ((rounded >> 39) >= 1023 + 127)
        throw FloatError(FloatError::Kind::Overflow);
    return std::bit_cast<double>(sign | rounded << 13);
}

// 1 + 55 * 2^-39, the Real6 nearest to 1.0000000001: replaces a 1 that would
// make a later division by (x - 1) impossible.
inline const Real6 OnePlus = Real6::fromBytes({0x81, 0x37, 0x00, 0x00, 0x00, 0x00});

} // namespace GeneEng
