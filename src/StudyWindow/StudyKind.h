// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>

#include "Studies/StudyFile.h"

namespace StudyWindow {

// The four kinds of study, in the order of the Study menu and of the
// alternatives of TStudySettings and Studies::TStudyFile.
enum class TStudyKind { Replicates, Sweep, Sensitivity, GroupsNeeded };

using TStudySettings = std::variant<Studies::TReplicatesSettings, Studies::TSweepSettings,
                                    Studies::TSensitivitySettings, Studies::TGroupsSettings>;

inline TStudyKind KindOf(const TStudySettings &settings) { return static_cast<TStudyKind>(settings.index()); }
inline TStudyKind KindOf(const Studies::TStudyFile &result) { return static_cast<TStudyKind>(result.index()); }

// What follows "<document caption> -- " in a study window's caption.
const char *KindCaption(TStudyKind kind);
// What the study's progress counts: "runs", "points" or "steps".
const char *ProgressUnit(TStudyKind kind);

TStudySettings SettingsOf(const Studies::TStudyFile &result);

// Runs the study of the settings' kind; throws what the study throws.
Studies::TStudyFile RunStudy(const TStudySettings &settings, const Studies::TStudyControl &control);

// The bytes quillmere-study writes for this study's main output.
std::string StudyFileText(const Studies::TStudyFile &result);

} // namespace StudyWindow
