// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace StudyWindow {

// Study files are the tab-separated tables quillmere-study writes; File Open
// knows them by the extension ".tsv" (in either case).
inline bool IsStudyFileName(const QString &name)
{
    return name.endsWith(".tsv", Qt::CaseInsensitive);
}

} // namespace StudyWindow
