// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupsNeeded.h"

#include <algorithm>
#include <cmath>

#include "DecisionStatistics.h"
#include "GridText.h"
#include "GroupsSearch.h"
#include "PointReplicates.h"

namespace Studies {

namespace {

constexpr TGroupsUnits FormGroupsLimit = 100 * UnitsPerGroup;
// Bisection steps beyond the coarse scan: whole groups within the widest
// bracket, then the 0.001 grid within one group.
constexpr std::size_t MostBisections = 15 + 10;

// The form with s typed into GroupSize as a user would; past the form's own
// limit the text goes over as the transfer reads it, the other checks as usual.
class TGroupsForm {
public:
    TGroupsForm(const TStudyForm &form, TGroupsUnits groups)
        : m_text(GridText(groups, FormDecimals)), m_beyond(groups > FormGroupsLimit)
    {
        if (m_beyond) {
            m_form = form;
            m_form.texts[static_cast<int>(Ecoform::TEdit::GroupSize)] = m_text;
        }
    }

    std::optional<std::string> Prepare(TPointRunner &runner, const TStudyForm &form) const
    {
        if (m_beyond)
            return runner.Prepare(m_form);
        const TTypedValue typed[] = {{Ecoform::TEdit::GroupSize, m_text}};
        return runner.Prepare(form, typed);
    }

private:
    std::string m_text;
    bool m_beyond;
    TStudyForm m_form;
};

TNeValues Medians(const TPointOutcome &outcome)
{
    TNeValues medians;
    for (int ne = 0; ne < NeCount; ++ne)
        medians[ne] = outcome.summaries[ne].median;
    return medians;
}

// The sizes a share `assurance` of the point's replicates reaches.
TNeValues Assured(const TPointOutcome &outcome, double assurance)
{
    TNeValues assured;
    assured.fill(std::nan(""));
    std::vector<double> values(outcome.replicates.size());
    for (TNe ne : AllNe) {
        std::ranges::transform(outcome.replicates, values.begin(), [&](const TNeValues &run) { return At(run, ne); });
        At(assured, ne) = AssuredSize(values, assurance);
    }
    return assured;
}

} // namespace

TGroupsResult RunGroupsNeeded(const TGroupsSettings &settings, const TStudyControl &control)
{
    if (std::isnan(settings.target))
        throw TStudyRefused("The target Ne must be a number");
    CheckPointReplicates(settings.replicates);
    if (settings.assurance && !(*settings.assurance > 0 && *settings.assurance < 1))
        throw TStudyRefused("The assurance must be a share between 0 and 1");
    CheckSummaryFrom(settings.summaryFrom);
    TPointWorkers workers(control, CoarseGroups().size() + MostBisections, settings.summaryFrom);
    if (const std::optional<std::string> refusal = workers.runners[0].Prepare(settings.form))
        throw TStudyRefused(*refusal);

    std::size_t evaluated = 0;
    const TEvaluateGroups evaluate = [&](std::span<const TGroupsUnits> groups) {
        std::vector<TGroupsForm> forms;
        for (TGroupsUnits units : groups)
            forms.emplace_back(settings.form, units);
        std::vector<TNeValues> values(groups.size());
        RunPoints(
            workers, groups.size(), settings.replicates,
            [&](std::size_t k, TPointRunner &runner) { return forms[k].Prepare(runner, settings.form); },
            [&](std::size_t k, TPointOutcome &&outcome) {
                values[k] = settings.assurance ? Assured(outcome, *settings.assurance) : Medians(outcome);
            },
            evaluated);
        evaluated += groups.size();
        return values;
    };
    TGroupsResult result = SearchGroups(settings.target, settings.summary, evaluate);
    result.settings = settings;
    if (result.reached) {
        const auto groups = static_cast<TGroupsUnits>(std::llround(result.groups * UnitsPerGroup));
        TPointRunner &runner = workers.runners[0];
        const bool refused = TGroupsForm(settings.form, groups).Prepare(runner, settings.form).has_value();
        result.census = refused ? std::nan("") : runner.Census();
    }
    workers.progress.Reach(CoarseGroups().size() + MostBisections);
    return result;
}

} // namespace Studies
