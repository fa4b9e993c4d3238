// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogControls.h"

#include <array>

namespace StudyWindow {

namespace {

// Holds the controls' objectNames in the order of TDialogControl, whose value is the index:
// SeedEdit, value 3, gives the fourth name.
constexpr std::array<std::string_view, DialogControlCount> DialogControlNames = {
    "ResamplesEdit", "ImportedResamplesCheck", "DrawsEdit", "SeedEdit", "TargetsEdit", "SummaryFromEdit",
    "AssuranceEdit",
};

} // namespace

std::string_view ControlName(TDialogControl control)
{
    return DialogControlNames[static_cast<std::size_t>(control)];
}

} // namespace StudyWindow
