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
TUncertaintyResult ReadUncertainty(const TTable &table);

// The '#' lines each kind's files begin with.
THeader ReplicatesHeader(const TReplicatesResult &result);
THeader SweepHeader(const TSweepSettings &settings);
THeader SensitivityHeader(const TSensitivityResult &result);
THeader GroupsHeader(const TGroupsSettings &settings);
THeader UncertaintyHeader(const TUncertaintyResult &result);

// The parameter sets an uncertainty study draws, as the command's options
// and '#' lines: --vary, --records-resamples with each resample, --draws and
// --seed. Read back into settings that hold nothing else but the form.
void AddParameterDraws(THeader &header, const TUncertaintySettings &settings);
TUncertaintySettings ReadParameterDraws(const TTable &table);

// "mean X, median X, q2.5 X, q97.5 X", the summaries of a figure over runs.
std::string SummaryText(const TSummaryStatistics &summary, double divisor = 1);
TSummaryStatistics ReadSummaryText(std::string_view text);

// Whole numbers of a setting's value; throws TStudyFileError.
long long ReadSettingCount(const TTable &table, std::string_view key, long long low, long long high);

// The replicates of each point, or of the study: their '#' line, and the
// count read back.
std::pair<std::string, std::string> ReplicatesLine(int replicates);
int ReadReplicatesLine(const TTable &table);

// The generation the summaries start from, where it is not the report's:
// --summary-from G in the command and its '#' line. Read back as 3 from a
// file without it.
void AddSummaryFrom(THeader &header, int summaryFrom);
int ReadSummaryFrom(const TTable &table);

// The targets of the shortfalls: --target X for each in the command and one
// '#' line listing them. Read back as none from a file without it.
void AddTargets(THeader &header, const std::vector<double> &targets);
std::vector<double> ReadTargets(const TTable &table);

// "below_50": the share below a target in a table of summaries.
std::string BelowName(double target);
// "NeI_below_50": the column, or '#' line, of one shortfall.
std::string ShortfallName(const TShortfall &shortfall);
// "12 of 100, share 0.12, 95 % interval 0.07 to 0.2" and back.
std::string ShortfallText(const TShareBelow &share);
TShareBelow ReadShortfallText(std::string_view text);

} // namespace Studies::FileFormat
