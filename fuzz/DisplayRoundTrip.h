#pragma once

#include "GeneEng/Real6.h"

namespace Fuzz {

// A value that a conversion accepted, written in each display format and
// read again, gives a value that writes the same text and reads back to
// itself, within half a unit of the last decimal shown; and the 23-character
// text that a load puts into an edit reads back to the value itself.
void RequireDisplayRoundTrip(GeneEng::Real6 value);

} // namespace Fuzz
