// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsCommands.h"

#include <array>

namespace RecordsWindow {

// Looks up an item's name by the enumerator's value, so Names must keep the order of TRecordsItem.
std::string_view ControlName(TRecordsItem item)
{
    static constexpr std::array<std::string_view, RecordsItemCount> Names = {
        "ExportItem", "Print1", "CopyItem", "NewDocumentItem",
    };
    return Names[static_cast<std::size_t>(item)];
}

} // namespace RecordsWindow
