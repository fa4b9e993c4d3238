// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyFile.h"
#include "StudyFileFormat.h"

// Each study kind's file read back from its table; ReadStudyFile chooses by
// the command's first word.
namespace Studies::FileFormat {

TReplicatesResult ReadReplicates(const TTable &table);
TSweepResult ReadSweep(const TTable &table);
TSensitivityResult ReadSensitivity(const TTable &table);
TGroupsResult ReadGroups(const TTable &table);

// The '#' lines each kind's files begin with.
THeader ReplicatesHeader(const TReplicatesResult &result);
THeader SweepHeader(const TSweepSettings &settings);
THeader SensitivityHeader(const TSensitivityResult &result);
THeader GroupsHeader(const TGroupsSettings &settings);

// "mean X, median X, q2.5 X, q97.5 X", the summaries of a figure over runs.
std::string SummaryText(const TSummaryStatistics &summary, double divisor = 1);
TSummaryStatistics ReadSummaryText(std::string_view text);

// Whole numbers of a setting's value; throws TStudyFileError.
long long ReadSettingCount(const TTable &table, std::string_view key, long long low, long long high);

} // namespace Studies::FileFormat
