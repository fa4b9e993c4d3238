// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <random>

#include <gtest/gtest.h>

#include "GeneEng/Real6.h"

using GeneEng::Extended;
using GeneEng::FloatError;
using GeneEng::Real6;

namespace {

// The first byte is the exponent plus 129, with 0 reserved for zero. The other five hold the
// fraction, lowest byte first, and the top bit of the last is the sign. 1.0 is 2^0 and so starts
// with 0x81, and 2^-128 starts with 0x01.
struct ByteCase {
    const char *name;
    Extended value;
    Real6::Bytes bytes;
};

class Real6Bytes : public testing::TestWithParam<ByteCase> {};

// Checks both directions: the value gives the bytes, and the bytes give an equal number.
TEST_P(Real6Bytes, StoresTheDocumentedBytes)
{
    const ByteCase &c = GetParam();
    const Real6 stored(c.value);
    EXPECT_EQ(stored.bytes(), c.bytes);
    EXPECT_EQ(Real6::fromBytes(c.bytes), stored);
}

// The names become part of the test names, so they must be unique and contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Conversions, Real6Bytes,
    testing::Values(
        ByteCase{"one", 1.0L, {0x81, 0, 0, 0, 0, 0}},
        ByteCase{"onePlus", 1.0000000001000444L, {0x81, 0x37, 0, 0, 0, 0}},
        ByteCase{"minusOne", -1.0L, {0x81, 0, 0, 0, 0, 0x80}},
        ByteCase{"belowSmallest", std::ldexp(1.0L, -129), {0, 0, 0, 0, 0, 0}},
        ByteCase{"smallest", std::ldexp(1.0L, -128), {0x01, 0, 0, 0, 0, 0}},
        ByteCase{"negativeZero", -0.0L, {0, 0, 0, 0, 0, 0}},
        // (1 + 2^-40) is a tie between 1 and 1 + 2^-39: away from zero.
        ByteCase{"tieAwayFromZero", 1.0L + std::ldexp(1.0L, -40), {0x81, 0x01, 0, 0, 0, 0}},
        ByteCase{"negativeTie", -(1.0L + std::ldexp(1.0L, -40)), {0x81, 0x01, 0, 0, 0, 0x80}},
        ByteCase{"belowTieTruncates", 1.0L + std::ldexp(1.0L, -40) - std::ldexp(1.0L, -63), {0x81, 0, 0, 0, 0, 0}},
        // All 40 kept bits set plus the rounding bit: the carry moves into the exponent.
        ByteCase{"carryIntoExponent", 2.0L - std::ldexp(1.0L, -41), {0x82, 0, 0, 0, 0, 0}},
        ByteCase{"largest", std::ldexp(2.0L - std::ldexp(1.0L, -39), 126), {0xff, 0xff, 0xff, 0xff, 0xff, 0x7f}}),
    [](const testing::TestParamInfo<ByteCase> &info) { return info.param.name; });

TEST(Real6, OnePlusConstantIsTheNearestToOnePlusTenBillionth)
{
    EXPECT_EQ(GeneEng::OnePlus, Real6(1.0L + 1e-10L));
    // 549755813888 is 2^39, the number of fraction steps between 1 and 2. 1e-10 is about 54.98 of
    // them, which rounds to 55, the 0x37 in the byte table above.
    EXPECT_EQ(GeneEng::OnePlus.toDouble(), 1.0 + 55.0 / 549755813888.0);
}

TEST(Real6, OverflowsAtTwoToThe127AfterRounding)
{
    // The third value is below 2^127, but its 40 kept bits and the rounding bit are all set, so it
    // carries up to 2^127 and overflows only after rounding.
    for (Extended tooLarge : {std::ldexp(1.0L, 127), -std::ldexp(1.0L, 127),
                              std::ldexp(2.0L - std::ldexp(1.0L, -41), 126)}) {
        try {
            (void)Real6(tooLarge);
            FAIL() << "no overflow for " << static_cast<double>(tooLarge);
        } catch (const FloatError &error) {
            EXPECT_STREQ(error.what(), "Floating point overflow");
        }
    }
}

