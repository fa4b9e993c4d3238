// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Studies {

// How an elasticity was formed.
enum class TElasticityKind {
    Central,    // both sides as asked
    Grid,       // the form's rounding made both sides equal: its 0.001 grid neighbours
    MinusOnly,  // the plus side was refused: one-sided, x- and x
    PlusOnly,   // the minus side was refused: one-sided, x and x+
    AtZero,     // x = 0: no elasticity, the slope over the 0.001 grid step
    Refused,    // both sides refused: no figure, `message` is the form's
    Failed,     // a run the figure needs failed: no figure, `message` is the run's error
};
// "central", "grid", "minus_only", "plus_only", "at_zero", "refused", "failed"
std::string_view ElasticityKindName(TElasticityKind kind);

} // namespace Studies
