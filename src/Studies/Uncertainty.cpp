// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uncertainty.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "Ecoform/form/Conversions.h"
#include "GridText.h"
#include "PointReplicates.h"
#include "WorkerPool.h"

namespace Studies {

namespace {

// Marks a missing figure. NaN compares unequal even to itself, so the code below tests for it with
// isnan.
constexpr double NA = std::numeric_limits<double>::quiet_NaN();
// Far beyond every edit's range, and far from overflowing a count of thousandths.
constexpr double LargestTypedValue = 1e12;

// A drawn value as a user types it: on the form's grid.
std::string TypedText(double value)
{
    // The clamp comes before the rounding, so the product stays within 1e15 and fits a long long,
    // even for an infinite value. A drawn 12.34567 becomes 12346 thousandths.
    const double clamped = std::clamp(value, -LargestTypedValue, LargestTypedValue);
    return GridText(std::llround(clamped * 1000), FormDecimals);
}

// Reads the number without regard to the locale. Where no number can be read, from_chars leaves
// the value untouched, so the result stays NaN.
double TextValue(const std::string &text)
{
    double value = NA;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Throws on the first setting out of range. It runs before the study object exists, so no workers
// are set up for a study that is refused.
void CheckSettings(const TUncertaintySettings &settings)
{
    if (settings.draws < 1 || settings.draws > MaxDraws)
        throw TStudyRefused("The number of draws must be a whole number from 1 to " + std::to_string(MaxDraws));
    CheckPointReplicates(settings.replicates);
    CheckSummaryFrom(settings.summaryFrom);
    if (settings.varied.empty() && settings.records.sets.empty())
        throw TStudyRefused("An uncertainty study needs a varied value or the resamples of field records");
    // Compares each pair once. Two laws for one edit would overwrite each other in Typed, and
    // UncertainValues would report only the first one's name.
    for (std::size_t i = 0; i < settings.varied.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (settings.varied[i].edit == settings.varied[j].edit)
                throw TStudyRefused(settings.varied[i].name + " is varied twice");
    CheckTargets(settings.targets);
    // Must precede the count below, because UncertaintyShardDraws quietly clamps a bad shard
    // instead of rejecting it.
    if (settings.shard.count < 1 || settings.shard.index < 1 || settings.shard.index > settings.shard.count)
        throw TStudyRefused("The shard must be K/M with 1 <= K <= M");
    // The limit applies to this shard, not to the whole study: 1000000 draws of 20 replicates are
    // too many for one process, but either of two shards has 500000 * 20 = 10000000 runs, which is
    // just allowed.
    const std::size_t runs = UncertaintyShardDraws(settings) * static_cast<std::size_t>(settings.replicates);
    if (runs > MaxUncertaintyRuns)
        throw TStudyRefused("An uncertainty study runs at most " + std::to_string(MaxUncertaintyRuns)
                            + " runs in one process; this one has " + std::to_string(runs)
                            + ": split it into shards");
}

// What one drawn set came to.
struct TDrawOutcome {
    // Filled for accepted and refused sets alike, in the order of UncertainValues.
    std::vector<std::string> texts;
    // When this is set, runs stays empty.
    std::optional<std::string> refusal;
    std::vector<TUncertaintyRun> runs;
};

// Runs the shard's draws in parallel and gathers them in draw order. The workers share the
// settings, the drawn sets and the uncertain values for reading only; what a draw changes is its
// own outcome and its worker's runner.
class TUncertaintyStudy {
public:
    // Building the drawn sets resolves the laws, so an unusable law throws here, before the first
    // run.
    TUncertaintyStudy(const TUncertaintySettings &settings, const TStudyControl &control)
        : m_settings(settings), m_workers(control, UncertaintyShardDraws(settings), settings.summaryFrom),
          m_sets(settings)
    {
    }

    TUncertaintyResult Run()
    {
        // The form is tried unchanged first. If it is refused by itself, the study stops with that
        // message instead of counting draw after draw as refused.
        if (const std::optional<std::string> refusal = m_workers.runners[0].Prepare(m_settings.form))
            throw TStudyRefused(*refusal);
        // Must be filled before the workers start, since Draw reads it on their threads without a
        // lock.
        m_values = UncertainValues(m_settings);

        const std::size_t count = UncertaintyShardDraws(m_settings);
        // Each draw has its own slot, so the workers need no lock and the order of the results
        // does not depend on which finishes first.
        std::vector<TDrawOutcome> outcomes(count);
        m_workers.pool.ForEach(count, [&](std::size_t k, unsigned worker) {
            outcomes[k] = Draw(k, m_workers.runners[worker]);
            m_workers.progress.Add();
        });
        // A stopped study throws here, before slots left empty could be taken for results.
        m_workers.pool.ThrowIfStopped();

        TUncertaintyResult result;
        result.settings = m_settings;
        // Going through the slots in order gives runs sorted by draw, then replicate, and refusals
        // sorted by draw.
        for (std::size_t k = 0; k < count; ++k) {
            TDrawOutcome &outcome = outcomes[k];
            if (outcome.refusal)
                result.refused.push_back({DrawNumber(k), std::move(outcome.texts), std::move(*outcome.refusal)});
            else
                std::ranges::move(outcome.runs, std::back_inserter(result.runs));
        }
        result.statistics = DescribeUncertainty(m_settings, result.runs, result.refused.size());
        return result;
    }

private:
    // The 1-based number of the shard's k-th draw.
    std::size_t DrawNumber(std::size_t k) const
    {
        // In shard 2 of 3, k = 0, 1, 2 gives draws 2, 5, 8. The shards together cover each draw
        // once.
        return k * static_cast<std::size_t>(m_settings.shard.count) + static_cast<std::size_t>(m_settings.shard.index);
    }

    // Types one set into the worker's runner and runs its replicates. The outcome depends on the
    // draw's number, not on the worker that took it.
    TDrawOutcome Draw(std::size_t k, TPointRunner &runner) const
    {
        const std::size_t draw = DrawNumber(k);
        TDrawOutcome outcome;
        const std::vector<TTypedValue> typed = m_sets.Typed(draw);
        outcome.refusal = runner.Prepare(m_settings.form, typed);
        for (const TUncertainValue &value : m_values) {
            // For an accepted set the text comes from the runner, so it is the value the run used.
            // For a refused one it is what was typed, or else the form's own text.
            const auto given = std::ranges::find(typed, value.edit, &TTypedValue::edit);
            if (!outcome.refusal)
                outcome.texts.push_back(runner.Text(value.edit));
            else if (given != typed.end())
                outcome.texts.push_back(given->text);
            else
                outcome.texts.push_back(Ecoform::TextOf(m_settings.form.texts, value.edit));
        }
        if (outcome.refusal)
            return outcome;

        // Made once for the draw and handed to all its replicates, so they continue one sequence
        // instead of repeating the same numbers, and nothing carries over from a draw the worker
        // did earlier.
        GeneEng::TUniformRandom random;
        for (int replicate = 1; replicate <= m_settings.replicates; ++replicate) {
            const TRunSummary summary = runner.Run(random);
            // The values stand in the order of TOutcome. Fis and Fst start as NaN and stay so if
            // the run failed.
            TUncertaintyRun run{draw,
                                replicate,
                                outcome.texts,
                                summary.status,
                                summary.message,
                                summary.generations,
                                summary.converged,
                                {At(summary.ne, TNe::NeI), At(summary.ne, TNe::Net), At(summary.ne, TNe::Nea), NA, NA}};
            if (summary.status != TRunStatus::Failed) {
                // The run's generation count is the index of its last generation, so this reads
                // the final value.
                run.values[static_cast<int>(TOutcome::Fis)] = runner.Data().Fis[summary.generations].toDouble();
                run.values[static_cast<int>(TOutcome::Fst)] = runner.Data().Fst[summary.generations].toDouble();
            }
            outcome.runs.push_back(std::move(run));
            // Without variation every further press would compute the same run.
            if (!runner.Varied()) {
                // The copies keep the number of rows for an accepted draw equal to the replicates,
                // which DescribeUncertainty relies on to count draws.
                for (int same = replicate + 1; same <= m_settings.replicates; ++same) {
                    outcome.runs.push_back(outcome.runs.back());
                    outcome.runs.back().replicate = same;
                }
                break;
            }
        }
        return outcome;
    }

    // A reference, so the caller's settings must outlive the study.
    const TUncertaintySettings &m_settings;
    TPointWorkers m_workers;
    const TDrawnSets m_sets;
    std::vector<TUncertainValue> m_values;
};

} // namespace

TDrawnSets::TDrawnSets(const TUncertaintySettings &settings) : m_settings(settings)
{
    for (const TVariedValue &varied : settings.varied) {
        // The law is resolved against the value the form holds for that edit.
        const double documentValue = Ecoform::LenientReal(Ecoform::TextOf(settings.form.texts, varied.edit)).toDouble();
        auto law = ResolveLaw(varied, documentValue);
        if (const auto *message = std::get_if<std::string>(&law))
            throw TStudyRefused(*message);
        m_laws.push_back(std::get<TParameterLaw>(law));
    }
}

// Depends only on the settings and the draw's number, so any thread or shard gets the same set for
// the same draw.
std::vector<TTypedValue> TDrawnSets::Typed(std::size_t draw) const
{
    std::vector<TTypedValue> typed;
    const auto &sets = m_settings.records.sets;
    // The resamples are used in turn: with 200 of them, draw 1 and draw 201 both take the first.
    if (!sets.empty())
        typed = sets[(draw - 1) % sets.size()];
    for (std::size_t j = 0; j < m_settings.varied.size(); ++j) {
        const Ecoform::TEdit edit = m_settings.varied[j].edit;
        // Each value's stream is its edit's, so that a value's draws do
        // not change when other values are varied too.
        TDrawStream stream(m_settings.seed, draw, static_cast<std::uint64_t>(edit));
        const TTypedValue value{edit, TypedText(DrawValue(m_laws[j], stream))};
        // A varied value replaces the resample's value for the same edit instead of being typed
        // beside it.
        const auto same = std::ranges::find(typed, edit, &TTypedValue::edit);
        if (same != typed.end())
            *same = value;
        else
            typed.push_back(value);
    }
    std::ranges::sort(typed, {}, &TTypedValue::edit);
    return typed;
}

// The order found here is shared: Draw stores a run's texts in it, and DescribeUncertainty matches
// them to names by position.
std::vector<TUncertainValue> UncertainValues(const TUncertaintySettings &settings)
{
    std::vector<TUncertainValue> values;
    for (int edit = 0; edit < Ecoform::EditCount; ++edit) {
        const auto each = static_cast<Ecoform::TEdit>(edit);
        const auto varied = std::ranges::find(settings.varied, each, &TVariedValue::edit);
        // One resample that gives the edit is enough for it to count as changing.
        const bool recorded = std::ranges::any_of(settings.records.sets, [&](const std::vector<TTypedValue> &set) {
            return std::ranges::any_of(set, [&](const TTypedValue &typed) { return typed.edit == each; });
        });
        // An edit that is both varied and recorded is listed once, under the varied value's name.
        if (varied != settings.varied.end())
            values.push_back({each, varied->name});
        else if (recorded)
            values.push_back({each, std::string(Ecoform::EditSymbol(each))});
    }
    return values;
}

std::string_view OutcomeName(TOutcome outcome)
{
    // Indexed by the enum's value, so the names must keep the order of TOutcome.
    constexpr std::string_view names[] = {"NeI", "Net", "Nea", "Fis", "Fst"};
    return names[static_cast<int>(outcome)];
}

double TUncertaintyStatistics::RefusedShare() const
{
    // Without draws the share is NaN, not 0. With 3 of 40 refused it is 0.075.
    return draws == 0 ? NA : static_cast<double>(refused) / static_cast<double>(draws);
}

std::size_t UncertaintyShardDraws(const TUncertaintySettings &settings)
{
    // The clamps keep negative numbers from wrapping round as unsigned and the divisor from being
    // 0.
    const auto draws = static_cast<std::size_t>(std::max(settings.draws, 0));
    const auto count = static_cast<std::size_t>(std::max(settings.shard.count, 1));
    const auto before = static_cast<std::size_t>(std::max(settings.shard.index - 1, 0));
    // Rounds up, so 10 draws in 3 shards give 4, 3 and 3. A shard whose first draw lies past the
    // last one gets 0, and the comparison keeps the subtraction from wrapping.
    return draws > before ? (draws - before + count - 1) / count : 0;
}

TUncertaintyStatistics DescribeUncertainty(const TUncertaintySettings &settings,
                                           const std::vector<TUncertaintyRun> &runs, std::size_t refused)
{
    TUncertaintyStatistics statistics;
    statistics.refused = refused;
    const auto perDraw = static_cast<std::size_t>(std::max(settings.replicates, 1));
    // Rows hold runs, not draws: 60 runs of 3 replicates and 5 refusals make 25 draws. This needs
    // the full number of replicates for each accepted draw.
    statistics.draws = refused + runs.size() / perDraw;

    std::vector<const TUncertaintyRun *> kept;
    for (const TUncertaintyRun &run : runs) {
        if (run.status == TRunStatus::Failed)
            ++statistics.failed;
        else
            kept.push_back(&run);
    }
    // The columns keep their NaN entries so that row i still belongs to kept run i, which the
    // correlations below depend on.
    std::array<std::vector<double>, OutcomeCount> values;
    for (TOutcome outcome : AllOutcomes) {
        auto &column = values[static_cast<int>(outcome)];
        for (const TUncertaintyRun *run : kept)
            column.push_back(run->values[static_cast<int>(outcome)]);
        std::vector<double> known;
        // A run that did not fail may still lack an outcome, so such values are left out before
        // describing the distribution.
        std::ranges::copy_if(column, std::back_inserter(known), [](double v) { return !std::isnan(v); });
        const TDistribution d = Describe(known);
        statistics.summaries[static_cast<int>(outcome)] = {d.mean, d.median, d.q2_5, d.q97_5};
    }
    std::vector<TNeValues> sizes;
    // The indices 0, 1 and 2 are NeI, Net and Nea in TOutcome.
    for (const TUncertaintyRun *run : kept)
        sizes.push_back({run->values[0], run->values[1], run->values[2]});
    statistics.shortfalls = Shortfalls(settings.targets, sizes);

    const std::vector<TUncertainValue> uncertain = UncertainValues(settings);
    for (TOutcome outcome : AllOutcomes) {
        // The runs whose outcome exists, each with its uncertain values.
        std::vector<double> output;
        // One column for each uncertain value. A run is added to the output and to all the columns
        // or to none, so their rows stay matched.
        std::vector<std::vector<double>> inputs(uncertain.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const double value = values[static_cast<int>(outcome)][i];
            if (std::isnan(value))
                continue;
            output.push_back(value);
            for (std::size_t j = 0; j < inputs.size(); ++j)
                inputs[j].push_back(TextValue(kept[i]->texts[j]));
        }
        const std::vector<double> prcc = PartialRankCorrelations(inputs, output);
        std::vector<TRankCorrelation> ranks;
        for (std::size_t j = 0; j < prcc.size(); ++j)
            ranks.push_back({outcome, uncertain[j].name, prcc[j]});
        // Sorts by absolute value, so -0.8 comes before 0.3. A missing correlation counts as -1,
        // below any real size, and goes last; comparing NaN itself would give the sort no
        // consistent order. Equal sizes keep the form's order.
        std::ranges::stable_sort(ranks, [](const TRankCorrelation &a, const TRankCorrelation &b) {
            const double x = std::isnan(a.prcc) ? -1 : std::fabs(a.prcc);
            const double y = std::isnan(b.prcc) ? -1 : std::fabs(b.prcc);
            return x > y;
        });
        std::ranges::move(ranks, std::back_inserter(statistics.ranks));
    }
    return statistics;
}

// The checks come first because the study's constructor already sizes its workers from the
// settings.
TUncertaintyResult RunUncertainty(const TUncertaintySettings &settings, const TStudyControl &control)
{
    CheckSettings(settings);
    return TUncertaintyStudy(settings, control).Run();
}

} // namespace Studies
