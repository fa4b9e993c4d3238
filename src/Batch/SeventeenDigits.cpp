// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeventeenDigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "Ecoform/report/DecimalDigits.h"

namespace Batch {

namespace {

using namespace Ecoform::DecimalDigits;

constexpr int Digits = 17;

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
    char digits[40] = {}; // copied on in pieces of fixed length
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
