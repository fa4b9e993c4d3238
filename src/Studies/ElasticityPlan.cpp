// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElasticityPlan.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Ecoform/form/Conversions.h"
#include "GridText.h"

namespace Studies {

namespace {

// Picks the two values of x that an elasticity is measured between, then turns the run summaries
// at those values into slopes and elasticities. PlanElasticity types candidate values through the
// form callback and keeps what the form holds afterwards. FiguresOf needs the finished plan, whose
// run flags say which summaries to read. Differences are taken between held values, not typed
// ones, so the form's rounding does not distort the slope.
constexpr double NA = std::numeric_limits<double>::quiet_NaN();

// The value Run would transfer for a text the form holds.
double HeldValue(const std::string &text)
{
    try {
        return static_cast<double>(static_cast<GeneEng::Extended>(Ecoform::LenientReal(text)));
    } catch (const GeneEng::FloatError &) {
        // A text whose conversion raises FloatError counts as 0, which sends a base value into the
        // AtZero branch.
        return 0;
    }
}

std::string Shortest(double value)
{
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // at most 24 characters, so the buffer suffices.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// A typed side, to name one the form refused: six digits show what was
// typed without the last bits of the stored x it came from.
std::string Shown(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, end);
}

struct TSide {
    bool accepted = false;
    std::string text; // held, or the refusal's message
    double value = 0;
    std::string typed; // what was typed, for a message
};

class TSides {
public:
    // Rounding to the nearest unit absorbs the error of the division: x = 0.25 gives 250, with
    // neighbours 249 and 251. The callback is kept by reference and must outlive this object.
    TSides(Ecoform::TEdit edit, double x, const TTypeIntoForm &type)
        : m_edit(edit), m_units(std::llround(x / FormGridStep)), m_type(type)
    {
    }

    TSide Typed(const std::string &text) const
    {
        TTyped typed = m_type(m_edit, text);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        std::string shown = Shown(value);
        if (auto *refusal = std::get_if<TRefusal>(&typed))
            return {false, std::move(refusal->message), 0, std::move(shown)};
        std::string held = std::move(std::get<THeld>(typed).text);
        // Must be read before the return moves `held` away.
        const double heldValue = HeldValue(held);
        return {true, std::move(held), heldValue, std::move(shown)};
    }

    // The grid value next to x, below (-1) or above (+1).
    TSide Neighbour(int direction) const { return Typed(GridText(m_units + direction, FormDecimals)); }

private:
    Ecoform::TEdit m_edit;
    long long m_units;
    const TTypeIntoForm &m_type;
};

// Which side the form refused, at what value, and why.
std::string RefusalMessage(const TSide &minus, const TSide &plus)
{
    const auto refused = [](const char *name, const TSide &side) {
        return std::string(name) + " side " + side.typed + " refused";
    };
    if (minus.accepted)
        return refused("plus", plus) + ": " + plus.text;
    if (plus.accepted)
        return refused("minus", minus) + ": " + minus.text;
    // One shared reason is given once, as in "minus side 0.99 and plus side 1.01 refused: ...".
    if (minus.text == plus.text)
        return "minus side " + minus.typed + " and " + refused("plus", plus) + ": " + minus.text;
    return refused("minus", minus) + ": " + minus.text + "; " + refused("plus", plus) + ": " + plus.text;
}

} // namespace

TElasticityPlan PlanElasticity(Ecoform::TEdit edit, const std::string &baseText, double h,
                               const TTypeIntoForm &type)
{
    TElasticityPlan plan;
    plan.value = baseText;
    plan.x = HeldValue(baseText);
    const TSides sides(edit, plan.x, type);
    TSide minus, plus;
    // Relative steps from 0 would both stay at 0, so the grid neighbours serve instead.
    if (plan.x == 0) {
        plan.kind = TElasticityKind::AtZero;
        minus = sides.Neighbour(-1);
        plus = sides.Neighbour(+1);
    } else {
        minus = sides.Typed(Shortest(plan.x * (1 - h)));
        plus = sides.Typed(Shortest(plan.x * (1 + h)));
        // Both must be accepted, since a refused side's value is a mere 0. With x = 0.02 and h =
        // 0.01, 0.0198 and 0.0202 both round to 0.020, and the neighbours 0.019 and 0.021 take
        // over.
        const bool coincide = minus.accepted && plus.accepted && minus.value == plus.value;
        if (coincide) {
            minus = sides.Neighbour(-1);
            plus = sides.Neighbour(+1);
        }
        if (minus.accepted != plus.accepted) {
            TSide &lone = minus.accepted ? minus : plus;
            // A lone side equal to x would leave a zero denominator. Its retyped neighbour may be
            // refused too, so the kind is settled only afterwards.
            if (lone.value == plan.x)
                lone = sides.Neighbour(minus.accepted ? -1 : +1);
        }
        if (!minus.accepted && !plus.accepted)
            plan.kind = TElasticityKind::Refused;
        else if (!plus.accepted)
            plan.kind = TElasticityKind::MinusOnly;
        else if (!minus.accepted)
            plan.kind = TElasticityKind::PlusOnly;
        else if (coincide)
            plan.kind = TElasticityKind::Grid;
    }
    // This also overrides AtZero when both neighbours of 0 are refused; with one accepted, AtZero
    // stays.
    if (!minus.accepted && !plus.accepted)
        plan.kind = TElasticityKind::Refused;
    if (!minus.accepted || !plus.accepted)
        plan.message = RefusalMessage(minus, plus);
    plan.runMinus = minus.accepted;
    plan.runPlus = plus.accepted;
    plan.minus = minus.accepted ? minus.text : std::string();
    plan.plus = plus.accepted ? plus.text : std::string();
    // A refused side falls back to x, which makes the difference one-sided.
    plan.xMinus = minus.accepted ? minus.value : plan.x;
    plan.xPlus = plus.accepted ? plus.value : plan.x;
    return plan;
}

TElasticityFigures FiguresOf(const TElasticityPlan &plan, const TNeValues &atX, const TNeValues &atMinus,
                             const TNeValues &atPlus)
{
    TElasticityFigures figures;
    figures.elasticity.fill(NA);
    figures.slope.fill(NA);
    if (plan.kind == TElasticityKind::Refused || plan.xPlus == plan.xMinus)
        return figures;
    for (TNe ne : AllNe) {
        const double base = At(atX, ne);
        // The summaries of a side that was not run are never read.
        const double below = plan.runMinus ? At(atMinus, ne) : base;
        const double above = plan.runPlus ? At(atPlus, ne) : base;
        if (!std::isfinite(base) || !std::isfinite(below) || !std::isfinite(above))
            continue;
        // With x = 0.5, sides 0.495 and 0.505, and Ne 99, 100 and 101, the slope is 2 / 0.01 = 200
        // and the elasticity 200 * 0.5 / 100 = 1.
        const double slope = (above - below) / (plan.xPlus - plan.xMinus);
        At(figures.slope, ne) = slope;
        // A change in per cent of x = 0 is none.
        if (plan.kind != TElasticityKind::AtZero && base != 0)
            At(figures.elasticity, ne) = slope * (plan.x / base);
    }
    return figures;
}

} // namespace Studies
