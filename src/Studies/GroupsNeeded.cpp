// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupsNeeded.h"

#include <algorithm>
#include <cmath>

#include "DecisionStatistics.h"
#include "GridText.h"
#include "Statistics.h"
#include "GroupsSearch.h"
#include "PointReplicates.h"

namespace Studies {

namespace {

// Finds the number of groups that reaches a target Ne, up to and past the form's limit of 100
// groups, which is 100000 units of 0.001. RunGroupsNeeded checks the settings, then gives
// SearchGroups one of two evaluators: replicates of the study's form, or runs over drawn parameter
// sets. Both wrap each number of groups in a TGroupsForm and prepare it on a worker's runner
// before any run. They share the count of evaluated points that drives the progress.
constexpr TGroupsUnits FormGroupsLimit = 100 * UnitsPerGroup;
// Bisection steps beyond the coarse scan: whole groups within the widest
// bracket, then the 0.001 grid within one group.
constexpr std::size_t MostBisections = 15 + 10;

// The form with s typed into GroupSize as a user would; past the form's own
// limit the text goes over as the transfer reads it, the other checks as usual.
class TGroupsForm {
public:
    // 100000 units give "100.000" and are still typed; 100001 give "100.001" and go into a copy of
    // the form, made only in that case.
    TGroupsForm(const TStudyForm &form, TGroupsUnits groups)
        : m_text(GridText(groups, FormDecimals)), m_beyond(groups > FormGroupsLimit)
    {
        if (m_beyond) {
            m_form = form;
            m_form.texts[static_cast<int>(Ecoform::TEdit::GroupSize)] = m_text;
        }
    }

