// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "Studies/ElasticityPlan.h"

namespace {

using Studies::TElasticityKind;
using Studies::TElasticityPlan;
using Studies::TNeValues;

// A form whose edit accepts what lies within [low, high] and holds it with
// three decimals.
Studies::TTypeIntoForm FormWithin(double low, double high)
{
    // The limits are captured by value, because the function is called after FormWithin has
    // returned.
    return [=](Ecoform::TEdit, const std::string &text) -> Studies::TTyped {
        const double value = std::stod(text);
        // The typed number is compared before it is rounded, so a text beyond a limit is refused
        // even if its three decimals would fit.
        if (value < low || value > high)
            return Studies::TRefusal{"outside"};
        char held[32];
        // Two different texts can end up as the same held value: 0.00475 and 0.00525 both become
        // 0.005.
        std::snprintf(held, sizeof held, "%.3f", value);
        return Studies::THeld{held};
    };
}

// The edit is the same throughout; only the limits and the three decimals of the form shape the
// plan.
TElasticityPlan Plan(const char *x, double h, double low, double high)
{
    return Studies::PlanElasticity(Ecoform::TEdit::MaleDispersal, x, h, FormWithin(low, high));
}

TEST(ElasticityPlan, EachCaseTypesTheSidesItNeeds)
{
    struct TCase {
        const char *x;
        double h, low, high;
        TElasticityKind kind;
        const char *minus, *plus, *message;
    };
    // A refused side is named with the value typed.
    const TCase cases[] = {
        {"0.500", 0.05, 0, 1, TElasticityKind::Central, "0.475", "0.525", ""},
        // 0.00475 and 0.00525 both hold 0.005: the grid's neighbours instead
        {"0.005", 0.05, 0, 1, TElasticityKind::Grid, "0.004", "0.006", ""},
        {"1.000", 0.05, 0, 1, TElasticityKind::MinusOnly, "0.950", "", "plus side 1.05 refused: outside"},
        {"0.100", 0.05, 0.1, 1, TElasticityKind::PlusOnly, "", "0.105", "minus side 0.095 refused: outside"},
        // The one side left holds x itself: its neighbour instead
        {"0.010", 0.01, 0, 0.0101, TElasticityKind::MinusOnly, "0.009", "", "plus side 0.0101 refused: outside"},
        // Coinciding sides whose neighbour above is refused
        {"1.000", 0.0001, 0, 1, TElasticityKind::MinusOnly, "0.999", "", "plus side 1.0001 refused: outside"},
        {"0.500", 0.05, 0.5, 0.5, TElasticityKind::Refused, "", "",
         "minus side 0.475 and plus side 0.525 refused: outside"},
        {"0.000", 0.05, 0, 1, TElasticityKind::AtZero, "", "0.001", "minus side -0.001 refused: outside"},
        {"0.000", 0.05, -1, 1, TElasticityKind::AtZero, "-0.001", "0.001", ""},
        {"0.000", 0.05, 0, 0, TElasticityKind::Refused, "", "", "minus side -0.001 and plus side 0.001 refused: outside"},
    };
    for (const TCase &c : cases) {
        const TElasticityPlan plan = Plan(c.x, c.h, c.low, c.high);
        EXPECT_EQ(plan.kind, c.kind) << c.x << " " << c.h;
        EXPECT_EQ(plan.minus, c.minus) << c.x << " " << c.h;
        EXPECT_EQ(plan.plus, c.plus) << c.x << " " << c.h;
        EXPECT_EQ(plan.message, c.message) << c.x << " " << c.h;
        EXPECT_EQ(plan.runMinus, *c.minus != '\0');
        EXPECT_EQ(plan.runPlus, *c.plus != '\0');
    }
}

// Ne = x^2 in every summary: an elasticity of about 2, from the values the
// form holds.
TNeValues Squared(double x) { return {x * x, x * x, x * x}; }

TEST(Elasticity, OfAPowerLawIsItsExponentInEveryCase)
{
    for (const auto &[x, low, high] : {std::tuple{"0.500", 0.0, 1.0}, std::tuple{"0.005", 0.0, 1.0},
                                       std::tuple{"1.000", 0.0, 1.0}, std::tuple{"0.100", 0.1, 1.0}}) {
        const TElasticityPlan plan = Plan(x, 0.05, low, high);
        const auto [e, slope] = Studies::FiguresOf(plan, Squared(plan.x), Squared(plan.xMinus), Squared(plan.xPlus));
        // Central differences of x^2 are exact; one-sided ones are off by h.
        const double tolerance = plan.kind == TElasticityKind::Central || plan.kind == TElasticityKind::Grid ? 1e-9 : 0.06;
        for (int ne = 0; ne < Studies::NeCount; ++ne) {
            EXPECT_NEAR(e[ne], 2, tolerance) << x;
            EXPECT_NEAR(slope[ne], 2 * plan.x, 2 * tolerance * plan.x) << x;
        }
    }
}

// An elasticity is a change in per cent of x, which x = 0 cannot have:
// only its slope per unit.
TEST(Elasticity, AtZeroThereIsASlopeButNoElasticity)
{
    const TElasticityPlan plan = Plan("0.000", 0.05, 0, 1);
    const auto [e, slope] = Studies::FiguresOf(plan, {50, 50, 50}, {}, {51, 49, 50});
    EXPECT_NEAR(slope[0], 1000, 1e-9);
    EXPECT_NEAR(slope[1], -1000, 1e-9);
    EXPECT_EQ(slope[2], 0);
    for (double value : e)
        EXPECT_TRUE(std::isnan(value));
}

TEST(Elasticity, NoFigureWithoutSidesOrFiniteSummaries)
{
    const TElasticityPlan refused = Plan("0.500", 0.05, 0.5, 0.5);
    const auto [none, noSlope] = Studies::FiguresOf(refused, {1, 1, 1}, {1, 1, 1}, {1, 1, 1});
    for (int ne = 0; ne < Studies::NeCount; ++ne)
        EXPECT_TRUE(std::isnan(none[ne]) && std::isnan(noSlope[ne]));

    const TElasticityPlan central = Plan("0.500", 0.05, 0, 1);
    const auto [e, slope] = Studies::FiguresOf(central, {100, 0, INFINITY}, {90, 1, 5}, {110, 2, INFINITY});
    EXPECT_NEAR(e[0], 2, 1e-9);
    EXPECT_TRUE(std::isnan(e[1])); // Ne(x) = 0
    EXPECT_NEAR(slope[1], 20, 1e-9);
    EXPECT_TRUE(std::isnan(e[2])); // an infinite size
    EXPECT_TRUE(std::isnan(slope[2]));
}

} // namespace
