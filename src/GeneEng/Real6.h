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

// Every store goes through here, so it is kept inline and works on the bits:
// the 64-bit significand is cut to 40 bits (the 41st added, lower bits
// ignored) and the result is assembled directly as a double.
inline double Real6::round(Extended x)
{
    // Two loads that each lie within the 10-byte store of x, so the processor
    // can forward them: a 16-byte load would stall on every store.
    unsigned char raw[sizeof(Extended)];
    std::memcpy(raw, &x, 10);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, raw, 8);
    std::memcpy(&signAndExponent, raw + 8, 2);
    std::int64_t exponent = signAndExponent & 0x7fff; // bias 16383
    const std::uint64_t sign = std::uint64_t{signAndExponent & 0x8000u} << 48;

    if (exponent < 16383 - 128) // below 2^-128, zeros and denormals
        return 0.0;
    if (exponent == 0x7fff)
        throw FloatError(x != x ? FloatError::Kind::Invalid : FloatError::Kind::Overflow);

    std::uint64_t kept = (significand >> 24) + ((significand >> 23) & 1);
    if (kept >> 40) { // the carry moves into the exponent
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= 16383 + 127)
        throw FloatError(FloatError::Kind::Overflow);

    const std::uint64_t fraction = kept & ((std::uint64_t{1} << 39) - 1);
    return std::bit_cast<double>(sign | std::uint64_t(exponent - 16383 + 1023) << 52 | fraction << 13);
}

// 1 + 55 * 2^-39, the Real6 nearest to 1.0000000001: replaces a 1 that would
// make a later division by (x - 1) impossible.
inline const Real6 OnePlus = Real6::fromBytes({0x81, 0x37, 0x00, 0x00, 0x00, 0x00});

} // namespace GeneEng
