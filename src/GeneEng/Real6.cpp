// SPDX-License-Identifier: GPL-3.0-or-later
#include "Real6.h"

#include <cstring>

namespace GeneEng {

namespace {

// Converts between six stored bytes and a number in memory by moving bits through the 80-bit
// extended format. Byte 0 is the exponent; bytes 1 to 5, lowest first, hold the fraction with the
// sign as top bit. No rounding happens here, since 40 significant bits fit both formats.
constexpr int ExtendedBias = 16383;
constexpr int Real6Bias = 129;
constexpr int FractionBits = 39;

struct ExtendedParts {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

// Relies on the little-endian x87 layout: eight bytes of significand, then two of sign and
// exponent.
ExtendedParts split(Extended x)
{
    ExtendedParts parts{};
    std::memcpy(&parts.significand, &x, sizeof parts.significand);
    std::memcpy(&parts.signAndExponent, reinterpret_cast<const char *>(&x) + 8, sizeof parts.signAndExponent);
    return parts;
}

Extended join(const ExtendedParts &parts)
{
    Extended x = 0;
    std::memcpy(&x, &parts.significand, sizeof parts.significand);
    std::memcpy(reinterpret_cast<char *>(&x) + 8, &parts.signAndExponent, sizeof parts.signAndExponent);
    return x;
}

} // namespace

Real6 Real6::fromBytes(const Bytes &bytes)
{
    Real6 r;
    // The other five bytes are ignored, so they come back from bytes() as zeros.
    if (bytes[0] == 0)
        return r;
    std::uint64_t low = 0;
    for (int i = 5; i >= 1; --i)
        low = (low << 8) | bytes[i];
    const bool negative = (low >> FractionBits) & 1;
    const std::uint64_t fraction = low & ((std::uint64_t{1} << FractionBits) - 1);

    ExtendedParts parts{};
    // The stored form implies the leading 1, but extended keeps it as a real bit. It is put back
    // at bit 39, and the shift moves it to bit 63.
    parts.significand = ((std::uint64_t{1} << FractionBits) | fraction) << 24;
    parts.signAndExponent =
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (bytes[0] - Real6Bias + ExtendedBias));
    r.m_value = static_cast<double>(join(parts));
    return r;
}

Real6::Bytes Real6::bytes() const
{
    Bytes out{};
    if (m_value == 0)
        return out;
    const ExtendedParts parts = split(static_cast<Extended>(m_value));
    const int exponent = parts.signAndExponent & 0x7fff;
    const bool negative = parts.signAndExponent & 0x8000;
    std::uint64_t low = (parts.significand >> 24) & ((std::uint64_t{1} << FractionBits) - 1);
    if (negative)
        low |= std::uint64_t{1} << FractionBits;
    // Exponents run from -128 to 126, so this gives 1 to 255 and leaves 0 free for zero.
    out[0] = static_cast<std::uint8_t>(exponent - ExtendedBias + Real6Bias);
    for (int i = 1; i <= 5; ++i) {
        out[i] = static_cast<std::uint8_t>(low & 0xff);
        low >>= 8;
    }
    return out;
}

} // namespace GeneEng
