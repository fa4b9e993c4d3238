// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Main {

// The two guides the help commands open.
inline constexpr char UsersGuideFile[] = "UsersGuide.html";
inline constexpr char StudyGuideFile[] = "StudyGuide.html";

// Where a guide is found: beside the installed program, or in the source
// tree when the program runs from its build folder. Empty when neither has it.
QString HelpFilePath(const QString &fileName);

} // namespace Main
