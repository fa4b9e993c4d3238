// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace Records {

// The SHA-256 digest of the bytes, in 64 lower-case hexadecimal digits, as
// sha256sum prints it: what names a records file in the outputs made from it.
std::string Sha256Hex(std::string_view bytes);

} // namespace Records
