// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include <gtest/gtest.h>

#include "Ecoform/form/Conversions.h"
#include "Ecoform/form/QuotedText.h"

namespace Ecoform {
namespace {

TEST(QuotedText, EscapesControlCharactersAndCutsLongTexts)
{
    const std::string eighty(80, 'a');
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"abc", "'abc'"},
        {"", "''"},
        {"1\n2", "'1\\n2'"},
        {"a\tb\r\n", "'a\\tb\\r\\n'"},
        {std::string("\x1b[2J\x7f\0", 6), "'\\x1b[2J\\x7f\\x00'"},
        {eighty, "'" + eighty + "'"},
        {eighty + "b", "'" + eighty + "'..."},
        {std::string(100000, 'x'), "'" + std::string(80, 'x') + "'..."},
        // An escape is never cut in two, nor is a character of several bytes.
        {std::string(79, 'a') + "\n", "'" + std::string(79, 'a') + "'..."},
        {std::string(79, 'a') + "\xc3\xa9" "b", "'" + std::string(79, 'a') + "\xc3\xa9'..."},
        // Bytes that are no UTF-8 are cut all the same.
        {std::string(1000, '\x80'), "'" + std::string(83, '\x80') + "'..."},
    };
    for (const auto &[text, quoted] : cases)
        EXPECT_EQ(QuotedText(text), quoted) << text.substr(0, 100);
}

TEST(QuotedText, KeepsTheConversionMessageOnOneLine)
{
    EXPECT_STREQ(ConversionError("abc").what(), "'abc' is not a valid floating point value.");
    EXPECT_STREQ(ConversionError("1\n2").what(), "'1\\n2' is not a valid floating point value.");
}

} // namespace
} // namespace Ecoform
