// SPDX-License-Identifier: GPL-3.0-or-later
// The names a study file and a study window show; a file's reader looks
// them up here too.
#include "Replicates.h"
#include "Sensitivity.h"

namespace Studies {

std::string_view SeriesName(TSeries series)
{
    constexpr std::string_view names[SeriesCount] = {"F", "Theta", "Alpha", "Fis", "Fit", "Fst", "NeI", "Net", "Nea"};
    return names[static_cast<int>(series)];
}

std::string_view ElasticityKindName(TElasticityKind kind)
{
    constexpr std::string_view names[] = {"central", "grid", "minus_only", "plus_only", "at_zero", "refused", "failed"};
    return names[static_cast<int>(kind)];
}

} // namespace Studies
