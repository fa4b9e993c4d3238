// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Main {

// The frame's own menu items, shown while no document window is active
// (File, Edit) or always (Window, Help).
enum class TFrameCommand {
    FileNewItem, FileOpenItem, FileImportRecordsItem, FileCloseItem, FileSaveItem, FileSaveAsItem, FileExitItem,
    CutItem, CopyItem, PasteItem,
    WindowCascadeItem, WindowTileItem, WindowArrangeItem, WindowMinimizeItem,
    UsersGuide1, StudyGuide1, HelpAboutItem,
};
constexpr int FrameCommandCount = 17;

// The menu item's objectName, which is its name in the form.
std::string_view ControlName(TFrameCommand command);

} // namespace Main
