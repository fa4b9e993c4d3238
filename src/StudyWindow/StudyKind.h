// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Studies/StudyKinds.h"

namespace StudyWindow {

using Studies::KindOf;
using Studies::RunStudy;
using Studies::SettingsOf;
using Studies::StudyFileText;
using Studies::TStudyKind;
using Studies::TStudySettings;

// What follows "<document caption> -- " in a study window's caption.
inline QString KindCaption(TStudyKind kind)
{
    const std::string_view caption = Studies::KindRow(kind).caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// What the study's progress counts: "runs", "points" or "steps".
inline QString ProgressUnit(TStudyKind kind)
{
    const std::string_view unit = Studies::KindRow(kind).unit;
    return QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
}

} // namespace StudyWindow
