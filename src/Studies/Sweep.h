// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Ecoform/form/FormControls.h"
#include "DecisionStatistics.h"
#include "LateSummary.h"
#include "RunSummary.h"
#include "Statistics.h"
#include "StudyControl.h"
#include "StudyForm.h"

namespace Studies {

// One swept edit: the name as the user gave it (an edit's name or a
// symbol, as quillmere-run --set takes them), its values as given, and the
// texts typed into the edit, one per value.
struct TSweepAxis {
    std::string name;
    Ecoform::TEdit edit = Ecoform::TEdit::GroupSize;
    std::string values;
    std::vector<std::string> texts;
};

// NAME=VALUES, VALUES either FROM:TO:STEP (value i is FROM + i STEP, exactly on
// the 0.001 grid, written with three decimals - GenerationTime as a whole
// number - TO included when it lies on the steps) or V1,V2,... (typed as
// given). The string is the usage message of a malformed one.
std::variant<TSweepAxis, std::string> ParseSweepAxis(std::string_view assignment);

// Shard K of M holds the points whose 0-based index i has i mod M = K - 1.
struct TShard {
    int index = 1; // K, 1 .. count
    int count = 1; // M
    bool Holds(std::size_t point) const { return static_cast<int>(point % count) == index - 1; }
};

// The points one process holds at once; more go into shards.
constexpr std::size_t MaxSweepPoints = 10'000'000;

struct TSweepSettings {
    TStudyForm form;
    std::vector<TSweepAxis> axes; // one or two; with two the first varies slowest
    int replicates = 1;           // each point's runs start from the random sequence's fixed start
    TShard shard;
    int summaryFrom = ReportSummaryFrom;
    std::vector<double> targets{}; // the sizes whose shortfall is reported at each point
};

// The number of points of the full grid, every shard together.
std::size_t SweepPointCount(const TSweepSettings &settings);
// The number of points of the settings' shard.
std::size_t SweepShardPointCount(const TSweepSettings &settings);

// The texts typed at a point (0-based in the full grid), one per axis.
std::vector<std::string> SweepPointTexts(const TSweepSettings &settings, std::size_t point);

struct TSweepPoint {
    std::size_t index = 0;          // 0-based, in the full grid
    std::vector<std::string> texts; // typed, one per axis
    // Of the first replicate for Ok, Stopped and Failed; with several
    // replicates the status is the worst of them and the message that
    // replicate's, which it names. Refused: the form's message, nothing run.
    TRunSummary run;
    // None when refused, or read from a file that did not keep them.
    std::optional<TReplicateCounts> counts;
    double census = 0; // s (n + m) of the point's form
    // Over the point's replicates that did not fail; with one replicate each
    // is its summary value.
    std::array<TSummaryStatistics, NeCount> summaries{};
    // The shares of those replicates below each target; NA when refused.
    std::vector<TShortfall> shortfalls;
};

struct TSweepResult {
    TSweepSettings settings;
    std::vector<TSweepPoint> points; // the shard's points in index order
};

// Throws TStudyRefused when the base form itself is refused, TStudyCancelled
// when stopped. A refused or failed point does not stop the sweep.
TSweepResult RunSweep(const TSweepSettings &settings, const TStudyControl &control);

// Where the points of a sweep go as they are made, a batch of consecutive
// points at a time, in index order: begin(first, count) on the calling
// thread, keep(k, point) for each k of the batch from the worker threads,
// then end(first, count) on the calling thread. k counts the shard's points
// from 0, as TSweepResult::points does.
struct TSweepSink {
    std::function<void(std::size_t first, std::size_t count)> begin;
    std::function<void(std::size_t k, TSweepPoint &&point)> keep;
    std::function<void(std::size_t first, std::size_t count)> end;
};

// The same sweep without holding its points: a million of them take
// hundreds of megabytes. Throws as RunSweep does, before any point when the
// settings or the base form are refused.
void RunSweep(const TSweepSettings &settings, const TStudyControl &control, const TSweepSink &sink);

} // namespace Studies
