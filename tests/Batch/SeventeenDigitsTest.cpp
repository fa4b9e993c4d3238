// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Batch/SeventeenDigits.h"

namespace {

std::string Reference(double value)
{
    char text[40];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr);
}

void ExpectSame(double value)
{
    std::string text = "\t";
    Batch::AppendSeventeenDigits(text, value);
    std::string expected = "\t";
    expected += Reference(value);
    ASSERT_EQ(text, expected) << std::hexfloat << value;
}

// printf's %.17g, which the precise table has always written, is what
// to_chars writes with 17 digits: every kind of value gives the same text.
TEST(SeventeenDigits, AsPrintfWritesThem)
{
    for (double value : {0.0, 1.0, -1.0, 10.0, 0.1, 0.5, 1e-5, 1e-4, 0.0001234, 1e16, 1e17, 99999999999999999.0,
                         9.9999999999999995e16, 1.0000000001000444, 1e30, 9.99999999999534742e29, 1.7e38,
                         std::ldexp(1.0, -128), std::ldexp(1.0, 127), 5e-324, 1.7976931348623157e308, 123.456})
        ExpectSame(value);
    std::mt19937_64 random(17);
    for (int i = 0; i < 2000000; ++i) {
        const std::uint64_t bits = random();
        // Any double, and a stored value's: 39 fraction bits, exponent within 2^-128 .. 2^126.
        ExpectSame(std::bit_cast<double>(bits));
        const std::uint64_t exponent = 1023 - 128 + (bits >> 20) % 255;
        ExpectSame(std::bit_cast<double>((bits & (std::uint64_t{1} << 63)) | exponent << 52 | (bits & 0x7fffffffffe000)));
        // Whole numbers and halves of up to 18 digits, where the 18th is an exact tie.
        ExpectSame(static_cast<double>(bits % 1000000000000000000) / 2);
        ExpectSame(std::ldexp(static_cast<double>(bits >> 24), -static_cast<int>(bits % 16)));
    }
}

} // namespace
