// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of every table for other programs: written as the shortest
// text that reads back exactly, with R's words for what is no finite number.
#include <cmath>
#include <limits>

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
