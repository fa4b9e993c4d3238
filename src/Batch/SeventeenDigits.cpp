// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeventeenDigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace Batch {

namespace {

using Wide = unsigned __int128;

constexpr int Digits = 17;
// 5^27 is the largest power of five below 2^63.
constexpr int MostPowerOfFive = 27;

constexpr std::array<std::uint64_t, MostPowerOfFive + 1> PowersOfFive = [] {
    std::array<std::uint64_t, MostPowerOfFive + 1> powers{};
    std::uint64_t power = 1;
    for (auto &p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

constexpr std::uint64_t Lowest = 10000000000000000;   // 10^16
constexpr std::uint64_t Highest = 100000000000000000; // 10^17

// round(m 2^q 10^p), halves to even; nothing where the exact product does
// not fit.
std::optional<std::uint64_t> Scaled(std::uint64_t m, int q, int p)
{
    if (p > MostPowerOfFive || -p > MostPowerOfFive)
        return std::nullopt;
    const int shift = q + p; // 10^p = 5^p 2^p
    if (p >= 0) {
        const Wide product = Wide{m} * PowersOfFive[static_cast<std::size_t>(p)]; // < 2^117
        if (shift >= 0)
            return shift < 11 ? std::optional(static_cast<std::uint64_t>(product << shift)) : std::nullopt;
        if (-shift >= 117)
            return std::nullopt;
        const Wide half = Wide{1} << (-shift - 1);
        const Wide rest = product & ((half << 1) - 1);
        auto n = static_cast<std::uint64_t>(product >> -shift);
        if (rest > half || (rest == half && (n & 1) != 0))
            ++n;
        return n;
    }
    // Divided by 5^-p, which is odd, so no half is exact.
    if (shift < 0 || shift > 64)
        return std::nullopt;
    const Wide numerator = Wide{m} << shift;
    const std::uint64_t divisor = PowersOfFive[static_cast<std::size_t>(-p)];
    auto n = static_cast<std::uint64_t>(numerator / divisor);
    if (2 * (numerator % divisor) > divisor)
        ++n;
    return n;
}

// The 17 digits and the decimal exponent of the first.
std::optional<std::pair<std::uint64_t, int>> Significant(double magnitude)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased == 0x7ff)
        return std::nullopt;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int q = biased - 1075;
    // An estimate of floor(log10 magnitude), corrected below: 78913 / 2^18
    // is log10 2 to within 10^-6, and the shift rounds towards -infinity.
    int exponent = ((q + 52) * 78913) >> 18;
    for (int tries = 0; tries < 3; ++tries) {
        const std::optional<std::uint64_t> n = Scaled(m, q, Digits - 1 - exponent);
        if (!n)
            return std::nullopt;
        if (*n < Lowest) {
            --exponent;
        } else if (*n > Highest) {
            ++exponent;
        } else if (*n == Highest) { // 99999999999999999.5 and above
            return std::pair(Lowest, exponent + 1);
        } else {
            return std::pair(*n, exponent);
        }
    }
    return std::nullopt;
}

} // namespace

void AppendSeventeenDigits(std::string &out, double value)
{
    const std::optional<std::pair<std::uint64_t, int>> significant = Significant(std::fabs(value));
    char text[40];
    if (!significant || value == 0) {
        out.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, Digits).ptr);
        return;
    }
    const auto [n, exponent] = *significant;
    char digits[Digits + 1] = {};
    std::to_chars(digits, digits + sizeof digits, n); // exactly 17 digits: 10^16 <= n < 10^17
    int count = Digits;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    char *at = text;
    if (value < 0)
        *at++ = '-';
    const auto put = [&at](const char *from, int length) {
        for (int i = 0; i < length; ++i)
            *at++ = from[i];
    };
    if (exponent < -4 || exponent >= Digits) {
        *at++ = digits[0];
        if (count > 1) {
            *at++ = '.';
            put(digits + 1, count - 1);
        }
        *at++ = 'e';
        *at++ = exponent < 0 ? '-' : '+';
        const int power = std::abs(exponent);
        if (power < 10)
            *at++ = '0';
        at = std::to_chars(at, text + sizeof text, power).ptr;
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        put(digits, whole);
        if (count > whole) {
            *at++ = '.';
            put(digits + whole, count - whole);
        }
    } else {
        *at++ = '0';
        *at++ = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            *at++ = '0';
        put(digits, count);
    }
    out.append(text, at);
}

} // namespace Batch
