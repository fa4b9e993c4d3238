// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of every table for other programs: written as the shortest
// text that reads back exactly, with R's words for what is no finite number.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Ecoform/report/TableNumbers.h"

namespace Ecoform {
namespace {

TEST(TableNumbers, ShortestTextInfAndNA)
{
    const std::pair<double, const char *> cases[] = {
        {0.1, "0.1"},
        {1e-5, "1e-05"},
        {1e30, "1e+30"},
        {-2.5, "-2.5"},
        {0, "0"},
        {94.82390398269577, "94.82390398269577"},
        {std::numeric_limits<double>::infinity(), "Inf"},
        {-std::numeric_limits<double>::infinity(), "-Inf"},
        {std::numeric_limits<double>::quiet_NaN(), "NA"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(TableNumber(value), text);
    std::string row = "x\t";
    AppendTableNumber(row, 0.25);
    EXPECT_EQ(row, "x\t0.25");
}

// The text is to_chars's, which the tables have always written, for every
// kind of double: spread over every exponent, a stored value's (39
// fraction bits), whole numbers and halves where the shortest digits tie,
// powers of two, whose lower neighbour is nearer, and where the fixed and
// the exponent form are about as long.
TEST(TableNumbers, TheShortestTextIsToCharsText)
{
    const auto expectSame = [](double value) {
        if (!std::isfinite(value))
            return; // NA and Inf: the test above
        char text[40];
        std::string expected = "\t";
        expected.append(text, std::to_chars(text, text + sizeof text, value).ptr);
        std::string written = "\t";
        AppendTableNumber(written, value);
        ASSERT_EQ(written, expected) << std::hexfloat << value;
    };
    for (double value : {1.0, 10.0, 100000.0, 123456.0, 1e15, 1e16, 9007199254740991.0, 9007199254740992.0, 1e-4,
                         1.5e-4, 1e-5, 1e-11, 9.99999999999e-12, 0.3, 2.0 / 3, 1.0000000001000444, 5e-324,
                         std::numeric_limits<double>::max(), 1e30, 9.99999999999534742e29})
        for (double sign : {1.0, -1.0})
            expectSame(sign * value);
    for (int power = -60; power <= 60; ++power) {
        expectSame(std::ldexp(1.0, power));
        expectSame(std::nextafter(std::ldexp(1.0, power), 0.0));
        expectSame(std::nextafter(std::ldexp(1.0, power), 1e300));
    }
    for (int power = -13; power <= 17; ++power)
        for (double near : {1.0, 0.99999999999999, 1.00000000000001, 9.5, 1.25}) {
            const double value = near * std::pow(10.0, power);
            expectSame(value);
            expectSame(std::nextafter(value, 0.0));
            expectSame(std::nextafter(value, 1e300));
        }
    std::mt19937_64 random(29);
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t bits = random();
        expectSame(std::bit_cast<double>(bits));
        // Magnitudes 2^-45 .. 2^60, where most table values lie.
        const std::uint64_t exponent = 1023 - 45 + (bits >> 20) % 106;
        expectSame(std::bit_cast<double>((bits & (std::uint64_t{1} << 63)) | exponent << 52 |
                                         (bits & 0xfffffffffffff)));
        expectSame(std::bit_cast<double>((bits & (std::uint64_t{1} << 63)) | exponent << 52 | (bits & 0x7fffffffffe000)));
        expectSame(static_cast<double>(bits % 100000000000000000) / 2);
        expectSame(static_cast<double>(bits % 1000000) / 1000);
        expectSame(std::ldexp(static_cast<double>(bits >> 24), -static_cast<int>(bits % 64)));
    }
}

TEST(TableNumbers, AWholeNumberIsPlainDigitsInItsRange)
{
    EXPECT_EQ(ReadWholeNumber("250", 1, 1000), 250);
    EXPECT_EQ(ReadWholeNumber("-3", -5, 5), -3);
    EXPECT_EQ(ReadWholeNumber("1", 1, 1), 1);
    for (const char *text : {"", "0", "1001", "+5", " 5", "5 ", "5.0", "1e3", "0x10", "five", "99999999999999999999"})
        EXPECT_FALSE(ReadWholeNumber(text, 1, 1000)) << text;
}

} // namespace
} // namespace Ecoform
