// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace RecordsWindow {

// The records window's own commands; its File menu holds the frame's
// shared items beside them.
enum class TRecordsItem { ExportItem, Print1, CopyItem, NewDocumentItem };
constexpr int RecordsItemCount = 4;

// The menu item's objectName, which is its name in the window.
std::string_view ControlName(TRecordsItem item);

} // namespace RecordsWindow
