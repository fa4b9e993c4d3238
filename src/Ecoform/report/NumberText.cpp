// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/report/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "Ecoform/report/DecimalDigits.h"

namespace Ecoform {

using GeneEng::Extended;

namespace {

// Turns binary numbers into decimal text without intermediate rounding error, by two routes. The
// quick one scales the value by a power of ten in 128-bit integers and rounds once; it returns an
// empty optional where 18 significant digits might not be enough. The slow one, Exact followed by
// RoundDigits, expands the value in full in a Natural and rounds the digit string. Rounded tries
// the quick route first and serves FormatFixed and FormatReportNumber, while both
// AppendReportNumber overloads start with the quick one and fall back on FormatReportNumber.
// FormatFloat23 uses the slow route alone.
constexpr int MaxSignificantDigits = 18;

// The exact decimal expansion of a finite binary value: digits (no leading
// zeros, "0" for zero) and how many of them lie after the decimal point.
struct ExactDecimal {
    bool negative = false;
    std::string digits;
    int fractionDigits = 0;
};

// A natural number as little-endian base-10^9 limbs.
class Natural {
public:
    explicit Natural(std::uint64_t value)
    {
        // Runs at least once, so zero still gets a limb and Decimal can rely on back().
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % Base));
            value /= Base;
        } while (value != 0);
    }

    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            // A limb below 10^9 times a 32-bit factor, plus a carry no larger than that factor,
            // stays below 2^63.
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % Base);
            carry = product / Base;
        }
        while (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry % Base));
            carry /= Base;
        }
    }

    // Multiplies by base^exponent in steps whose products fit 64 bits.
    void MultiplyByPower(std::uint32_t base, std::uint32_t step, int stepExponent, int exponent)
    {
        // step must equal base^stepExponent and fit 32 bits. For 5^64 this makes five
        // multiplications by 5^12, then four by 5.
        for (; exponent >= stepExponent; exponent -= stepExponent)
            Multiply(step);
        for (; exponent > 0; --exponent)
            Multiply(base);
    }

    std::string Decimal() const
    {
        std::string text = std::to_string(m_limbs.back());
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            // Only the top limb goes without padding: limbs 5 and 1, lowest first, are 1000000005,
            // not 15.
            text += std::string(9 - part.size(), '0') + part;
        }
        return text;
    }

private:
    static constexpr std::uint32_t Base = 1000000000;
    std::vector<std::uint32_t> m_limbs;
};

// The value must be finite. Trailing zeros stay in: 0.5 becomes 2^63 * 5^64, a 5 and 63 zeros,
// with fractionDigits 64.
ExactDecimal Exact(Extended value)
{
    ExactDecimal exact;
    exact.negative = std::signbit(value) && value != 0;
    if (value == 0) {
        exact.digits.assign(1, '0');
        return exact;
    }
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(value), &exponent);
    // frexp gives a fraction from 0.5 to below 1, so scaled by 2^64 it is a whole number from 2^63
    // up that fits 64 bits and loses none of an 80-bit value's significand.
    Natural number(static_cast<std::uint64_t>(std::ldexp(fraction, 64)));
    exponent -= 64;
    if (exponent >= 0) {
        number.MultiplyByPower(2, 1u << 29, 29, exponent);
    } else {
        // m / 2^e = m * 5^e / 10^e
        number.MultiplyByPower(5, 244140625, 12, -exponent);
        exact.fractionDigits = -exponent;
    }
    exact.digits = number.Decimal();
    return exact;
}

// Rounds a digit string to its first `keep` digits, halves away from zero
// (the value is exact, so a next digit of 5 or more rounds up). The result
// may be one digit longer after a carry.
std::string RoundDigits(const std::string &digits, std::size_t keep)
{
    std::string kept = digits.substr(0, keep);
    if (keep >= digits.size() || digits[keep] < '5')
        return kept;
    // Carries leftwards through the nines: "9995" kept to 3 digits turns 999 into 000 and gets a 1
    // in front, "1000".
    for (auto digit = kept.rbegin(); digit != kept.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return kept;
        }
        *digit = '0';
    }
    return "1" + kept;
}

