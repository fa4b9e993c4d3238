// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyCommands.h"

#include <array>

namespace StudyWindow {

namespace {

// ControlName finds a command's objectName by using its enum value as the index, so this table
// must keep the order and length of TStudyCommand.
constexpr std::array<std::string_view, StudyCommandCount> StudyCommandNames = {
    "FileSaveItem", "FileSaveAsItem", "ExportItem", "Print1", "CopyItem", "RunAgainItem", "CancelStudyItem",
    "NextPageItem", "PreviousPageItem",
};

} // namespace

std::string_view ControlName(TStudyCommand command)
{
    return StudyCommandNames[static_cast<std::size_t>(command)];
}

} // namespace StudyWindow