// What no formula should give, and the smallest magnitudes, read off the
// 80-bit operand itself.
TEST(Real6, SpecialOperands)
{
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    // The pair deduces a plain character pointer for the message, so texts of different lengths
    // fit in one list. Infinity counts as an overflow, not as an invalid operation.
    for (const auto &[value, message] : {std::pair{nan, "Invalid floating point operation"},
                                         std::pair{-nan, "Invalid floating point operation"},
                                         std::pair{inf, "Floating point overflow"},
                                         std::pair{-inf, "Floating point overflow"}}) {
        try {
            (void)Real6(value);
            FAIL() << "no error for " << static_cast<double>(value);
        } catch (const FloatError &error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    const Real6::Bytes zero{};
    // The neighbours just inside 2^-128 would round up to it, but the exponent is judged before
    // rounding, so they become zero. A negative operand leaves no sign bit behind.
    for (Extended tiny : {-0.0L, std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::min(),
                          std::nextafter(std::ldexp(1.0L, -128), 0.0L), -std::nextafter(std::ldexp(1.0L, -128), 0.0L)})
        EXPECT_EQ(Real6(tiny).bytes(), zero) << static_cast<double>(tiny);
    EXPECT_EQ(Real6(std::ldexp(1.0L, -128)).toDouble(), std::ldexp(1.0, -128));
    EXPECT_EQ(Real6(-std::ldexp(1.0L, -128)).toDouble(), -std::ldexp(1.0, -128));
    const Extended largest = std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
    EXPECT_EQ(Real6(largest).toDouble(), static_cast<double>(largest));
    EXPECT_EQ(Real6(std::nextafter(largest, 0.0L) ).toDouble(), static_cast<double>(largest)); // rounds up to it
}

TEST(Real6, ConvertsBackExactly)
{
    const Real6 r(0.1L);
    // A double has room for all 40 significant bits, so going through it loses nothing.
    EXPECT_EQ(static_cast<Extended>(r), static_cast<Extended>(r.toDouble()));
    EXPECT_EQ(Real6(static_cast<Extended>(r)), r);
    EXPECT_NE(static_cast<Extended>(r), 0.1L); // only 39 fraction bits are kept
}

// The rule read plainly off the 64-bit significand, to check the store against.
double ReferenceStore(Extended x)
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&x) + 8, 2);
    int exponent = signAndExponent & 0x7fff;
    // Tested before rounding, so a value just below 2^-128 is not rescued by a carry. Zero and
    // denormals have exponent field 0 and leave here too.
    if (exponent < 16383 - 128)
        return 0.0;
    // Keeps the upper 40 bits and adds the first dropped one, so ties go away from zero and the
    // bits below it have no say. For 1 + 2^-40 that bit is set, and 2^39 becomes 2^39 + 1.
    std::uint64_t kept = (significand >> 24) + ((significand >> 23) & 1);
    // A carry out of all ones gives exactly 2^40, so halving it loses no bit.
    if (kept >> 40) {
        kept >>= 1;
        ++exponent;
    }
    // Comes after the carry, which can lift a value below 2^127 to the limit.
    if (exponent >= 16383 + 127)
        throw FloatError(FloatError::Kind::Overflow);
    // The kept bits are an integer with its top bit at 39, hence the 39 in the scale: 2^39 with an
    // exponent field of 16383 gives 1.
    const double magnitude = static_cast<double>(std::ldexp(static_cast<Extended>(kept), exponent - 16383 - 39));
    return (signAndExponent & 0x8000) ? -magnitude : magnitude;
}

TEST(Real6, AgreesWithThePlainRuleNearEveryRoundingBoundary)
{
    // The fixed seed repeats the same operands in every run, so a failure can be reproduced.
    std::mt19937_64 random(20261222);
    // A fatal check inside the lambda returns from the lambda only, so the loops go on with the
    // next operand.
    const auto check = [](Extended x) {
        bool overflow = false;
        double expected = 0;
        try {
            expected = ReferenceStore(x);
        } catch (const FloatError &) {
            overflow = true;
        }
        if (overflow)
            ASSERT_THROW((void)Real6(x), FloatError) << static_cast<double>(x);
        else
            ASSERT_EQ(Real6(x).toDouble(), expected) << std::hexfloat << static_cast<double>(x);
    };
    for (int i = 0; i < 400000; ++i) {
        // The top bit is forced on, so the significand is normalised and the exponent chosen below
        // is the real one. Remainder 0 keeps the random bits as they are.
        std::uint64_t significand = random() | 0x8000000000000000u;
        switch (i % 5) {
        case 1: significand |= 0x0000000000ffffffu; break;              // just below a tie
        case 2: significand = (significand & ~0x7fffffu) | 0x800000u; break; // exact tie
        // The low 11 bits are the ones a double would drop from a 64-bit significand, so a store
        // that went through a double first could round differently.
        case 3: significand = (significand & ~0xfffu) | (random() & 0x7ffu); break; // double rounding
        case 4: significand |= 0xffffffffff000000u; break;              // carry into the exponent
        }
        // Gives -140 to 139, past both ends of the range, so zeros and overflows are drawn as well
        // as ordinary values.
        const int exponent = static_cast<int>(random() % 280) - 140;
        const Extended x = std::ldexp(static_cast<Extended>(significand), exponent - 63);
        check(x);
        check(-x);
    }
    // Walks across powers of two at the ends of the range, at most 2e-14 to either side. Just
    // below 2^-128 the result is zero; just below 2^127 the value still rounds up and overflows.
    for (int exponent : {-129, -128, 126, 127})
        for (int step = -2000; step <= 2000; ++step)
            check(std::ldexp(1.0L, exponent) * (1 + step * 1e-17L));
}

} // namespace
