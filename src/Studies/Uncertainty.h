// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DecisionStatistics.h"
#include "LateSummary.h"
#include "ParameterLaw.h"
#include "RecordsResamples.h"
#include "RunSummary.h"
#include "Statistics.h"
#include "StudyControl.h"
#include "StudyForm.h"
#include "Sweep.h"

namespace Studies {

constexpr int MaxDraws = 1000000;
// The runs one process holds at once, a few hundred bytes each; more go into shards.
constexpr std::size_t MaxUncertaintyRuns = 10'000'000;

// What an uncertainty study reports of each run: the three sizes as the
// study summarises them, and the final Fis and Fst.
enum class TOutcome { NeI, Net, Nea, Fis, Fst };
constexpr int OutcomeCount = 5;
constexpr std::array<TOutcome, OutcomeCount> AllOutcomes = {TOutcome::NeI, TOutcome::Net, TOutcome::Nea,
                                                            TOutcome::Fis, TOutcome::Fst};
std::string_view OutcomeName(TOutcome outcome); // "NeI", ... "Fis", "Fst"
using TOutcomeValues = std::array<double, OutcomeCount>;

// The two sources of parameter sets, which may be combined: draw d types
// the values of resample (d - 1) mod R of the records, then draws each
// varied value from its law in place of the form's (or the resample's).
struct TUncertaintySettings {
    TStudyForm form;
    std::vector<TVariedValue> varied; // each of another edit
    TRecordsResamples records;        // no sets: none
    int draws = 1000;                 // 1 .. MaxDraws
    std::uint64_t seed = 1;
    int replicates = 1;                        // runs of each drawn set, each a press of Run in a fresh program
    std::vector<double> targets = {50, 500};   // the sizes whose shortfall is reported
    int summaryFrom = ReportSummaryFrom;       // 3 .. 250
    TShard shard;                              // draw i (0-based) belongs to shard i mod M + 1
};

// The parameter sets of the settings' draws: the resamples of the records
// and the values drawn from the laws, each from its own stream.
class TDrawnSets {
public:
    // Throws TStudyRefused for a law it cannot draw from.
    explicit TDrawnSets(const TUncertaintySettings &settings);

    // The values draw d (1-based) types, in the form's order, so that each
    // check reads the values of the edits its bounds depend on, which
    // come before it.
    std::vector<TTypedValue> Typed(std::size_t draw) const;

private:
    const TUncertaintySettings &m_settings;
    std::vector<TParameterLaw> m_laws; // as the settings' varied values
};

// A value that changes from draw to draw: varied, or given by the records.
struct TUncertainValue {
    Ecoform::TEdit edit = Ecoform::TEdit::GroupSize;
    std::string name; // as the varied value names it, or the edit's symbol
};
// Every edit either source changes, in the form's order.
std::vector<TUncertainValue> UncertainValues(const TUncertaintySettings &settings);

// One run of a drawn set.
struct TUncertaintyRun {
    std::size_t draw = 1; // 1-based
    int replicate = 1;    // 1-based
    // The uncertain values as the form holds them after its checks, in the
    // order of UncertainValues.
    std::vector<std::string> texts;
    TRunStatus status = TRunStatus::Ok;
    std::string message;
    int generations = 0;
    bool converged = false;
    TOutcomeValues values{}; // NaN where the run failed
};

// A drawn set the form refused: its texts as typed (the form's own where
// nothing was typed) and the form's message.
struct TRefusedDraw {
    std::size_t draw = 1;
    std::vector<std::string> texts;
    std::string message;
};

// The partial rank correlation of one varied value with one outcome.
struct TRankCorrelation {
    TOutcome outcome = TOutcome::NeI;
    std::string parameter; // the uncertain value's name
    double prcc = 0;
};

// Figures over the runs that did not fail.
struct TUncertaintyStatistics {
    std::size_t draws = 0;   // drawn sets, refused ones included
    std::size_t refused = 0; // of them, refused by the form
    std::size_t failed = 0;  // runs that failed
    std::array<TSummaryStatistics, OutcomeCount> summaries{};
    std::vector<TShortfall> shortfalls; // target by target, NeI Net Nea within each
    // Outcome by outcome, the uncertain values by their size of
    // correlation, largest first.
    std::vector<TRankCorrelation> ranks;

    double RefusedShare() const;
};

struct TUncertaintyResult {
    TUncertaintySettings settings;
    std::vector<TUncertaintyRun> runs;   // the accepted sets' runs, by draw, then replicate
    std::vector<TRefusedDraw> refused;   // by draw
    TUncertaintyStatistics statistics;
};

// Above this share of refused draws the laws reach well outside what the
// model accepts, and the figures describe a truncated law.
constexpr double RefusedShareToWarn = 0.1;

// Checks the settings and draws, types and runs the shard's sets on
// control.threads worker threads; the result is the same whatever their
// number. Throws TStudyRefused for settings or a base form the study cannot
// start from, TStudyCancelled when stopped.
TUncertaintyResult RunUncertainty(const TUncertaintySettings &settings, const TStudyControl &control);

// The statistics of runs, from the rows alone, so that merged shards
// describe every draw as one process would.
TUncertaintyStatistics DescribeUncertainty(const TUncertaintySettings &settings,
                                           const std::vector<TUncertaintyRun> &runs, std::size_t refused);

// The draws of the settings' shard.
std::size_t UncertaintyShardDraws(const TUncertaintySettings &settings);

} // namespace Studies