    // With the values of a drawn set typed after s, which comes first in the form.
    std::optional<std::string> Prepare(TPointRunner &runner, const TStudyForm &form,
                                       std::span<const TTypedValue> drawn = {}) const
    {
        // The copied form already holds s, so only the drawn values are left to type.
        if (m_beyond)
            return runner.Prepare(m_form, drawn);
        std::vector<TTypedValue> typed{{Ecoform::TEdit::GroupSize, m_text}};
        typed.insert(typed.end(), drawn.begin(), drawn.end());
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
    // One buffer serves each summary in turn, overwritten in full every time.
    std::vector<double> values(outcome.replicates.size());
    for (TNe ne : AllNe) {
        std::ranges::transform(outcome.replicates, values.begin(), [&](const TNeValues &run) { return At(run, ne); });
        At(assured, ne) = AssuredSize(values, assurance);
    }
    return assured;
}

// The median, or the size a share `assurance` reaches, of each summary.
TNeValues Reached(const std::vector<TNeValues> &runs, std::optional<double> assurance)
{
    TNeValues reached;
    std::vector<double> values;
    for (TNe ne : AllNe) {
        values.clear();
        // Failed runs are left out rather than counted as small: 600, NaN, 400 and 500 have the
        // median 500.
        for (const TNeValues &run : runs)
            if (!std::isnan(At(run, ne)))
                values.push_back(At(run, ne));
        std::ranges::sort(values);
        At(reached, ne) = assurance ? AssuredSize(values, *assurance) : Quantile(values, 0.5);
    }
    return reached;
}

} // namespace

TGroupsResult RunGroupsNeeded(const TGroupsSettings &settings, const TStudyControl &control)
{
    // No comparison with NaN holds, so such a target could never be reached.
    if (std::isnan(settings.target))
        throw TStudyRefused("The target Ne must be a number");
    CheckPointReplicates(settings.replicates);
    if (settings.assurance && !(*settings.assurance > 0 && *settings.assurance < 1))
        throw TStudyRefused("The assurance must be a share between 0 and 1");
    CheckSummaryFrom(settings.summaryFrom);
    TPointWorkers workers(control, CoarseGroups().size() + MostBisections, settings.summaryFrom);
    // A form refused as it stands ends the study with the form's own message, before any number of
    // groups is tried.
    if (const std::optional<std::string> refusal = workers.runners[0].Prepare(settings.form))
        throw TStudyRefused(*refusal);

    // The laws take an omitted mean from the study's own form.
    std::optional<TUncertaintySettings> drawn = settings.draws;
    // The settings are const, so the form goes into a copy, and the sets are built from that copy.
    if (drawn)
        drawn->form = settings.form;
    std::optional<TDrawnSets> sets;
    if (drawn) {
        // The search types its own s into each set, and a drawn s typed after it would replace it.
        if (std::ranges::any_of(settings.draws->varied,
                                [](const TVariedValue &varied) { return varied.edit == Ecoform::TEdit::GroupSize; }))
            throw TStudyRefused("The number of groups is what the study finds; it cannot be varied too");
        if (settings.draws->varied.empty() && settings.draws->records.sets.empty())
            throw TStudyRefused("Groups over drawn sets need a varied value or the resamples of field records");
        if (settings.draws->draws < 1 || settings.draws->draws > MaxDraws)
            throw TStudyRefused("The number of draws must be a whole number from 1 to " + std::to_string(MaxDraws));
        sets.emplace(*drawn);
    }
    std::size_t evaluated = 0;
    // Each number of groups typed into every drawn set, run as the
    // replicates of an uncertainty study run.
    const TEvaluateGroups evaluateDraws = [&](std::span<const TGroupsUnits> groups) {
        // Called only when `sets` is filled, since both it and settings.draws are dereferenced
        // here.
        std::vector<TGroupsForm> forms;
        for (TGroupsUnits units : groups)
            forms.emplace_back(settings.form, units);
        const auto draws = static_cast<std::size_t>(settings.draws->draws);
        // One flat list of jobs, point by point: with 200 draws, job 405 is point 2 and drawn set
        // 6. Each job writes only its own entry, so the threads need no lock.
        std::vector<std::vector<TNeValues>> runs(groups.size() * draws);
        workers.pool.ForEach(runs.size(), [&](std::size_t i, unsigned worker) {
            TPointRunner &runner = workers.runners[worker];
            // A set the form refuses leaves its entry empty and carries no weight in the median or
            // the assurance.
            if (forms[i / draws].Prepare(runner, settings.form, sets->Typed(i % draws + 1)))
                return;
            GeneEng::TUniformRandom random;
            for (int replicate = 0; replicate < settings.replicates; ++replicate) {
                runs[i].push_back(runner.Run(random).ne);
                // Without variation every further press would compute the same run.
                if (!runner.Varied()) {
                    // The single run is repeated so that this set weighs as much as one that
                    // varies: with 10 replicates it counts ten times.
                    runs[i].resize(static_cast<std::size_t>(settings.replicates), runs[i].back());
                    break;
                }
            }
        });
        std::vector<TNeValues> values(groups.size());
        for (std::size_t point = 0; point < groups.size(); ++point) {
            std::vector<TNeValues> all;
            for (std::size_t draw = 0; draw < draws; ++draw)
                all.insert(all.end(), runs[point * draws + draw].begin(), runs[point * draws + draw].end());
            values[point] = Reached(all, settings.assurance);
        }
        evaluated += groups.size();
        workers.progress.Reach(evaluated);
        return values;
    };
    const TEvaluateGroups evaluate = [&](std::span<const TGroupsUnits> groups) {
        std::vector<TGroupsForm> forms;
        for (TGroupsUnits units : groups)
            forms.emplace_back(settings.form, units);
        std::vector<TNeValues> values(groups.size());
        RunPoints(
            workers, groups.size(), settings.replicates,
            [&](std::size_t k, TPointRunner &runner) { return forms[k].Prepare(runner, settings.form); },
            [&](std::size_t k, TPointOutcome &&outcome) {
                // Both figures come from the same replicates; the assurance replaces the median in
                // all summaries, not just the one searched on.
                values[k] = settings.assurance ? Assured(outcome, *settings.assurance) : Medians(outcome);
            },
            evaluated);
        evaluated += groups.size();
        return values;
    };
    TGroupsResult result = SearchGroups(settings.target, settings.summary, sets ? evaluateDraws : evaluate);
    result.settings = settings;
    if (result.reached) {
        // Rounding recovers the exact unit count, as 12.345 * 1000 may land just beside 12345.
        const auto groups = static_cast<TGroupsUnits>(std::llround(result.groups * UnitsPerGroup));
        TPointRunner &runner = workers.runners[0];
        // The runner may still hold another point, so the answer is prepared afresh. No drawn
        // values are typed, so the census is that of the study's own form, even over drawn sets.
        const bool refused = TGroupsForm(settings.form, groups).Prepare(runner, settings.form).has_value();
        result.census = refused ? std::nan("") : runner.Census();
    }
    // The search may need fewer points than were allowed for, so the progress is brought to its
    // end here.
    workers.progress.Reach(CoarseGroups().size() + MostBisections);
    return result;
}

} // namespace Studies
