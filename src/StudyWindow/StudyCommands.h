// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace StudyWindow {

// The study window's own commands; its File menu holds the frame's shared
// items beside them.
enum class TStudyCommand {
    FileSaveItem, FileSaveAsItem, ExportItem, Print1, CopyItem, RunAgainItem, CancelStudyItem,
    NextPageItem, PreviousPageItem,
};
constexpr int StudyCommandCount = 9;

// The menu item's objectName, which is its name in the window.
std::string_view ControlName(TStudyCommand command);

} // namespace StudyWindow