struct FixedDigits {
    bool negative = false;
    std::string integer; // at least one digit
    std::string fraction;
};

// The integer part takes at least one of the 18 digits, even when it is 0.
constexpr int FastDecimals = MaxSignificantDigits - 1;

using DecimalDigits::PowersOfTen;
// With no decimals the limit below is PowersOfTen[18], so that index has to exist.
static_assert(PowersOfTen.size() > MaxSignificantDigits);

// The common case, where every digit shown lies within the 18 significant
// ones: |value| 10^decimals rounded exactly in 128-bit integers from the
// value's own significand and exponent, without the full decimal
// expansion. Nothing where that does not hold.
std::optional<std::uint64_t> ScaledWithinSignificantDigits(Extended value, int decimals)
{
    if (decimals < 0 || decimals > FastDecimals || !std::isfinite(value))
        return std::nullopt;
    const Extended magnitude = std::fabs(value);
    // Integer digits and decimals together may not exceed 18: with 3 decimals the value must be
    // below 10^15.
    if (!(magnitude < static_cast<Extended>(PowersOfTen[static_cast<std::size_t>(MaxSignificantDigits - decimals)])))
        return std::nullopt;
    std::uint64_t mantissa = 0;
    std::uint16_t biased = 0;
    std::memcpy(&mantissa, &magnitude, sizeof mantissa);
    // The 80-bit format holds the 64-bit significand first, with its leading 1 stored, then sign
    // and exponent in two bytes. fabs has cleared the sign, so these 16 bits are the exponent
    // alone.
    std::memcpy(&biased, reinterpret_cast<const char *>(&magnitude) + sizeof mantissa, sizeof biased);
    // magnitude = mantissa / 2^shift exactly; shift > 0 as magnitude < 10^18 < 2^63.
    const int shift = 16446 - biased;
    using Wide = unsigned __int128;
    const Wide product = Wide{mantissa} * PowersOfTen[static_cast<std::size_t>(decimals)]; // < 2^124
    // From a shift of 125 on the product is below half a unit and rounds to 0. Returning here also
    // keeps the shifts below within 128 bits.
    if (mantissa == 0 || shift >= 125)
        return 0;
    const Wide half = Wide{1} << (shift - 1);
    auto scaled = static_cast<std::uint64_t>(product >> shift);
    // The bits shifted out are the exact remainder, so a tie is seen as a tie. 2.5 with no
    // decimals has shift 62, quotient 2 and a remainder of exactly half, giving 3.
    if ((product & ((half << 1) - 1)) >= half)
        ++scaled;
    return scaled;
}

