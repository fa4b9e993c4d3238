// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Ecoform/files/FileError.h"
#include "Ecoform/files/TDocumentReader.h"

namespace Ecoform {
namespace {

using GeneEng::Real6;

// Checks how TDocumentReader turns a document's text into numbers. ReadInteger, ReadReal and
// ReadFlag take the next word and share one position in the text; line ends are plain white space
// to them, and SkipLine drops what is left of a line. A number missing at the end of the text
// reads as zero, whereas a word that is no number throws a FileError.
TEST(TDocumentReaderTest, NumbersAreFreeFormat)
{
    TDocumentReader reader(" 12\t-0.125\r\n\r\n  +3 1e2\r\n");
    EXPECT_EQ(reader.ReadInteger(), 12);
    EXPECT_EQ(reader.ReadReal(), Real6(-0.125L));
    EXPECT_EQ(reader.ReadInteger(), 3);
    EXPECT_EQ(reader.ReadReal(), Real6(100.0L));
    EXPECT_TRUE(reader.OnlyWhiteSpaceLeft());
    // The line end after 1e2 is still unread, so only white space is left but the end is not
    // reached until a further read passes over it.
    EXPECT_FALSE(reader.AtEnd());
    // A number missing because the text has ended reads as 0.
    EXPECT_EQ(reader.ReadReal(), Real6());
    EXPECT_EQ(reader.ReadInteger(), 0);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TDocumentReaderTest, ReadsTheNearestStoredValue)
{
    TDocumentReader reader("20.830 0.020 999999999999534742000000000000.000");
    EXPECT_EQ(reader.ReadReal(), Real6(20.83L));
    EXPECT_EQ(reader.ReadReal(), Real6(0.02L));
    // The text is about 4.7e17 short of 1e30, yet both must round to the same stored Real6.
    EXPECT_EQ(reader.ReadReal(), Real6(1e30L));
}

// The window runs in the user's locale, where the decimal point may be a
// comma; the files are the same everywhere.
TEST(TDocumentReaderTest, ReadsPointsInALocaleOfDecimalCommas)
{
    // The name holds no process id and the folder is not removed, so a locale compiled once is
    // found again by later runs.
    const std::filesystem::path locales = std::filesystem::temp_directory_path() / "quillmere-locales";
    const std::string command = "localedef -i de_DE -f UTF-8 " + (locales / "de_DE.UTF-8").string() + " 2>/dev/null";
    std::filesystem::create_directories(locales);
    // localedef warns of what the locale leaves out, with status 1.
    if (!std::filesystem::exists(locales / "de_DE.UTF-8") && std::system(command.c_str()) == -1)
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    ::setenv("LOCPATH", locales.c_str(), 1);
    // LOCPATH matters only while setlocale looks for the locale, so the result is kept here and
    // the variable dropped at once.
    const bool set = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    if (!set || std::string(std::localeconv()->decimal_point) != ",")
        GTEST_SKIP() << "no locale with a decimal comma";
    TDocumentReader reader("20.830 2.5e-1");
    // A conversion that followed the locale would stop at the point and read 20.830 as 20.
    const Real6 first = reader.ReadReal();
    const Real6 second = reader.ReadReal();
    // The locale belongs to the whole process, so it is put back before the results are compared
    // and before other tests run.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(first, Real6(20.83L));
    EXPECT_EQ(second, Real6(0.25L));
}

TEST(TDocumentReaderTest, SkipLineIgnoresTheRestOfTheLine)
{
    TDocumentReader reader("1 trailing words\r\n2\r\n");
    EXPECT_EQ(reader.ReadInteger(), 1);
    // Without the skip, the next read would meet "trailing" and throw.
    reader.SkipLine();
    EXPECT_EQ(reader.NextNumberLine(), 2);
    EXPECT_EQ(reader.ReadInteger(), 2);
}

TEST(TDocumentReaderTest, CtrlZEndsTheText)
{
    // The literal is split because 7 is a hexadecimal digit and would otherwise be taken into the
    // escape.
    TDocumentReader reader("5\r\n\x1a" "7\r\n");
    EXPECT_EQ(reader.ReadInteger(), 5);
    reader.SkipLine();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadInteger(), 0);
}

TEST(TDocumentReaderTest, FlagIsOnOnlyForExactlyOne)
{
    // The word is judged by its value, so 01 is on, while 2 and -1 are off although they are not
    // zero.
    TDocumentReader reader("1 0 2 -1 01");
    EXPECT_TRUE(reader.ReadFlag());
    EXPECT_FALSE(reader.ReadFlag());
    EXPECT_FALSE(reader.ReadFlag());
    EXPECT_FALSE(reader.ReadFlag());
    EXPECT_TRUE(reader.ReadFlag());
}

TEST(TDocumentReaderTest, TextThatIsNotANumberIsInvalidNumericInput)
{
    // The whole word has to be a number: 1.5x is refused despite its good beginning, and 1e999
    // because it is too large.
    for (const char *text : {"abc", "1.5x", ".", "1e", "--1", "1,5", "1e999"}) {
        TDocumentReader reader(text);
        EXPECT_THROW(
            {
                try {
                    reader.ReadReal();
                } catch (const FileError &error) {
                    EXPECT_STREQ(error.what(), "Invalid numeric input") << text;
                    // The inner catch checks the text; throwing again lets EXPECT_THROW check the
                    // type.
                    throw;
                }
            },
            FileError)
            << text;
    }
    // 1e2 and 14.000 are whole in value but not written as integers, and 40000 is above 32767, the
    // largest 16-bit signed integer.
    for (const char *text : {"14.000", "1e2", "40000", "t"}) {
        TDocumentReader reader(text);
        EXPECT_THROW(reader.ReadInteger(), FileError) << text;
    }
}

TEST(TDocumentReaderTest, CountsLinesOfTheNextNumber)
{
    TDocumentReader reader("1\r\n\r\n \t\r\n  9\n");
    EXPECT_EQ(reader.NextNumberLine(), 1);
    reader.ReadInteger();
    EXPECT_EQ(reader.NextNumberLine(), 4);
}

} // namespace
} // namespace Ecoform
