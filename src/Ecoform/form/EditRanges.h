// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "Ecoform/form/FormControls.h"
#include "GeneEng/Real6.h"

namespace Ecoform {

struct TEditRange {
    GeneEng::Real6 low;
    GeneEng::Real6 high;
    int form; // 1 to 4: which message states the range
};

// The range of an edit; bounds that depend on other edits are read from
// their current texts. May raise a FloatError (CycleScale with Males 0).
TEditRange RangeOf(TEdit edit, const TEditTexts &texts);

struct TRangeCheck {
    bool accepted;
    std::string text; // the edit's new text, or the message of a rejected value
};

// The exit check of one edit: its value rewritten in the edit's format, or
// the message that rejects it.
TRangeCheck CheckRange(TEdit edit, const TEditTexts &texts);

} // namespace Ecoform
