// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "Ecoform/form/FormControls.h"
#include "ElasticityKind.h"
#include "RunSummary.h"

namespace Studies {

// What the form holds after a text was typed into an edit and the edit was
// left: its rewritten text, or the message that refused it.
struct THeld {
    std::string text;
};
struct TRefusal {
    std::string message;
};
using TTyped = std::variant<THeld, TRefusal>;
using TTypeIntoForm = std::function<TTyped(Ecoform::TEdit edit, const std::string &text)>;

// The two sides of one base value x, as the form holds them. A side that is
// not run stands for x itself, so that one formula serves every case.
struct TElasticityPlan {
    TElasticityKind kind = TElasticityKind::Central;
    std::string value, minus, plus; // minus or plus "" where refused
    double x = 0, xMinus = 0, xPlus = 0;
    bool runMinus = false, runPlus = false;
    std::string message; // the form's, for a refused side
};

// Types x (1 - h) and x (1 + h), falling back to the form's 0.001 grid
// neighbours where the sides coincide, where x = 0, and where a lone
// accepted side holds x itself.
TElasticityPlan PlanElasticity(Ecoform::TEdit edit, const std::string &baseText, double h,
                               const TTypeIntoForm &type);

struct TElasticityFigures {
    TNeValues elasticity, slope;
};

// The slope (Ne+ - Ne-) / (x+ - x-) and the elasticity slope (x / Ne(x)),
// which x = 0 has none of; NaN where a summary involved is not finite or
// there are no sides.
TElasticityFigures FiguresOf(const TElasticityPlan &plan, const TNeValues &atX, const TNeValues &atMinus,
                             const TNeValues &atPlus);

} // namespace Studies
