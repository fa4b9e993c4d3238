// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "Ecoform/form/FormControls.h"
#include "GeneEng/Real6.h"

namespace Ecoform {

struct TPhi {
    GeneEng::Real6 phim; // two offspring of different mothers of a group share their father
    GeneEng::Real6 phif; // two offspring of a group share their mother
    GeneEng::Real6 phiw; // two offspring of one mother share their father
};

// From Females, Males, ProgenyNumber, ProgenyVariance, MaleProgeny,
// MaleProgenyVariance, FemaleMates and FemaleMatesVariance, read strictly in
// that order (ConversionError); a zero denominator raises the FloatError.
// Clamping puts each value into [0, 1].
TPhi PhiFromEdits(const TEditTexts &texts, bool clamp);

// The edits PhiFromEdits reads, in the order it reads them.
constexpr std::array<TEdit, 8> PhiEdits = {
    TEdit::Females,     TEdit::Males,               TEdit::ProgenyNumber, TEdit::ProgenyVariance,
    TEdit::MaleProgeny, TEdit::MaleProgenyVariance, TEdit::FemaleMates,   TEdit::FemaleMatesVariance,
};

} // namespace Ecoform
