// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/form/EditRanges.h"

#include "Ecoform/form/Conversions.h"
#include "Ecoform/report/NumberText.h"

namespace Ecoform {

using GeneEng::Div;
using GeneEng::Extended;
using GeneEng::Real6;

namespace {

// Works out which values an edit accepts and applies that range to the text in it. CheckRange gets
// the bounds from RangeOf, reads the text leniently and returns either the value rewritten in the
// edit's format or the message RangeMessage builds. Several bounds come from the current texts of
// other edits, so a change in one edit can put another's earlier accepted value out of range.
// Nothing is kept between calls: the texts passed in are the whole input.
constexpr int FirstGeneration = 3; // the harmonic means need generation 3
constexpr int LastGeneration = 250;

// Bound H of var(b): the largest var(b) for which phi(m) stays within 1.
Real6 FemaleMatesVarianceBound(const TEditTexts &texts)
{
    const auto lenient = [&texts](TEdit edit) { return LenientReal(TextOf(texts, edit)); };
    const Extended n = OneAdjusted(lenient(TEdit::Females));
    const Extended k = OneAdjusted(lenient(TEdit::ProgenyNumber));
    const Extended m = OneAdjusted(lenient(TEdit::Males));
    const Extended p = lenient(TEdit::MaleProgeny);
    const Extended b = lenient(TEdit::FemaleMates);
    // n and m went through the same adjustment, so two texts of 1 still compare equal here; b
    // stays unadjusted so that it can be exactly 1.
    if (n == m && b == 1) // monogamy
        return Real6();
    constexpr Extended phimAtItsLimit = 1;
    // With the default texts t = 2 * 2.65 * 1.65 = 8.745 and q = 8.745 / (1.6 * 1.33) = 4.109;
    // taking off 0.67 * 1.67 = 1.119 leaves a bound of about 2.991.
    const Extended t = ((k * n) * phimAtItsLimit) * (n - 1);
    const Extended q = Div(t, p * m);
    const Real6 bound(q - (b - 1) * b);
    // A negative bound would leave no valid value at all; as 0 it still admits a variance of 0.
    return bound < 0 ? Real6() : bound;
}

const char *MessageFormat(int form)
{
    switch (form) {
    case 2: return "Not a Valid Number.  Must be >= %1 and < %2";
    case 3: return "Not a Valid Number.  Must be > %1 and < %2";
    default: return "Not a Valid Number.  Must be >= %1 and <= %2";
    }
}

std::string RangeMessage(const TEditRange &range)
{
    // The decimals match those CheckRange writes into an accepted edit: one for
    // StochasticVariance, three for the others that hold reals.
    const int decimals = range.form == 4 ? 1 : 3;
    std::string message = MessageFormat(range.form);
    message.replace(message.find("%1"), 2, FormatFixed(range.low, decimals));
    message.replace(message.find("%2"), 2, FormatFixed(range.high, decimals));
    return message;
}

} // namespace

TEditRange RangeOf(TEdit edit, const TEditTexts &texts)
{
    const auto lenient = [&texts](TEdit other) { return LenientReal(TextOf(texts, other)); };
    const auto adjusted = [&lenient](TEdit other) { return Extended(OneAdjusted(lenient(other))); };
    const auto range = [](Extended low, Extended high, int form) {
        return TEditRange{Real6(low), Real6(high), form};
    };
    switch (edit) {
    case TEdit::GroupSize:
    case TEdit::Females:
    case TEdit::CyclePeriod: return range(1, 100, 1);
    case TEdit::Males:
    case TEdit::FemaleMates: return range(1, adjusted(TEdit::Females), 1);
    case TEdit::ProgenyNumber: return range(1, 10, 1);
    case TEdit::ProgenyVariance: {
        const Extended k = lenient(TEdit::ProgenyNumber);
        return range(0, k * k * (adjusted(TEdit::Females) - 1), 1);
    }
    case TEdit::MaleProgeny: return range(1, adjusted(TEdit::ProgenyNumber), 1);
    case TEdit::MaleProgenyVariance: {
        const Extended p = lenient(TEdit::MaleProgeny);
        return range(0, (adjusted(TEdit::ProgenyNumber) - p) * p, 2);
    }
    case TEdit::FemaleMatesVariance: return {Real6(), FemaleMatesVarianceBound(texts), 2};
    case TEdit::MaleDispersal:
    case TEdit::FemaleDispersal: return range(0, 1, 1);
    case TEdit::CycleScale: {
        // m * (1 +- scale) never falls below one male
        const Extended m = lenient(TEdit::Males);
        // Males 1.33 gives -0.33 / 1.33 = -0.248, mirrored to 0.248 for the upper bound.
        const Real6 low(Div(1 - m, m));
        return {low, Real6(-Extended(low)), 3};
    }
    case TEdit::StochasticVariance: return range(0, 100, 4);
    case TEdit::CorrelationValue: return range(-0.5L, 0.5L, 1);
    case TEdit::GenerationTime: return range(FirstGeneration, LastGeneration, 1);
    }
    return range(0, 0, 1);
}

TRangeCheck CheckRange(TEdit edit, const TEditTexts &texts)
{
    const TEditRange range = RangeOf(edit, texts);
    const std::string &text = TextOf(texts, edit);
    // Read and written back as a whole number, so 250 stays "250" and does not become "250.000".
    if (edit == TEdit::GenerationTime) {
        std::int16_t generations = 0;
        if (IntInRange(text, LastGeneration, FirstGeneration, generations))
            return {true, std::to_string(generations)};
        return {false, RangeMessage(range)};
    }
    Real6 value;
    // The upper bound is passed before the lower one. Text that is no number counts as 0, so it is
    // accepted wherever 0 lies in the range and is then rewritten as "0.000".
    if (RealInRange(text, range.high, range.low, value))
        return {true, FormatFixed(value, edit == TEdit::StochasticVariance ? 1 : 3)};
    return {false, RangeMessage(range)};
}

} // namespace Ecoform