std::optional<FixedDigits> RoundedWithinSignificantDigits(Extended value, int decimals)
{
    const std::optional<std::uint64_t> within = ScaledWithinSignificantDigits(value, decimals);
    if (!within)
        return std::nullopt;
    FixedDigits fixed;
    fixed.negative = std::signbit(value) && value != 0;
    const std::uint64_t scaled = *within;
    const std::uint64_t unit = PowersOfTen[static_cast<std::size_t>(decimals)];
    fixed.integer = std::to_string(scaled / unit);
    // With no decimals the remainder's text would still be "0", one character more than the
    // padding count allows. Otherwise zeros are put back in front: 105 with 2 decimals is "1" and
    // "05".
    if (decimals > 0) {
        const std::string fraction = std::to_string(scaled % unit);
        fixed.fraction = std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return fixed;
}

// Here the slow route handles what the quick one declined: large values or more than 17 decimals.
// An integer part of "0" counts as one of the 18 digits.
FixedDigits Rounded(Extended value, int decimals)
{
    if (std::optional<FixedDigits> fixed = RoundedWithinSignificantDigits(value, decimals))
        return std::move(*fixed);
    const ExactDecimal exact = Exact(value);
    const int digitCount = static_cast<int>(exact.digits.size());
    std::string integer = digitCount > exact.fractionDigits
                              ? exact.digits.substr(0, digitCount - exact.fractionDigits)
                              : "0";
    std::string fraction = exact.fractionDigits > digitCount
                               ? std::string(exact.fractionDigits - digitCount, '0') + exact.digits
                               : exact.digits.substr(digitCount - exact.fractionDigits);

    const int integerDigits = static_cast<int>(integer.size());
    // Negative when the integer part alone exceeds 18 digits. 12345678901234567890 has 20, so
    // keptDecimals is -2 and keep is 18; the text becomes 12345678901234567900.
    const int keptDecimals = std::min(decimals, MaxSignificantDigits - integerDigits);
    const std::size_t keep = static_cast<std::size_t>(integerDigits + keptDecimals);
    std::string digits = integer + fraction;
    // Needed for zero, whose only digit can be fewer than keep; the subtraction for carry would
    // then wrap around. Other values have at least 19 digits from Exact.
    digits.resize(std::max(digits.size(), keep), '0');
    std::string rounded = RoundDigits(digits, keep);
    const std::size_t carry = rounded.size() - keep;
    // A carry lengthens the integer part, never the fraction, so the split moves by one place.
    const std::size_t integerSize = static_cast<std::size_t>(integerDigits) + carry;

    FixedDigits fixed;
    fixed.negative = exact.negative;
    rounded.resize(std::max(rounded.size(), integerSize), '0');
    fixed.integer = rounded.substr(0, integerSize);
    fixed.fraction = rounded.substr(integerSize);
    fixed.fraction.resize(static_cast<std::size_t>(decimals), '0');
    return fixed;
}

std::string Grouped(const std::string &integer, const std::string &thousands)
{
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // Counts from the right: 1234567 gets its separators before the 2 and the 5, where 6 and 3
        // digits are left.
        if (i != 0 && (integer.size() - i) % 3 == 0)
            text += thousands;
        text += integer[i];
    }
    return text;
}

// Expects more than 18 integer digits without leading zeros, already rounded, so cutting at 18
// loses only zeros. 10^20 gives "1E20", with no decimal separator.
std::string Scientific(const std::string &integer, const std::string &decimal)
{
    std::string significant = integer.substr(0, MaxSignificantDigits);
    significant.erase(significant.find_last_not_of('0') + 1);
    std::string text(1, significant[0]);
    if (significant.size() > 1)
        text += decimal + significant.substr(1);
    return text + "E" + std::to_string(integer.size() - 1);
}

} // namespace

std::string FormatFixed(Extended value, int decimals)
{
    const FixedDigits fixed = Rounded(value, decimals);
    std::string text = (fixed.negative ? "-" : "") + fixed.integer;
    if (decimals > 0)
        text += "." + fixed.fraction;
    return text;
}

std::string FormatReportNumber(Extended value, int decimals, const std::string &thousands,
                               const std::string &decimal)
{
    const FixedDigits fixed = Rounded(value, decimals);
    const std::string sign = fixed.negative ? "-" : "";
    if (fixed.integer.size() > MaxSignificantDigits)
        return sign + Scientific(fixed.integer, decimal);
    return sign + Grouped(fixed.integer, thousands) + decimal + fixed.fraction;
}

