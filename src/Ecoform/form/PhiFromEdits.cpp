// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/form/PhiFromEdits.h"

#include "Ecoform/form/Conversions.h"

namespace Ecoform {

using GeneEng::Div;
using GeneEng::Extended;
using GeneEng::Real6;

namespace {

// Computes the three phi probabilities from the texts of eight edits. PhiFromEdits reads each text
// strictly, so the first one that is no number ends the calculation with an exception, and limits
// the results to 0 and 1 through Clamped only when the caller asks for it. Unclamped values let a
// caller see that the parameters contradict each other.
Real6 Clamped(Real6 phi)
{
    if (phi > 1)
        phi = Real6(1);
    if (phi < 0)
        phi = Real6(0);
    return phi;
}

} // namespace

TPhi PhiFromEdits(const TEditTexts &texts, bool clamp)
{
    const auto strict = [&texts](TEdit edit) { return StrictReal(TextOf(texts, edit)); };
    // TEcoDocument decides by PhiEdits whether an earlier phi still holds, so an edit read below
    // but absent from that list would leave it with outdated values.
    static_assert(PhiEdits[0] == TEdit::Females && PhiEdits[1] == TEdit::Males && PhiEdits[2] == TEdit::ProgenyNumber
                  && PhiEdits[3] == TEdit::ProgenyVariance && PhiEdits[4] == TEdit::MaleProgeny
                  && PhiEdits[5] == TEdit::MaleProgenyVariance && PhiEdits[6] == TEdit::FemaleMates
                  && PhiEdits[7] == TEdit::FemaleMatesVariance);
    const Extended n = OneAdjusted(strict(TEdit::Females));
    const Extended m = OneAdjusted(strict(TEdit::Males));
    const Extended k = OneAdjusted(strict(TEdit::ProgenyNumber));
    const Extended vk = strict(TEdit::ProgenyVariance);
    const Extended p = strict(TEdit::MaleProgeny);
    const Extended vp = strict(TEdit::MaleProgenyVariance);
    const Extended b = strict(TEdit::FemaleMates);
    const Extended vb = strict(TEdit::FemaleMatesVariance);

    // With the default texts q = 2 / 1.6 = 1.25, and the three results are about 0.435, 0.400 and
    // 0.975.
    const Extended q = Real6(Div(k, p));
    TPhi phi{
        Real6(Div(m * ((b - 1) * b + vb), (n - 1) * (n * q))),
        Real6(Div((k - 1) * k + vk, k * (n * k - 1))),
        Real6(Div((p - 1) * p + vp, p * (k - 1))),
    };
    if (clamp)
        phi = {Clamped(phi.phim), Clamped(phi.phif), Clamped(phi.phiw)};
    return phi;
}

} // namespace Ecoform
