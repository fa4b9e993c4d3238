// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sweep.h"

#include <algorithm>

#include "PointReplicates.h"

namespace Studies {

namespace {

// Keeps what the arithmetic below relies on: a value list that is not empty, since point numbers
// are taken modulo its size, and a shard index of at least 1, since index - 1 is cast to an
// unsigned type.
void CheckSettings(const TSweepSettings &settings)
{
    if (settings.axes.empty() || settings.axes.size() > 2)
        throw TStudyRefused("A sweep varies one or two edits");
    // Compares the edits and not the names, so one edit given once by name and once by symbol is
    // still caught.
    if (settings.axes.size() == 2 && settings.axes[0].edit == settings.axes[1].edit)
        throw TStudyRefused("A sweep varies two different edits");
    for (const TSweepAxis &axis : settings.axes)
        if (axis.texts.empty())
            throw TStudyRefused("The sweep of " + axis.name + " has no values");
    if (settings.shard.count < 1 || settings.shard.index < 1 || settings.shard.index > settings.shard.count)
        throw TStudyRefused("A shard is K/M with 1 <= K <= M");
    CheckPointReplicates(settings.replicates);
}

} // namespace

// Counts the indices first, first + every, ... below total, by a division rounded up. With 10
// points and shard 2 of 3, first is 1 and every is 3: (10 - 1 + 2) / 3 = 3, the points 1, 4 and 7.
std::size_t SweepShardPointCount(const TSweepSettings &settings)
{
    const std::size_t total = SweepPointCount(settings);
    // The clamps keep an unchecked shard from wrapping round or dividing by zero here, as this can
    // be called without CheckSettings.
    const auto first = static_cast<std::size_t>(std::max(settings.shard.index - 1, 0));
    const auto every = static_cast<std::size_t>(std::max(settings.shard.count, 1));
    // With more shards than points the later shards are empty; the test also keeps total - first
    // from wrapping.
    return total > first ? (total - first + every - 1) / every : 0;
}

// Reads the point number as digits, the last axis being the lowest one. With 3 and 4 values, point
// 6 gives 6 % 4 = 2 for the second axis and then 6 / 4 = 1 for the first. No axis may have an
// empty list.
std::vector<std::string> SweepPointTexts(const TSweepSettings &settings, std::size_t point)
{
    std::vector<std::string> texts(settings.axes.size());
    for (std::size_t axis = settings.axes.size(); axis-- > 0;) {
        const std::vector<std::string> &values = settings.axes[axis].texts;
        texts[axis] = values[point % values.size()];
        point /= values.size();
    }
    return texts;
}

void RunSweep(const TSweepSettings &settings, const TStudyControl &control, const TSweepSink &sink)
{
    CheckSettings(settings);
    const auto first = static_cast<std::size_t>(settings.shard.index - 1);
    const auto every = static_cast<std::size_t>(settings.shard.count);
    // The limit below is on this shard's points, not the full grid's, so a larger grid passes once
    // it is split finely enough.
    const std::size_t count = SweepShardPointCount(settings);
    if (count > MaxSweepPoints)
        throw TStudyRefused("A sweep runs at most " + std::to_string(MaxSweepPoints) +
                            " points in one process; this one has " + std::to_string(count) +
                            ": split it into shards");

    CheckSummaryFrom(settings.summaryFrom);
    CheckTargets(settings.targets);
    TPointWorkers workers(control, count, settings.summaryFrom);
    // Trying the base form here refuses the whole sweep before a point is run; a point whose own
    // texts are refused is kept as an outcome instead.
    if (const std::optional<std::string> refusal = workers.runners[0].Prepare(settings.form))
        throw TStudyRefused(*refusal);

    // Must split the index just as SweepPointTexts does, since keep records that function's texts
    // as the ones typed here. Shard 2 of 3 turns k = 2 into index 1 + 2 * 3 = 7.
    const auto prepare = [&](std::size_t k, TPointRunner &runner) {
        std::array<TTypedValue, 2> typed;
        std::size_t index = first + k * every;
        for (std::size_t axis = settings.axes.size(); axis-- > 0;) {
            const std::vector<std::string> &texts = settings.axes[axis].texts;
            typed[axis] = {settings.axes[axis].edit, texts[index % texts.size()]};
            index /= texts.size();
        }
        return runner.Prepare(settings.form, std::span(typed.data(), settings.axes.size()));
    };
    const auto keep = [&](std::size_t k, TPointOutcome &&outcome) {
        TSweepPoint point;
        point.index = first + k * every;
        point.texts = SweepPointTexts(settings, point.index);
        if (outcome.run.status != TRunStatus::Refused)
            point.counts = outcome.counts;
        // Moves the run out of the outcome, so its status is tested before this.
        point.run = std::move(outcome.run);
        point.census = outcome.census;
        point.summaries = outcome.summaries;
        point.shortfalls = Shortfalls(settings.targets, outcome.replicates);
        sink.keep(k, std::move(point));
    };
    RunPoints(workers, count, settings.replicates, prepare, keep, 0, {sink.begin, sink.end});
}

TSweepResult RunSweep(const TSweepSettings &settings, const TStudyControl &control)
{
    TSweepResult result;
    result.settings = settings;
    // Reserving the whole shard at the first batch spares later batches from moving the points.
    // The resize happens before the batch's workers start, so keep can assign to separate elements
    // without a lock.
    const auto grow = [&](std::size_t first, std::size_t count) {
        if (first == 0)
            result.points.reserve(SweepShardPointCount(settings));
        result.points.resize(first + count);
    };
    const auto keep = [&](std::size_t k, TSweepPoint &&point) { result.points[k] = std::move(point); };
    RunSweep(settings, control, {grow, keep, {}});
    return result;
}

} // namespace Studies
