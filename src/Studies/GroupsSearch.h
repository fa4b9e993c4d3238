// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "GroupsResult.h"

namespace Studies {

// Numbers of groups counted in steps of the form's 0.001 grid.
using TGroupsUnits = std::int64_t;
constexpr TGroupsUnits UnitsPerGroup = 1000;

// The summaries (or median summaries) for each number of groups asked, in
// that order; NaN where a run failed. One call may run its points at once.
using TEvaluateGroups = std::function<std::vector<TNeValues>(std::span<const TGroupsUnits> groups)>;

// The whole numbers of groups the search looks at first: every one up to
// 10, then about a dozen a decade up to MaxGroups.
std::vector<TGroupsUnits> CoarseGroups();

// The search on its own: everything of the result but `settings` and
// `census`. A failed point counts as one that does not reach the target.
TGroupsResult SearchGroups(double target, TNe summary, const TEvaluateGroups &evaluate);

} // namespace Studies
