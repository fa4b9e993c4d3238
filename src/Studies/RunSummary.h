// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Studies {

// The three effective sizes a run is summarised by, in the report's order.
enum class TNe { NeI, Net, Nea };
constexpr int NeCount = 3;
constexpr std::array<TNe, NeCount> AllNe = {TNe::NeI, TNe::Net, TNe::Nea};
std::string_view NeName(TNe ne); // "NeI", "Net", "Nea"

// Indexed by TNe. An infinite size (the report's "Infinity") is +Inf; a
// value that does not exist (a failed run) is NaN, written NA.
using TNeValues = std::array<double, NeCount>;

inline double &At(TNeValues &values, TNe ne) { return values[static_cast<int>(ne)]; }
inline double At(const TNeValues &values, TNe ne) { return values[static_cast<int>(ne)]; }

// How one run ended, as the window would have reported it.
enum class TRunStatus {
    Ok,      // to equilibrium, the generation limit or generation 250
    Stopped, // the saturation stop: the good generations kept, `message` says why
    Failed,  // a floating-point error; nothing kept, `message` is the error box's text
    Refused, // (sweep points) the form refused the typed values; not run
};
std::string_view StatusName(TRunStatus status); // "ok", "stopped", "failed", "refused"

// One run: how far it got and its summary, the three values the report's
// summary captions show (final values at equilibrium, harmonic means
// otherwise).
struct TRunSummary {
    TRunStatus status = TRunStatus::Ok;
    std::string message;
    int generations = 0;
    bool converged = false;
    TNeValues ne{};
};

// How many of a point's or a study's replicates stopped early and how many
// failed.
struct TReplicateCounts {
    std::size_t stopped = 0, failed = 0;
    friend bool operator==(const TReplicateCounts &, const TReplicateCounts &) = default;
};

TReplicateCounts CountEnds(std::span<const TRunSummary> runs);

} // namespace Studies
