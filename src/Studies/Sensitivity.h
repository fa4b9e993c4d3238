// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "Ecoform/form/FormControls.h"
#include "ElasticityKind.h"
#include "LateSummary.h"
#include "RunSummary.h"
#include "StudyControl.h"
#include "StudyForm.h"

namespace Studies {

struct TSensitivitySettings {
    TStudyForm form;
    double step = 0.05; // h: the sides are x (1 - h) and x (1 + h), 0 < h < 1
    int replicates = 1; // > 1: elasticities of the mean summary, common random numbers
    int summaryFrom = ReportSummaryFrom;
};

// One base value: the slope (Ne+ - Ne-) / (x+ - x-) of each summary, with
// x+ and x- as the form holds them after its rounding, and the elasticity
// slope (x / Ne(x)).
struct TElasticity {
    Ecoform::TEdit edit = Ecoform::TEdit::GroupSize;
    std::string parameter;     // the symbol: s n m k vk p vp b vb dm df
    std::string value;         // the form's text of x
    std::string minus, plus;   // the form's texts on each side ("" where refused)
    TNeValues elasticity{};    // NaN where there is no figure, and at x = 0
    TElasticityKind kind = TElasticityKind::Central;
    std::string message;       // which side the form refused and why, the run's error for Failed
    TNeValues slope{};         // per unit of x; NaN where there is no figure
};

struct TSensitivityResult {
    TSensitivitySettings settings;
    TNeValues base{};                // the summary (or mean summary) at the base form
    // By the size of the NeI elasticity, largest first; then the values at
    // 0 by the size of their NeI slope; then those without a figure.
    std::vector<TElasticity> values;
};

TSensitivityResult RunSensitivity(const TSensitivitySettings &settings, const TStudyControl &control);

} // namespace Studies
