// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Studies/Sweep.h"

namespace {

using Ecoform::TEdit;
using Studies::TSweepAxis;

TEST(SweepGrid, TheFirstAxisVariesSlowest)
{
    Studies::TSweepSettings settings;
    settings.axes = {TSweepAxis{"n", TEdit::Females, "2,3", {"2", "3"}},
                     TSweepAxis{"m", TEdit::Males, "1:1.2:0.1", {"1.000", "1.100", "1.200"}}};
    EXPECT_EQ(Studies::SweepPointTexts(settings, 0), (std::vector<std::string>{"2", "1.000"}));
    EXPECT_EQ(Studies::SweepPointTexts(settings, 2), (std::vector<std::string>{"2", "1.200"}));
    EXPECT_EQ(Studies::SweepPointTexts(settings, 4), (std::vector<std::string>{"3", "1.100"}));
    EXPECT_EQ(Studies::SweepPointTexts(settings, 5), (std::vector<std::string>{"3", "1.200"}));
}

} // namespace
