// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <limits>

#include "Ecoform/form/QuotedText.h"
#include "StudyFileKinds.h"
#include "StudyKinds.h"
#include "StudyTables.h"

namespace Studies {

namespace FileFormat {

namespace {


// Writes a groups study as a header followed by its one-row answer or its curve, and reads the
// answer back. GroupsHeader records the settings both as a command and as named lines; ReadGroups
// rebuilds them from the lines alone. The settings must be restored first, because the expected
// columns and the check of the row depend on them. The curve is not read back, so a result that
// was read has an empty one.
TNe ReadNe(std::string_view name)
{
    for (TNe ne : AllNe)
        if (NeName(ne) == name)
            return ne;
    throw TStudyFileError("no summary is called " + Ecoform::QuotedText(name));
}

} // namespace

THeader GroupsHeader(const TGroupsSettings &settings)
{
    const std::string target = Number(settings.target);
    const std::string summary(NeName(settings.summary));
    THeader header{std::string(KindRow(TStudyKind::GroupsNeeded).word) + " " + target, settings.form, {}};
    // The command names only what differs from the defaults, while the setting lines state the
    // summary and the replicates regardless.
    if (settings.summary != TGroupsSettings{}.summary)
        AddOption(header.command, OptionNames::Summary, summary);
    if (settings.replicates != 1)
        AddOption(header.command, OptionNames::Replicates, std::to_string(settings.replicates));
    header.settings = {{"target", target}, {"summary", summary}, ReplicatesLine(settings.replicates)};
    // The line is present only when an assurance was set; ReadGroups takes its absence to mean the
    // median.
    if (settings.assurance) {
        AddOption(header.command, OptionNames::Assurance, Number(*settings.assurance));
        header.settings.emplace_back("assurance", Number(*settings.assurance));
    }
    AddSummaryFrom(header, settings.summaryFrom);
    if (settings.draws)
        AddParameterDraws(header, *settings.draws);
    return header;
}

TGroupsResult ReadGroups(const TTable &table)
{
    TGroupsResult result;
    TGroupsSettings &settings = result.settings;
    settings.form = table.header.form;
    settings.target = ReadNumber(table.Setting("target"), 0);
    settings.summary = ReadNe(table.Setting("summary"));
    settings.replicates = ReadReplicatesLine(table);
    if (std::ranges::any_of(table.header.settings, [](const auto &setting) { return setting.first == "assurance"; })) {
        settings.assurance = ReadNumber(table.Setting("assurance"), 0);
        // The negated test turns away NaN as well as 0 and 1.
        if (!(*settings.assurance > 0 && *settings.assurance < 1))
            throw TStudyFileError("its assurance is not a share between 0 and 1");
    }
    settings.summaryFrom = ReadSummaryFrom(table);
    if (std::ranges::any_of(table.header.settings, [](const auto &setting) { return setting.first == "draws"; }))
        settings.draws = ReadParameterDraws(table);
    // The expected names come from the table that writes them, so reader and writer cannot drift
    // apart. The column names stand on the line before the first row.
    if (table.columns != GroupsTable(Borrowed(result)).ColumnNames())
        Fail(table.firstRowLine - 1, "not the columns of a groups study");
    if (table.rows.size() != 1)
        Fail(table.firstRowLine, "a groups study has one row");
    const std::vector<std::string> &row = table.rows[0];
    const std::size_t line = table.firstRowLine;
    // The row repeats the target and summary of the header, and a row that disagrees is rejected.
    if (ReadNumber(row[0], line) != settings.target || ReadNe(row[1]) != settings.summary)
        Fail(line, "the target is not the one of the header");
    // NA in the groups cell marks a target not reached; the figures then keep their defaults.
    result.reached = row[2] != "NA";
    if (result.reached) {
        result.groups = ReadNumber(row[2], line);
        // The bounds passed here keep the cast to int within range.
        result.wholeGroups = static_cast<int>(ReadCount(row[3], line, 1, std::numeric_limits<int>::max()));
        result.ne = ReadNumber(row[4], line);
        result.census = ReadNumber(row[5], line);
        // Cell 6 is passed over because Ne/N follows from the two cells before it.
        result.beyondForm = ReadFlag(row[7], line);
    }
    result.note = row[8];
    result.monotone = ReadFlag(row[9], line);
    return result;
}

} // namespace FileFormat

using namespace FileFormat;

void WriteGroups(std::ostream &out, const TGroupsResult &result)
{
    WriteHeader(out, GroupsHeader(result.settings));
    WriteTableRows(out, GroupsTable(Borrowed(result)));
}

void WriteGroupsCurve(std::ostream &out, const TGroupsResult &result)
{
    WriteHeader(out, GroupsHeader(result.settings));
    WriteTableRows(out, CurveTable(Borrowed(result)));
}

} // namespace Studies