namespace {

// |value| 10^decimals as ScaledWithinSignificantDigits gives it, for a value
// that is a double: its bits are read straight from where it stands, where
// the 80-bit value's would wait on the store that writes it.
std::optional<std::uint64_t> ScaledDoubleWithinSignificantDigits(double value, int decimals)
{
    if (decimals < 0 || decimals > FastDecimals || !std::isfinite(value))
        return std::nullopt;
    const double magnitude = std::fabs(value);
    if (!(magnitude < static_cast<double>(PowersOfTen[static_cast<std::size_t>(MaxSignificantDigits - decimals)])))
        return std::nullopt;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    if (bits == 0)
        return 0;
    // magnitude = mantissa / 2^shift exactly. Whole numbers from 2^53 on
    // and values below the doubles' normal range go the 80-bit way.
    const int shift = 1075 - biased;
    // A shift below 1 means 2^52 or more, where half would need a negative shift count. An
    // exponent field of 0 means the leading 1 added below is not there.
    if (biased == 0 || shift < 1)
        return ScaledWithinSignificantDigits(static_cast<Extended>(value), decimals);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    using Wide = unsigned __int128;
    const Wide product = Wide{mantissa} * PowersOfTen[static_cast<std::size_t>(decimals)]; // < 2^113
    if (shift >= 114)
        return 0; // below half a unit
    const Wide half = Wide{1} << (shift - 1);
    auto scaled = static_cast<std::uint64_t>(product >> shift);
    // Same tie rule as the 80-bit route: 0.125 with 2 decimals is 12.5 after scaling and becomes
    // 13.
    if ((product & ((half << 1) - 1)) >= half)
        ++scaled;
    return scaled;
}

// scaled is at most 10^18, 19 digits, and decimals at most 17, so the buffer holds every digit.
// 1234567 with 3 decimals is written as 1, 234 and 567.
void AppendScaled(std::string &out, std::uint64_t scaled, bool negative, int decimals, const std::string &thousands,
                  const std::string &decimal)
{
    // The digits, last first: the fraction, then the integer part.
    char digits[MaxSignificantDigits + 2];
    char *first = std::end(digits);
    std::uint64_t rest = scaled;
    for (int d = 0; d < decimals; ++d) {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    const char *const fraction = first;
    // Runs at least once, so a value below 1 gets its leading 0.
    do {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    const auto integerDigits = static_cast<std::size_t>(fraction - first);
    if (negative)
        out += '-';
    if (integerDigits <= 3 || thousands.empty()) {
        out.append(first, integerDigits); // no group to mark: the common case
    } else {
        for (std::size_t i = 0; i < integerDigits; ++i) {
            if (i != 0 && (integerDigits - i) % 3 == 0)
                out += thousands;
            out += first[i];
        }
    }
    out += decimal;
    out.append(fraction, static_cast<std::size_t>(decimals));
}

} // namespace

void AppendReportNumber(std::string &out, Extended value, int decimals, const std::string &thousands,
                        const std::string &decimal)
{
    // Test the optional, not the number in it: a scaled 0 is a valid result.
    const std::optional<std::uint64_t> scaled = ScaledWithinSignificantDigits(value, decimals);
    if (!scaled) {
        out += FormatReportNumber(value, decimals, thousands, decimal);
        return;
    }
    // The sign comes from the value, since scaled has none: -0.0001 with 3 decimals is "-0.000",
    // while negative zero has no sign.
    AppendScaled(out, *scaled, std::signbit(value) && value != 0, decimals, thousands, decimal);
}

void AppendReportNumber(std::string &out, double value, int decimals, const std::string &thousands,
                        const std::string &decimal)
{
    const std::optional<std::uint64_t> scaled = ScaledDoubleWithinSignificantDigits(value, decimals);
    if (!scaled) {
        out += FormatReportNumber(value, decimals, thousands, decimal);
        return;
    }
    AppendScaled(out, *scaled, std::signbit(value) && value != 0, decimals, thousands, decimal);
}

std::string FormatFloat23(Extended value)
{
    constexpr std::size_t Significant = 15;
    const ExactDecimal exact = Exact(value);
    const std::string sign = exact.negative ? "-" : " ";
    if (value == 0)
        return sign + "0.00000000000000E+0000";
    std::string digits = RoundDigits(exact.digits, Significant);
    // Taken from the unrounded digit count: 0.5 has 64 digits, 64 of them after the point, so -1.
    int exponent = static_cast<int>(exact.digits.size()) - exact.fractionDigits - 1;
    // A carry leaves 16 digits, a 1 and zeros; dropping the last zero and raising the exponent
    // keeps the value and the width of 23.
    if (digits.size() > Significant) {
        digits.pop_back();
        ++exponent;
    }
    digits.resize(Significant, '0');
    const std::string power = std::to_string(std::abs(exponent));
    return sign + digits.substr(0, 1) + "." + digits.substr(1) + "E" + (exponent < 0 ? "-" : "+") +
           std::string(4 - power.size(), '0') + power;
}

} // namespace Ecoform
