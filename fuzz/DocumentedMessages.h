// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace Fuzz {

// The messages a user may be shown, by where they come from.
bool IsFileMessage(const std::string &message);      // a document file that cannot be read or written
bool IsExitCheckError(const std::string &message);   // a text that is no number, a floating-point error
bool IsRangeMessage(const std::string &message);     // a value outside its edit's range

} // namespace Fuzz
