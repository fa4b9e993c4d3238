// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyKind.h"

#include <QString>
#include <memory>

namespace StudyWindow {

class TStudyResults;

// The charts and tables of each kind of study, as pages of `results`; the
// tables share the study they read.
void ShowReplicates(TStudyResults &results, std::shared_ptr<const Studies::TReplicatesResult> study);
void ShowSweep(TStudyResults &results, std::shared_ptr<const Studies::TSweepResult> study);
void ShowSensitivity(TStudyResults &results, std::shared_ptr<const Studies::TSensitivityResult> study);
void ShowGroupsNeeded(TStudyResults &results, std::shared_ptr<const Studies::TGroupsResult> study);
void ShowUncertainty(TStudyResults &results, std::shared_ptr<const Studies::TUncertaintyResult> study);

// "At least 27 groups (27.412) give NeI ≥ 500; Ne/N = 0.31", or why not.
QString GroupsAnswer(const Studies::TGroupsResult &study);

// What the study was asked to do: its settings and every edit and box of
// the form it started from.
void ShowSettings(TStudyResults &results, std::shared_ptr<const Studies::TStudyFile> study);

void ShowStudy(TStudyResults &results, const std::shared_ptr<const Studies::TStudyFile> &study);

} // namespace StudyWindow
