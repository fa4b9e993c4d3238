// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Main {

// The desktop's name for the program: the menu entry's id, the window class
// that ties the windows to that entry, and the folder of its settings.
inline constexpr char DesktopId[] = "quillmere";

// Names the application for the window system and QSettings, and gives it
// its icon; called before the first window is made.
void SetApplicationIdentity();

} // namespace Main
