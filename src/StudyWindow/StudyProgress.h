// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>

#include "StudyKind.h"

namespace StudyWindow {

// Where a running study stands, in the count the person asked for:
// "130,500 of 500,000 runs", or of a replicates study that runs in passes,
// "130,500 of 500,000 runs in pass 2 of 2".
QString ProgressText(const TStudySettings &settings, std::size_t done, std::size_t total);

} // namespace StudyWindow
