// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sensitivity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ElasticityPlan.h"
#include "PointReplicates.h"

namespace Studies {

namespace {

// Runs a one-at-a-time sensitivity study: it plans the sides of each base value, runs the base
// form and those sides as one list of points, and turns their mean summaries into sorted
// elasticities. Plans and outcomes are matched by order alone, minus before plus and parameter by
// parameter, so the loop that queues the sides and the loop that reads them back must change
// together. A step outside 0 to 1, or a base form that Prepare refuses, throws TStudyRefused
// before a point is run.
TNeValues Means(const TPointOutcome &outcome)
{
    TNeValues means;
    for (int ne = 0; ne < NeCount; ++ne)
        means[ne] = outcome.summaries[ne].mean;
    return means;
}

// True only when each mean is NaN: one usable figure keeps the point, and an infinite mean counts
// as a figure.
bool HasNoSummary(const TPointOutcome &outcome)
{
    return std::ranges::all_of(outcome.summaries, [](const TSummaryStatistics &s) { return std::isnan(s.mean); });
}

// Largest NeI elasticity first, by size; then the slopes at x = 0, which
// are no elasticities and compare with none; those without a figure last.
void SortForTornado(std::vector<TElasticity> &values)
{
    // Pairs compare by group first, then by the negated size, so an ascending sort puts the
    // largest first: -0.8 and 0.3 give (0, -0.8) and (0, -0.3), and -0.8 leads. The isnan tests
    // also keep NaN out of the keys, where it would break the ordering the sort relies on.
    const auto rank = [](const TElasticity &e) {
        if (!std::isnan(At(e.elasticity, TNe::NeI)))
            return std::pair(0, -std::abs(At(e.elasticity, TNe::NeI)));
        if (!std::isnan(At(e.slope, TNe::NeI)))
            return std::pair(1, -std::abs(At(e.slope, TNe::NeI)));
        return std::pair(2, 0.0);
    };
    // Stable, so equal ranks, such as the values without a figure, stay in the order of the edits.
    std::ranges::stable_sort(values, [&](const TElasticity &a, const TElasticity &b) { return rank(a) < rank(b); });
}

TElasticity ElasticityFrom(const TElasticityPlan &plan, Ecoform::TEdit edit, const TPointOutcome &base,
                           const TPointOutcome *minus, const TPointOutcome *plus)
{
    TElasticity elasticity;
    elasticity.edit = edit;
    elasticity.parameter = Ecoform::EditSymbol(edit);
    elasticity.value = plan.value;
    elasticity.minus = plan.minus;
    elasticity.plus = plan.plus;
    elasticity.kind = plan.kind;
    elasticity.message = plan.message;
    // The first point without a summary, base before minus before plus, supplies the message. A
    // failed base therefore marks each parameter Failed unless its plan was Refused, which keeps
    // its own kind and message.
    if (plan.kind != TElasticityKind::Refused)
        for (const TPointOutcome *outcome : {&base, minus, plus})
            if (outcome && HasNoSummary(*outcome)) {
                elasticity.kind = TElasticityKind::Failed;
                elasticity.message = outcome->run.message;
                // Both arrays start as zeros, which would pass for real figures and rank in the
                // first group; NaN sends the row to the end.
                elasticity.elasticity.fill(std::numeric_limits<double>::quiet_NaN());
                elasticity.slope.fill(std::numeric_limits<double>::quiet_NaN());
                return elasticity;
            }
    // A side that was not run goes in as zeros, not NaN; the plan passed along says which sides
    // were run.
    const TElasticityFigures figures =
        FiguresOf(plan, Means(base), minus ? Means(*minus) : TNeValues{}, plus ? Means(*plus) : TNeValues{});
    elasticity.elasticity = figures.elasticity;
    elasticity.slope = figures.slope;
    return elasticity;
}

} // namespace

TSensitivityResult RunSensitivity(const TSensitivitySettings &settings, const TStudyControl &control)
{
    // Written as a negation so that a NaN step is refused too.
    if (!(settings.step > 0 && settings.step < 1))
        throw TStudyRefused("The step h of a sensitivity must lie between 0 and 1");
    CheckPointReplicates(settings.replicates);
    // The base values are the edits the model has a symbol for.
    std::vector<Ecoform::TEdit> parameters;
    for (int edit = 0; edit < Ecoform::EditCount; ++edit)
        if (!Ecoform::EditSymbol(static_cast<Ecoform::TEdit>(edit)).empty())
            parameters.push_back(static_cast<Ecoform::TEdit>(edit));
    const std::size_t count = parameters.size();
    // The base run and at most two sides of each base value; fewer where
    // the form refuses a side.
    CheckSummaryFrom(settings.summaryFrom);
    TPointWorkers workers(control, 1 + 2 * count, settings.summaryFrom);
    TPointRunner &planner = workers.runners[0];
    if (const std::optional<std::string> refusal = planner.Prepare(settings.form))
        throw TStudyRefused(*refusal);

    // Tries one text in the base form and returns either the refusal or the text the form then
    // holds, so planning works with the value as the form keeps it.
    const TTypeIntoForm type = [&](Ecoform::TEdit edit, const std::string &text) -> TTyped {
        const TTypedValue typed[] = {{edit, text}};
        if (std::optional<std::string> refusal = planner.Prepare(settings.form, typed))
            return TRefusal{std::move(*refusal)};
        return THeld{planner.Text(edit)};
    };
    std::vector<TElasticityPlan> plans;
    std::vector<TTypedValue> sides; // each typed into the base form on its own
    for (std::size_t parameter = 0; parameter < count; ++parameter) {
        const Ecoform::TEdit edit = parameters[parameter];
        plans.push_back(PlanElasticity(edit, Ecoform::TextOf(settings.form.texts, edit), settings.step, type));
        if (plans.back().runMinus)
            sides.push_back({edit, plans.back().minus});
        if (plans.back().runPlus)
            sides.push_back({edit, plans.back().plus});
    }

    // Point 0 is the base form, then the sides in order.
    std::vector<TPointOutcome> outcomes(1 + sides.size());
    workers.progress.SetTotal(outcomes.size());
    // Each outcome lands at its own index in a vector sized beforehand, so the order in which
    // points finish does not matter.
    RunPoints(
        workers, outcomes.size(), settings.replicates,
        [&](std::size_t k, TPointRunner &runner) {
            return k == 0 ? runner.Prepare(settings.form) : runner.Prepare(settings.form, std::span(&sides[k - 1], 1));
        },
        [&](std::size_t k, TPointOutcome &&outcome) { outcomes[k] = std::move(outcome); });

    TSensitivityResult result;
    result.settings = settings;
    result.base = Means(outcomes[0]);
    // Walks the outcomes as the sides were queued. If the first parameter has both sides and the
    // second only plus, the first takes outcomes 1 and 2 and the second takes 3, with a null
    // minus.
    std::size_t side = 1;
    for (std::size_t parameter = 0; parameter < count; ++parameter) {
        const TElasticityPlan &plan = plans[parameter];
        const TPointOutcome *minus = plan.runMinus ? &outcomes[side++] : nullptr;
        const TPointOutcome *plus = plan.runPlus ? &outcomes[side++] : nullptr;
        TElasticity elasticity = ElasticityFrom(plan, parameters[parameter], outcomes[0], minus, plus);
        result.values.push_back(std::move(elasticity));
    }
    SortForTornado(result.values);
    return result;
}

} // namespace Studies
