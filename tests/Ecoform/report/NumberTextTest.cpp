// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Ecoform/report/NumberText.h"
#include "GeneEng/Real6.h"

using namespace Ecoform;
using GeneEng::Extended;
using GeneEng::Real6;

namespace {

// Checks the text of numbers against tables of expected strings, then compares two overloads over
// many generated doubles. Each table row becomes a test of its own, and its fixture only carries
// the row. The double overload of AppendReportNumber is held to the Extended one, so a change to
// either must keep both alike. The marker is 1e30 passed through Real6, which keeps fewer bits, so
// its text begins 999999999999534742 and not with a 1.
const Extended InfiniteMarker = Real6(1e30L);

struct FixedCase {
    Extended value;
    int decimals;
    const char *text;
};

class FixedText : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedText, RoundsTheExactValueHalvesAwayFromZero)
{
    EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedText,
    testing::Values(FixedCase{2.0625L, 3, "2.063"}, FixedCase{-2.0625L, 3, "-2.063"},
                    FixedCase{Real6(20.83L), 3, "20.830"}, FixedCase{0.0L, 3, "0.000"},
                    FixedCase{-0.0L, 3, "0.000"}, FixedCase{-0.0004L, 3, "-0.000"},
                    FixedCase{0.0625L, 3, "0.063"}, FixedCase{0.99951L, 3, "1.000"},
                    FixedCase{999.9996L, 3, "1000.000"}, FixedCase{12.34L, 1, "12.3"},
                    FixedCase{999999999999999.9996L, 3, "1000000000000000.000"},
                    FixedCase{-1e-4000L, 3, "-0.000"}, FixedCase{2.5L, 0, "3"}, FixedCase{0.5L, 17, "0.50000000000000000"},
                    FixedCase{0.25L, 1, "0.3"}, FixedCase{250.0L, 0, "250"},
                    FixedCase{InfiniteMarker, 3, "999999999999534742000000000000.000"},
                    // 18 significant digits: the last decimals are already beyond them
                    FixedCase{1234567890123456.75L, 3, "1234567890123456.750"},
                    FixedCase{12345678901234567.25L, 3, "12345678901234567.300"},
                    FixedCase{123456789012345678.5L, 3, "123456789012345679.000"}));

struct ReportCase {
    Extended value;
    int decimals;
    // A string and not a character, since a separator may take several bytes: the no-break space
    // in the last case is two in UTF-8.
    const char *thousands;
    const char *decimal;
    const char *text;
};

class ReportNumber : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportNumber, GroupsOrGoesScientific)
{
    const ReportCase &c = GetParam();
    EXPECT_EQ(FormatReportNumber(c.value, c.decimals, c.thousands, c.decimal), c.text);
    // The row starts with text to show that appending leaves what is already there.
    std::string row = "12 \t ";
    AppendReportNumber(row, c.value, c.decimals, c.thousands, c.decimal);
    EXPECT_EQ(row, std::string("12 \t ") + c.text);
}

// Grouping still holds for 123456789012345678, while 1e19 and 2.5e20 take an exponent form that
// ignores the number of decimals: 2.5E20 with 3 of them. With 0 decimals the decimal separator
// stays, so 999.5 ends in a point, unlike the text of FormatFixed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportNumber,
    testing::Values(ReportCase{94.826L, 2, ",", ".", "94.83"},
                    ReportCase{-0.18L, 3, ",", ".", "-0.180"},
                    ReportCase{1000.5L, 2, ",", ".", "1,000.50"},
                    ReportCase{1234567.125L, 3, ".", ",", "1.234.567,125"},
                    ReportCase{999.999L, 2, ",", ".", "1,000.00"},
                    ReportCase{-0.001L, 2, ",", ".", "-0.00"},
                    ReportCase{InfiniteMarker, 2, ",", ".", "9.99999999999534742E29"},
                    ReportCase{InfiniteMarker, 2, ".", ",", "9,99999999999534742E29"},
                    ReportCase{2.5e20L, 3, ",", ".", "2.5E20"},
                    ReportCase{-1e19L, 3, ",", ".", "-1E19"},
                    ReportCase{123456789012345678.0L, 2, ",", ".",
                               "123,456,789,012,345,678.00"},
                    // Exact halves round away from zero; the last values within
                    // 18 digits, and the first beyond; tiny and subnormal values.
                    ReportCase{0.125L, 2, ",", ".", "0.13"},
                    ReportCase{-0.125L, 2, ",", ".", "-0.13"},
                    ReportCase{0.0625L, 3, ",", ".", "0.063"},
                    ReportCase{9999999999999999.5L, 2, ",", ".", "9,999,999,999,999,999.50"},
                    ReportCase{99999999999999999.0L, 2, "'", ".", "99'999'999'999'999'999.00"},
                    ReportCase{999999999999999.9995L, 3, ",", ".", "1,000,000,000,000,000.000"},
                    ReportCase{0.0L, 2, ",", ".", "0.00"},
                    ReportCase{-0.0L, 2, ",", ".", "0.00"},
                    ReportCase{-1e-4000L, 3, ",", ".", "-0.000"},
                    ReportCase{3e-4940L, 2, ",", ".", "0.00"},
                    ReportCase{0x1p-128L, 3, ",", ".", "0.000"},
                    ReportCase{999.5L, 0, ",", ".", "1,000."},
                    ReportCase{1234.5678L, 3, "\u00a0", "\u066b", "1\u00a0234\u066b568"}));

