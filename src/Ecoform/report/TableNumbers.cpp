// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/report/TableNumbers.h"

#include <charconv>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Ecoform/report/DecimalDigits.h"

namespace Ecoform {

namespace {

using namespace DecimalDigits;

// The shortest digits that read back as the double, and the decimal
// exponent of the first: among the decimals within half a step of the
// value (the halves included where its significand is even, as reading
// rounds halves to even), those with the fewest digits, the nearest of
// them, halves to even. Worked out in 128-bit integers from the exact
// bounds, for magnitudes from 10^-11 to 2^53; nothing for the others,
// which to_chars writes.
struct TShortest {
    std::uint64_t digits; // without trailing zeros
    int count;            // of digits
    int exponent;
};

std::optional<TShortest> Shortest(double magnitude)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased >= 1075 + 1) // subnormal, or 2^53 and above
        return std::nullopt;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = fraction | std::uint64_t{1} << 52;
    const int q = biased - 1075;
    // In quarters of the last place: the value, and the bounds half a step
    // away, the lower one nearer at a power of two.
    const std::uint64_t centre = 4 * m;
    const std::uint64_t below = fraction == 0 && biased > 1 ? 1 : 2;
    // floor(log10 magnitude) or one less (see Significant in the precise
    // writer); the scaled value then has 17 or 18 whole digits.
    int exponent = ((q + 52) * 78913) >> 18;
    for (int tries = 0; tries < 2; ++tries) {
        const int p = 16 - exponent;
        const int shift = 2 - q - p; // the scaled quarters are divided by 2^shift
        // The value's remainder below is shifted up by `shift`: 57 bits and
        // 70 stay within 128.
        if (p < 0 || p > MostPowerOfFive || shift < 1 || shift > 70)
            return std::nullopt;
        const Wide five = PowersOfFive[static_cast<std::size_t>(p)];
        const Wide mid = centre * five, low = mid - below * five, high = mid + 2 * five;
        const Wide mask = (Wide{1} << shift) - 1;
        const auto whole = [shift](Wide x) { return static_cast<std::uint64_t>(x >> shift); };
        if (whole(mid) < PowersOfTen[16]) {
            --exponent; // only where the estimate was one too high
            continue;
        }
        // The candidates are the whole numbers from least to most. Here and
        // below in arithmetic rather than branches: the parity, the digits
        // dropped and the rounding vary from number to number, and each
        // branch on them would mispredict as often as not.
        const std::uint64_t open = m & 1;
        const std::uint64_t least = whole(low) + (static_cast<std::uint64_t>((low & mask) != 0) | open);
        const std::uint64_t most = whole(high) - (static_cast<std::uint64_t>((high & mask) == 0) & open);
        // Drop digits while a shorter candidate lies between them, and the
        // value's with them: divisions by the constant 10 are products. The
        // first drop is decided without a branch; further ones are rare.
        std::uint64_t a = least - 1, b = most, nearest = whole(mid);
        const Wide rest = mid & mask; // the value's fraction, in 2^-shift
        const Wide half = Wide{1} << (shift - 1);
        // Rounding with no digit dropped: the fraction against a half.
        std::uint64_t up = static_cast<std::uint64_t>(rest > half) | (static_cast<std::uint64_t>(rest == half) & nearest);
        const bool fractionLeft = rest != 0;
        const std::uint64_t a1 = a / 10, b1 = b / 10, n1 = nearest / 10;
        const auto last1 = static_cast<unsigned>(nearest - 10 * n1);
        const bool once = b1 > a1;
        const std::uint64_t up1 = static_cast<std::uint64_t>(last1 > 5) |
                                  (static_cast<std::uint64_t>(last1 == 5) & (static_cast<std::uint64_t>(fractionLeft) | n1));
        a = once ? a1 : a;
        b = once ? b1 : b;
        nearest = once ? n1 : nearest;
        up = once ? up1 : up;
        int dropped = once ? 1 : 0;
        if (once && b / 10 > a / 10) {
            bool droppedBelow = last1 != 0 || fractionLeft;
            unsigned last = 0;
            while (b / 10 > a / 10) {
                a /= 10;
                b /= 10;
                droppedBelow |= last != 0;
                last = static_cast<unsigned>(nearest % 10);
                nearest /= 10;
                ++dropped;
            }
            up = last > 5 || (last == 5 && (droppedBelow || (nearest & 1) != 0));
        }
        // The nearest of the candidates a + 1 .. b to the value, halves to even.
        nearest += up & 1;
        nearest = nearest <= a ? a + 1 : nearest > b ? b : nearest;
        // Digits of nearest: from its bit length, 1233 / 4096 being log10 2 nearly.
        const int guess = (64 - std::countl_zero(nearest | 1)) * 1233 >> 12;
        const int count = guess + (nearest >= PowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
        if (count > 17)
            return std::nullopt;
        return TShortest{nearest, count, exponent - 16 + dropped + count - 1};
    }
    return std::nullopt;
}

} // namespace

void AppendTableNumber(std::string &text, double value)
{
    if (std::isnan(value)) {
        text += "NA";
        return;
    }
    if (std::isinf(value)) {
        text += value > 0 ? "Inf" : "-Inf";
        return;
    }
    const std::optional<TShortest> shortest = value == 0 ? std::nullopt : Shortest(std::fabs(value));
    if (!shortest) {
        char digits[32];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        return;
    }
    const auto [n, count, exponent] = *shortest;
    char digits[40] = {}; // copied on in pieces of fixed length
    PutSeventeen(digits, n * PowersOfTen[static_cast<std::size_t>(17 - count)]);
    // to_chars's choice: the fixed form unless the exponent form is shorter.
    const int power = exponent < 0 ? -exponent : exponent;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (power >= 100 ? 3 : 2);
    const int fixedLength = exponent >= 0 ? (count > exponent + 1 ? count + 1 : exponent + 1) : 1 - exponent + count;
    constexpr std::size_t Room = 48;
    const std::size_t before = text.size();
    text.resize(before + Room);
    char *const from = text.data() + before;
    char *at = from;
    if (value < 0)
        *at++ = '-';
    if (scientificLength < fixedLength) {
        *at++ = digits[0];
        if (count > 1) {
            *at++ = '.';
            std::memcpy(at, digits + 1, 16);
            at += count - 1;
        }
        *at++ = 'e';
        *at++ = exponent < 0 ? '-' : '+';
        if (power < 10)
            *at++ = '0';
        at = std::to_chars(at, from + Room, power).ptr;
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        // Copies of fixed length, the point put between: whole digits
        // beyond the significant ones are PutSeventeen's zeros.
        std::memcpy(at, digits, 17);
        at[whole] = '.';
        std::memcpy(at + whole + 1, digits + whole, 16);
        at += count > whole ? count + 1 : whole;
    } else {
        std::memcpy(at, "0.0000000000000", 15);
        at += 1 - exponent;
        std::memcpy(at, digits, 17);
        at += count;
    }
    text.resize(static_cast<std::size_t>(at - text.data()));
}

std::string TableNumber(double value)
{
    std::string text;
    AppendTableNumber(text, value);
    return text;
}

std::optional<long long> ReadWholeNumber(std::string_view text, long long low, long long high)
{
    long long value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace Ecoform
