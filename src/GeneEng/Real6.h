// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

// Every store goes through here, so it is kept inline and cheap: rounded
// at the 41st bit of the 64-bit significand with integer arithmetic, ties
// away from zero and lower bits ignored, then written as the double whose
// value it is (its 13 lowest fraction bits 0).
inline double Real6::round(Extended x)
{
#ifdef QUILLMERE_PLAIN_STORES
    // Only for the benchmark that prices the exact stores against the same
    // code with a plain conversion.
    return static_cast<double>(x);
#endif
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    static_assert(sizeof(Extended) >= 10);
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&x) + sizeof significand, sizeof signAndExponent);
    constexpr int ExtendedBias = 16383;
    int exponent = signAndExponent & 0x7fff;
    if (exponent < ExtendedBias - 128) // below 2^-128, zeros and subnormals too
        return 0.0;
    if (exponent == 0x7fff) // infinity, or NaN with fraction bits below the integer bit
        throw FloatError((significand << 1) != 0 ? FloatError::Kind::Invalid : FloatError::Kind::Overflow);
    // The leading 1 and 39 fraction bits, plus the 41st bit.
    std::uint64_t kept = (significand >> 24) + ((significand >> 23) & 1);
    if (kept >> 40) { // the carry moves into the exponent; the bits below are all 0
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= ExtendedBias + 127)
        throw FloatError(FloatError::Kind::Overflow);
    const std::uint64_t sign = static_cast<std::uint64_t>(signAndExponent >> 15) << 63;
    const auto doubleExponent = static_cast<std::uint64_t>(exponent - ExtendedBias + 1023);
    return std::bit_cast<double>(sign | doubleExponent << 52 | (kept & ((std::uint64_t{1} << 39) - 1)) << 13);
}

// 1 + 55 * 2^-39, the Real6 nearest to 1.0000000001: replaces a 1 that would
// make a later division by (x - 1) impossible.
inline const Real6 OnePlus = Real6::fromBytes({0x81, 0x37, 0x00, 0x00, 0x00, 0x00});

} // namespace GeneEng
