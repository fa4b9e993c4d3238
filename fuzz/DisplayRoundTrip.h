// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "GeneEng/Real6.h"

namespace Fuzz {

// A value that a conversion accepted, written in each display format and
// read again, gives a value that writes the same text and reads back to
// itself, within half a unit of the last decimal shown; and the 23-character
// text that a load puts into an edit reads back to the value itself.
void RequireDisplayRoundTrip(GeneEng::Real6 value);

// A negative value that rounds to zero is shown with its sign ("-0.000");
// read again it is zero and shown without.
bool ShowsTheSame(const std::string &shownAgain, const std::string &shown);

} // namespace Fuzz