// A stored value is a double, and its text is found from the double's own
// bits: the same text as of the value widened to 80 bits, for every kind of
// double, every number of decimals and with or without thousands.
TEST(ReportNumber, ADoubleIsWrittenAsItsWidenedValue)
{
    // The argument type picks the overload: the cast sends the value through the Extended one, the
    // plain double through the other. A failed ASSERT_EQ leaves only this lambda, so the loop goes
    // on, and hexfloat prints the failing double exactly.
    const auto expectSame = [](double value, int decimals, const std::string &thousands) {
        std::string widened = "x", direct = "x";
        AppendReportNumber(widened, static_cast<Extended>(value), decimals, thousands, ".");
        AppendReportNumber(direct, value, decimals, thousands, ".");
        ASSERT_EQ(direct, widened) << std::hexfloat << value << " with " << decimals << " decimals";
    };
    // Edge values that random bits would hardly hit, such as both zeros and the smallest
    // subnormal, 5e-324. For infinity and NaN no text is laid down here, only that both overloads
    // agree.
    std::vector<double> values = {0.0, -0.0, 0.125, -0.125, 0.0005, 0.00049999999999999999, 999.9995, 1e15,
                                  9007199254740992.0, 9007199254740993.0 * 2, 1e17, 999999999999999999.0, 1e18,
                                  1e30, 5e-324, std::ldexp(1.0, -1022), std::ldexp(1.0, -128),
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // The seed is fixed and the standard defines this generator's output, so each run tests the
    // same values and a failure can be repeated.
    std::mt19937_64 random(31);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = random();
        values.push_back(std::bit_cast<double>(bits));
        // Magnitudes 2^-40 .. 2^63 and stored values' 39 fraction bits; halves of whole numbers.
        const std::uint64_t exponent = 1023 - 40 + (bits >> 20) % 104;
        values.push_back(std::bit_cast<double>((bits & (std::uint64_t{1} << 63)) | exponent << 52 | (bits & 0x7fffffffffe000)));
        // Multiples of 0.0005 below 50000, to land on or next to a tie at three decimals: 125 /
        // 2000 is exactly 0.0625.
        values.push_back(static_cast<double>(bits % 100000000) / 2000);
    }
    // Each draw adds three values, an odd number, so values of one kind fall on even and odd
    // indexes in turn and are tried both with and without grouping.
    for (std::size_t i = 0; i < values.size(); ++i)
        for (const int decimals : {0, 2, 3, 17})
            expectSame(values[i], decimals, i % 2 == 0 ? "," : "");
}

// The width is a sign or space, one digit, the point, 14 digits, E, the exponent's sign and four
// exponent digits: 1+1+1+14+1+1+4 = 23. Rounding to 15 digits may carry into the exponent, as
// 9.999999999999999 becomes 1.00000000000000E+0001.
TEST(Float23, WritesFifteenSignificantDigitsInTwentyThreeCharacters)
{
    const struct {
        Extended value;
        const char *text;
    } cases[] = {
        {Real6(20.83L), " 2.08299999999872E+0001"},
        {-0.125L, "-1.25000000000000E-0001"},
        {0.0L, " 0.00000000000000E+0000"},
        {9.999999999999999L, " 1.00000000000000E+0001"},
        {InfiniteMarker, " 9.99999999999535E+0029"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FormatFloat23(c.value), c.text);
        EXPECT_EQ(FormatFloat23(c.value).size(), 23u);
    }
}

} // namespace
