// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeventeenDigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// m 2^q 10^p split into its whole part and what the fraction is against a
// half; nothing where the exact product does not fit.
struct TScaled {
    std::uint64_t whole;
    enum TFraction { None, BelowHalf, Half, AboveHalf } fraction;
};

std::optional<TScaled> Scaled(std::uint64_t m, int q, int p)
{
    if (p > MostPowerOfFive || -p > MostPowerOfFive)
        return std::nullopt;
    const int shift = q + p; // 10^p = 5^p 2^p
    if (p >= 0) {
        const Wide product = Wide{m} * PowersOfFive[static_cast<std::size_t>(p)]; // < 2^117
        if (shift >= 0) {
            if (shift >= 11)
                return std::nullopt;
            return TScaled{static_cast<std::uint64_t>(product << shift), TScaled::None};
        }
        if (-shift >= 117)
            return std::nullopt;
        const Wide half = Wide{1} << (-shift - 1);
        const Wide rest = product & ((half << 1) - 1);
        const auto whole = product >> -shift;
        if (whole >> 64 != 0)
            return std::nullopt;
        return TScaled{static_cast<std::uint64_t>(whole), rest == 0      ? TScaled::None
                                                          : rest < half  ? TScaled::BelowHalf
                                                          : rest == half ? TScaled::Half
                                                                         : TScaled::AboveHalf};
    }
    // Divided by 5^-p, which is odd, so no half is exact.
    if (shift < 0 || shift > 64)
        return std::nullopt;
    const Wide numerator = Wide{m} << shift;
    const std::uint64_t divisor = PowersOfFive[static_cast<std::size_t>(-p)];
    const Wide whole = numerator / divisor;
    if (whole >> 64 != 0)
        return std::nullopt;
    const auto rest = static_cast<std::uint64_t>(numerator % divisor);
    return TScaled{static_cast<std::uint64_t>(whole), rest == 0                ? TScaled::None
                                                      : 2 * Wide{rest} < divisor ? TScaled::BelowHalf
                                                                                 : TScaled::AboveHalf};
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
    // An estimate of floor(log10 magnitude), one too low where a power of
    // ten lies within the binade: 78913 / 2^18 is log10 2 to within 10^-6,
    // and the shift rounds towards -infinity. Then the value has 17 or 18
    // whole digits; the 18th is rounded off from the same product, so one
    // product serves both.
    int exponent = ((q + 52) * 78913) >> 18;
    for (int tries = 0; tries < 3; ++tries) {
        const std::optional<TScaled> x = Scaled(m, q, Digits - 1 - exponent);
        if (!x)
            return std::nullopt;
        if (x->whole < Lowest) {
            --exponent;
            continue;
        }
        if (x->whole >= 10 * Highest) {
            ++exponent;
            continue;
        }
        if (x->whole < Highest) {
            // Halves to even.
            const bool up = x->fraction == TScaled::AboveHalf || (x->fraction == TScaled::Half && (x->whole & 1) != 0);
            const std::uint64_t n = x->whole + (up ? 1 : 0);
            return n == Highest ? std::pair(Lowest, exponent + 1) : std::pair(n, exponent);
        }
        // 18 digits: the last and the fraction after it decide.
        const std::uint64_t n = x->whole / 10;
        const auto last = static_cast<unsigned>(x->whole % 10);
        const bool up = last > 5 || (last == 5 && (x->fraction != TScaled::None || (n & 1) != 0));
        return std::pair(n + (up ? 1 : 0), exponent + 1); // below 10^17: the value is under 2 10^17
    }
    return std::nullopt;
}

// Two digits at a time from one table, in independent halves: a loop of
// divisions by 100 would wait on each one in turn.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void PutFour(char *to, std::uint32_t x)
{
    std::memcpy(to, &DigitPairs[2 * (x / 100)], 2);
    std::memcpy(to + 2, &DigitPairs[2 * (x % 100)], 2);
}

void PutEight(char *to, std::uint32_t x)
{
    PutFour(to, x / 10000);
    PutFour(to + 4, x % 10000);
}

// 10^16 <= n < 10^17: exactly 17 digits.
void PutSeventeen(char *to, std::uint64_t n)
{
    const std::uint64_t high = n / 100000000;
    const auto first = static_cast<std::uint32_t>(high / 100000000);
    to[0] = static_cast<char>('0' + first);
    PutEight(to + 1, static_cast<std::uint32_t>(high % 100000000));
    PutEight(to + 9, static_cast<std::uint32_t>(n % 100000000));
}

// Digits without the trailing zeros, 1 .. 17, found eight at a time from
// the last: a loop over them would mispredict at its end.
int SignificantCount(const char (&digits)[Digits])
{
    constexpr std::uint64_t Zeros = 0x3030303030303030;
    std::uint64_t last = 0, middle = 0;
    std::memcpy(&last, digits + 9, 8);
    std::memcpy(&middle, digits + 1, 8);
    last ^= Zeros;
    middle ^= Zeros;
    // Little-endian: the last digit is the highest byte.
    if (last != 0)
        return Digits - std::countl_zero(last) / 8;
    if (middle != 0)
        return 9 - std::countl_zero(middle) / 8;
    return 1;
}

} // namespace

void AppendSeventeenDigits(std::string &out, double value)
{
    const std::optional<std::pair<std::uint64_t, int>> significant = Significant(std::fabs(value));
    if (!significant || value == 0) {
        char text[40];
        out.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, Digits).ptr);
        return;
    }
    const auto [n, exponent] = *significant;
    char digits[Digits];
    PutSeventeen(digits, n);
    const int count = SignificantCount(digits);
    // Written in place: room for the longest text, cut to what was written.
    constexpr std::size_t Room = 48;
    const std::size_t before = out.size();
    out.resize(before + Room);
    char *const from = out.data() + before;
    char *at = from;
    if (value < 0)
        *at++ = '-';
    if (exponent < -4 || exponent >= Digits) {
        *at++ = digits[0];
        if (count > 1) {
            *at++ = '.';
            std::memcpy(at, digits + 1, Digits - 1);
            at += count - 1;
        }
        *at++ = 'e';
        *at++ = exponent < 0 ? '-' : '+';
        const int power = std::abs(exponent);
        if (power < 10)
            *at++ = '0';
        at = std::to_chars(at, from + Room, power).ptr;
    } else if (exponent >= 0) {
        // Copies of fixed length, the point put between: the lengths vary
        // from number to number, and loops over them would mispredict.
        const int whole = exponent + 1;
        std::memcpy(at, digits, Digits);
        at[whole] = '.';
        std::memcpy(at + whole + 1, digits + whole, Digits - 1);
        at += count > whole ? count + 1 : whole;
    } else {
        std::memcpy(at, "0.0000", 6);
        at += 1 - exponent; // "0." and -exponent - 1 zeros
        std::memcpy(at, digits, Digits);
        at += count;
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

} // namespace Batch
