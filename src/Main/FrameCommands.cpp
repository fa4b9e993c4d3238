// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameCommands.h"

#include <array>

namespace Main {

namespace {

// Gives each frame command the object name of its menu item by using the enum value as an index,
// so the names must stand in the order of TFrameCommand.
constexpr std::array<std::string_view, FrameCommandCount> FrameCommandNames = {
    "FileNewItem", "FileOpenItem", "FileImportRecordsItem", "FileCloseItem", "FileSaveItem", "FileSaveAsItem", "FileExitItem",
    "CutItem", "CopyItem", "PasteItem",
    "WindowCascadeItem", "WindowTileItem", "WindowArrangeItem", "WindowMinimizeItem",
    "UsersGuide1", "StudyGuide1", "HelpAboutItem",
};

} // namespace

std::string_view ControlName(TFrameCommand command)
{
    // The index is not checked, so only declared enumerators may be passed.
    return FrameCommandNames[static_cast<std::size_t>(command)];
}

} // namespace Main
