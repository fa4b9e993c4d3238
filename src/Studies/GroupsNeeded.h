// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GroupsResult.h"
#include "StudyControl.h"

namespace Studies {

// Runs the search, completes its result, and throws TStudyRefused for unusable settings.
TGroupsResult RunGroupsNeeded(const TGroupsSettings &settings, const TStudyControl &control);

} // namespace Studies
