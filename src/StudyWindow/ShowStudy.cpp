// SPDX-License-Identifier: GPL-3.0-or-later
#include "Overloaded.h"
#include "ResultViews.h"

namespace StudyWindow {

// Picks the view by the type of result the file holds. A new kind of result needs its own lambda
// here before this compiles.
void ShowStudy(TStudyResults &results, const Studies::TStudyFile &study)
{
    std::visit(TOverloaded{
                   [&](const Studies::TReplicatesResult &r) { ShowReplicates(results, r); },
                   [&](const Studies::TSweepResult &r) { ShowSweep(results, r); },
                   [&](const Studies::TSensitivityResult &r) { ShowSensitivity(results, r); },
                   [&](const Studies::TGroupsResult &r) { ShowGroupsNeeded(results, r); },
               },
               study);
    // Added after the result's own pages, whatever the kind of study.
    ShowSettings(results, SettingsOf(study));
}

} // namespace StudyWindow
