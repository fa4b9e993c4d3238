// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/form/Conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace Ecoform {

using GeneEng::Extended;
using GeneEng::FloatError;
using GeneEng::Real6;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// The length of the decimal number at the start of text: a sign, digits
// with an optional point and fraction (one digit at least), an exponent.
std::size_t NumberLength(std::string_view text, bool integerOnly)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerStart = at;
    at = SkipDigits(text, at);
    std::size_t digitCount = at - integerStart;
    if (!integerOnly && at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        at = SkipDigits(text, at);
        digitCount += at - fractionStart;
    }
    if (digitCount == 0)
        return 0;
    if (!integerOnly && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t end = SkipDigits(text, exponent);
        if (end == exponent)
            return 0;
        at = end;
    }
    return at;
}

// The power of ten of a number's first significant digit: 2 for "123",
// -3 for "0.00123" and "1.23e-3" alike, however many zeros are written out;
// numbers far beyond any range give a large value of the right sign. For a
// number as NumberLength accepts it, not zero.
long long DecimalExponent(std::string_view number)
{
    constexpr long long Far = 1'000'000'000'000LL;
    std::size_t at = number.find_first_not_of("+-");
    const std::size_t pointAt = number.find('.');
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::size_t mantissaEnd = std::min(exponentAt, number.size());
    long long power = 0;
    at = number.find_first_not_of("0.", at);
    if (at >= mantissaEnd)
        return 0;
    if (pointAt == std::string_view::npos || at < pointAt)
        power = static_cast<long long>(std::min(pointAt, mantissaEnd) - at) - 1;
    else
        power = -static_cast<long long>(at - pointAt);
    if (exponentAt != std::string_view::npos) {
        long long exponent = 0;
        const std::string_view written = number.substr(exponentAt + 1);
        const bool negative = !written.empty() && written.front() == '-';
        for (const char c : written)
            if (IsDigit(c))
                exponent = std::min(Far, exponent * 10 + (c - '0'));
        power += negative ? -exponent : exponent;
    }
    return power;
}

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// A whole text that is a sign, digits and at most one point, without
// exponent, of at most 19 significant digits and 27 decimals: its digits as
// an integer over a power of ten, both exact, so one correctly rounded
// division gives what the full conversion gives. Nothing for any other text,
// which the full conversion then reads or refuses.
std::optional<Extended> PlainDecimal(std::string_view text)
{
    constexpr int MostDigits = 19;   // below 2^64
    constexpr int MostDecimals = 27; // 10^27 = 2^27 5^27 is exact in 64 bits
    static constexpr auto PowersOfTen = [] {
        std::array<Extended, MostDecimals + 1> powers{};
        Extended power = 1;
        for (Extended &p : powers) {
            p = power;
            power *= 10;
        }
        return powers;
    }();
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++at;
    std::uint64_t digits = 0; // wraps only past MostDigits, which is refused below
    int count = 0, significant = 0, decimals = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c)) {
            const auto digit = static_cast<std::uint64_t>(c - '0');
            ++count;
            decimals += point;
            significant += digits != 0 || digit != 0;
            digits = digits * 10 + digit;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || significant > MostDigits || decimals > MostDecimals)
        return std::nullopt;
    Extended value = static_cast<Extended>(digits);
    if (decimals > 0)
        value /= PowersOfTen[static_cast<std::size_t>(decimals)];
    return negative ? -value : value;
}

// The value of text if all of it is one number; beyond the stored range it
// raises "Floating point overflow".
std::optional<Real6> WholeNumber(std::string_view text)
{
    if (const std::optional<Extended> plain = PlainDecimal(text))
        return Real6(*plain);
    if (text.empty() || NumberLength(text, false) != text.size())
        return std::nullopt;
    const bool explicitPlus = text.front() == '+';
    const std::string_view digits = explicitPlus ? text.substr(1) : text;
    Extended value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small to store is zero; too large is an overflow.
        if (DecimalExponent(digits) < 0)
            return Real6();
        throw FloatError(FloatError::Kind::Overflow);
    }
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return Real6(value);
}

} // namespace

Real6 StrictReal(std::string_view text)
{
    std::string_view number = WithoutLeadingBlanks(text);
    number = number.substr(0, number.find_last_not_of(' ') + 1);
    if (const std::optional<Real6> value = WholeNumber(number))
        return *value;
    throw ConversionError(std::string(text));
}

bool IsStrictNumber(std::string_view text)
{
    try {
        StrictReal(text);
    } catch (const ConversionError &) {
        return false;
    } catch (const GeneEng::FloatError &) {
    }
    return true;
}

Real6 LenientReal(std::string_view text)
{
    return WholeNumber(WithoutLeadingBlanks(text)).value_or(Real6());
}

std::int16_t LenientInt(std::string_view text)
{
    const std::string_view number = WithoutLeadingBlanks(text);
    if (number.empty() || NumberLength(number, true) != number.size())
        return 0;
    const std::string_view digits = number.front() == '+' ? number.substr(1) : number;
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

bool RealInRange(std::string_view text, Real6 high, Real6 low, Real6 &value)
{
    value = LenientReal(text);
    return Extended(low) <= value && value <= Extended(high);
}

bool IntInRange(std::string_view text, int high, int low, std::int16_t &value)
{
    value = LenientInt(text);
    return low <= value && value <= high;
}

Real6 OneAdjusted(Real6 value)
{
    return value == Real6(1) ? GeneEng::OnePlus : value;
}

} // namespace Ecoform
