// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace StudyWindow {

// The study dialogs' fields that more than one dialog has, or that a
// person and a test find by name.
enum class TDialogControl {
    ResamplesEdit, ImportedResamplesCheck, DrawsEdit, SeedEdit, TargetsEdit, SummaryFromEdit, AssuranceEdit,
};
constexpr int DialogControlCount = 7;

// The control's objectName.
std::string_view ControlName(TDialogControl control);

} // namespace StudyWindow
