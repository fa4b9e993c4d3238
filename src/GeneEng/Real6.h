#pragma once

#include <array>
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

// 1 + 55 * 2^-39, the Real6 nearest to 1.0000000001: replaces a 1 that would
// make a later division by (x - 1) impossible.
inline const Real6 OnePlus = Real6::fromBytes({0x81, 0x37, 0x00, 0x00, 0x00, 0x00});

} // namespace GeneEng
