// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include <gtest/gtest.h>

#include "Ecoform/form/Conversions.h"

using namespace Ecoform;
using GeneEng::FloatError;
using GeneEng::Real6;

namespace {

// Checks the text-to-number helpers behind the form's edits. The strict reader turns a text into a
// Real6 or throws: ConversionError for a malformed text, FloatError for a number too large to
// store. The lenient readers never complain here and give 0 for what they can't read. The range
// helpers hand back the parsed value next to their verdict, and OneAdjusted swaps an exact 1 for
// OnePlus.
TEST(StrictConversion, AcceptsOneDecimalNumberBetweenBlanks)
{
    // A point may lack digits on one side, but not on both. 1e-5000 is too small to store and
    // becomes 0 without an error.
    const struct {
        const char *text;
        long double value;
    } cases[] = {{"2", 2}, {"  2.5  ", 2.5L}, {"-0.5", -0.5L}, {"+3", 3}, {".5", 0.5L},
                 {"5.", 5}, {"1e2", 100}, {"2.5E-1", 0.25L}, {"1e-5000", 0}, {"+.5", 0.5L}, {"-7.", -7}};
    for (const auto &c : cases)
        EXPECT_EQ(StrictReal(c.text), Real6(c.value)) << c.text;
}

// Short decimals take a quicker road than long ones; both must land on the
// value the C library's correctly rounded conversion gives.
TEST(StrictConversion, EveryDecimalIsTheCorrectlyRoundedValue)
{
    // The near-tie texts need more than double precision: 1.000000000000909494 is less than 1e-18
    // below 1 + 2^-40, while doubles just above 1 are 2.2e-16 apart, so a double would land on 1 +
    // 2^-40 itself.
    for (const char *text : {"20.830", "0.1", "-0.3", "2.650", "1.0000000001", "9999999999999999999",
                             "18446744073709551615", "0.000000000000000000000000001", "1.0000000000000000000000000001",
                             "123456789.123456789", "1234567890.123456789", "0000000000000000000000.5", "-0",
                             "4503599627370497.5", "0.30000000000000000001",
                             // just below a tie of the stored format, which a double would round onto
                             "1.000000000001818989", "1.000000000000909494", "1.000000000000454747"})
        EXPECT_EQ(StrictReal(text), Real6(std::strtold(text, nullptr))) << text;
}

TEST(StrictConversion, RefusesAnythingElseNamingTheText)
{
    // strtold alone would accept 0x10 and would read the 1 of 1e, 1,5 or 2.5x, so the reader has
    // to judge the whole text itself.
    for (const char *text : {"", "   ", "abc", "1,5", "2.5x", "1e", ".", "--1", "1 2", "0x10", "1.2.3", "1..2", "+",
                             "-.", "+-5", "5-"}) {
        try {
            StrictReal(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid floating point value.");
        }
    }
}

TEST(StrictConversion, ValuesBeyondTheStoredRangeOverflow)
{
    // 1e39 still fits a long double and fails on being stored, whereas 1e5000 is beyond even an
    // 80-bit long double.
    EXPECT_THROW(StrictReal("1e39"), FloatError);
    EXPECT_THROW(StrictReal("1e5000"), FloatError);
    EXPECT_THROW(StrictReal("1" + std::string(5000, '0')), FloatError);
    // The leading zeros don't rescue this one: the 1 stands at place 5001, so the value is 1e4999.
    EXPECT_THROW(StrictReal("0." + std::string(5000, '0') + "1e10000"), FloatError);
}

// Written out in full, a number reads as its exponent form does.
TEST(StrictConversion, DigitsWrittenOutReadAsTheirExponentForm)
{
    const std::string zeros(5000, '0');
    // Digits and exponent must be weighed together: 2 followed by 5000 zeros and e-5000 is 2
    // again. The last exponent does not fit in 64 bits and must still give 0.
    const struct {
        std::string text;
        std::string exponentForm;
    } cases[] = {
        {"0." + zeros + "1", "1e-5001"},
        {"-0." + zeros + "1", "-1e-5001"},
        {"0." + zeros, "0"},
        {zeros + "0.5", "0.5"},
        {"2" + zeros + "e-5000", "2"},
        {"1" + zeros + "e-10000", "1e-5000"},
        {"0.000001e-4999", "1e-5005"},
        {"0.1e-99999999999999999999", "0"},
    };
    for (const auto &[text, exponentForm] : cases)
        EXPECT_EQ(StrictReal(text), StrictReal(exponentForm)) << text.substr(0, 40);
}

TEST(LenientConversion, ReadsOnlyAWholeNumberAfterLeadingBlanks)
{
    const struct {
        const char *text;
        long double value;
    } cases[] = {{"  2.5", 2.5L}, {"2.5 ", 0}, {"abc", 0}, {"", 0}, {"1e1", 10}, {"-0.125", -0.125L}};
    for (const auto &c : cases)
        EXPECT_EQ(LenientReal(c.text), Real6(c.value)) << c.text;

    // A fraction or an exponent makes an integer text read as 0, and so does 40000, which is above
    // the 16-bit limit of 32767.
    const struct {
        const char *text;
        int value;
    } integers[] = {{"100", 100}, {" 250", 250}, {"100.5", 0}, {"1e2", 0}, {"40000", 0}, {"-3", -3}};
    for (const auto &c : integers)
        EXPECT_EQ(LenientInt(c.text), c.value) << c.text;
}

TEST(RangeTests, BothBoundsAreInclusive)
{
    Real6 value;
    EXPECT_TRUE(RealInRange("1", Real6(100), Real6(1), value));
    EXPECT_TRUE(RealInRange("100", Real6(100), Real6(1), value));
    // The upper bound is passed before the lower one. The value is stored even when it is refused,
    // so callers must look at the result and not at the value.
    EXPECT_FALSE(RealInRange("100.001", Real6(100), Real6(1), value));
    EXPECT_EQ(value, Real6(100.001L));
    std::int16_t generations = 0;
    EXPECT_TRUE(IntInRange("3", 250, 3, generations));
    EXPECT_FALSE(IntInRange("251", 250, 3, generations));
    EXPECT_EQ(generations, 251);
}

TEST(OneAdjustment, ReplacesOnlyAnExactOne)
{
    EXPECT_EQ(OneAdjusted(Real6(1)), GeneEng::OnePlus);
    EXPECT_EQ(OneAdjusted(Real6(1.001L)), Real6(1.001L));
    EXPECT_EQ(OneAdjusted(Real6(0)), Real6(0));
}

} // namespace
