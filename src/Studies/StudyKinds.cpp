// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyKinds.h"

#include <algorithm>
#include <sstream>

#include "StudyFileKinds.h"
#include "StudyTables.h"

namespace Studies {

namespace {

// The parts of a kind's row typed by its settings and result: Settings is
// the alternative of TStudySettings, Result of TStudyFile.
template <typename Settings, typename Result, Result (*Run)(const Settings &, const TStudyControl &)>
TStudyFile Ran(const TStudySettings &settings, const TStudyControl &control)
{
    // std::get throws std::bad_variant_access when the settings hold another kind's alternative,
    // so the row has to be picked by KindOf of the same settings, as RunStudy does.
    return Run(std::get<Settings>(settings), control);
}

// The writer is a template argument rather than a parameter, which gives each kind a plain
// function of the one signature TStudyOutput::write can point to.
template <typename Result, void (*Write)(std::ostream &, const Result &)>
void Written(std::ostream &out, const TStudyFile &result)
{
    Write(out, std::get<Result>(result));
}

template <typename Result, Result (*Reader)(const FileFormat::TTable &)>
TStudyFile Read(const FileFormat::TTable &table)
{
    return Reader(table);
}

// The first two columns of a table, which it has whatever the settings:
// enough to tell it from the other tables of its kind.
template <typename Result, TResultTable (*Table)(std::shared_ptr<const Result>)>
std::vector<std::string> Columns()
{
    // The table is built over a value-initialized result with no study behind it, so a table
    // function listed with Columns must be able to name its columns from an empty result.
    std::vector<std::string> names = Table(std::make_shared<const Result>()).ColumnNames();
    // The min keeps resize from padding a one-column table with an empty name.
    names.resize(std::min<std::size_t>(names.size(), 2));
    return names;
}

template <typename Settings>
TStudySettings Defaults()
{
    // The defaults are the members' own initializers. For a sweep that means no axes, which
    // RunSweep refuses until the caller has added one or two.
    return Settings{};
}

void RunSweepText(std::string &text, const TStudySettings &settings, const TStudyControl &control)
{
    RunSweepInto(text, std::get<TSweepSettings>(settings), control);
}

FileFormat::THeader ReplicatesHeaderOf(const TStudyFile &result)
{
    return FileFormat::ReplicatesHeader(std::get<TReplicatesResult>(result));
}

FileFormat::THeader SweepHeaderOf(const TStudyFile &result)
{
    // The settings alone give a sweep's header, which is what lets RunSweepInto write it before
    // the first point is made.
    return FileFormat::SweepHeader(std::get<TSweepResult>(result).settings);
}

FileFormat::THeader SensitivityHeaderOf(const TStudyFile &result)
{
    return FileFormat::SensitivityHeader(std::get<TSensitivityResult>(result));
}

FileFormat::THeader GroupsHeaderOf(const TStudyFile &result)
{
    return FileFormat::GroupsHeader(std::get<TGroupsResult>(result).settings);
}

FileFormat::THeader UncertaintyHeaderOf(const TStudyFile &result)
{
    return FileFormat::UncertaintyHeader(std::get<TUncertaintyResult>(result));
}

} // namespace

// The rows must stay in the order of TStudyKind and of both variants' alternatives, because
// KindRow indexes them by the enum's value and KindOf casts a variant's index to that enum. Within
// a row the main table must be the last output, since StudyFileText takes the last one. A null
// runInto means the kind can only be run to a whole result.
std::span<const TStudyKindRow> StudyKinds()
{
    // A replicates study runs every replicate once for each slice of
    // generations it describes, so it counts runs.
    static const TStudyKindRow Kinds[] = {
        {TStudyKind::Replicates, "replicates", "Replicates", "runs", Defaults<TReplicatesSettings>,
            Ran<TReplicatesSettings, TReplicatesResult, RunReplicates>, nullptr,
            {{"per-replicate", Written<TReplicatesResult, WriteReplicateRuns>, Columns<TReplicatesResult, ReplicateRunTable>},
                {"summary-out", Written<TReplicatesResult, WriteReplicateSummaries>,
                    Columns<TReplicatesResult, ReplicateSummaryTable>},
                {MainOutput, Written<TReplicatesResult, WriteReplicates>}},
            ReplicatesHeaderOf, Read<TReplicatesResult, FileFormat::ReadReplicates>},
        // Its rows are written as its points are made, on their threads: a
        // million points' text is a third of what the points themselves take.
        {TStudyKind::Sweep, "sweep", "Parameter Sweep", "points", Defaults<TSweepSettings>,
            Ran<TSweepSettings, TSweepResult, RunSweep>, RunSweepText,
            {{MainOutput, Written<TSweepResult, WriteSweep>}}, SweepHeaderOf,
            Read<TSweepResult, FileFormat::ReadSweep>},
        {TStudyKind::Sensitivity, "sensitivity", "Sensitivity", "runs", Defaults<TSensitivitySettings>,
            Ran<TSensitivitySettings, TSensitivityResult, RunSensitivity>, nullptr,
            {{MainOutput, Written<TSensitivityResult, WriteSensitivity>}}, SensitivityHeaderOf,
            Read<TSensitivityResult, FileFormat::ReadSensitivity>},
        {TStudyKind::GroupsNeeded, "groups", "Groups Needed", "steps", Defaults<TGroupsSettings>,
            Ran<TGroupsSettings, TGroupsResult, RunGroupsNeeded>, nullptr,
            {{"curve", Written<TGroupsResult, WriteGroupsCurve>, Columns<TGroupsResult, CurveTable>},
                {MainOutput, Written<TGroupsResult, WriteGroups>}},
            GroupsHeaderOf, Read<TGroupsResult, FileFormat::ReadGroups>},
        {TStudyKind::Uncertainty, "uncertainty", "Uncertainty", "draws", Defaults<TUncertaintySettings>,
            Ran<TUncertaintySettings, TUncertaintyResult, RunUncertainty>, nullptr,
            {{"summary-out", Written<TUncertaintyResult, WriteUncertaintySummaries>,
                 Columns<TUncertaintyResult, UncertaintySummaryTable>},
                {"correlations", Written<TUncertaintyResult, WriteUncertaintyCorrelations>,
                    Columns<TUncertaintyResult, CorrelationTable>},
                {MainOutput, Written<TUncertaintyResult, WriteUncertainty>}},
            UncertaintyHeaderOf, Read<TUncertaintyResult, FileFormat::ReadUncertainty>},
    };
    // The array is a function-local static, built on the first call, so the span and pointers to
    // its rows stay good for the rest of the program.
    return Kinds;
}

const TStudyKindRow &KindRow(TStudyKind kind)
{
    // The enum's value is the row number, unchecked: GroupsNeeded is 3 and gets the fourth row,
    // "groups".
    return StudyKinds()[static_cast<std::size_t>(kind)];
}

// The match is exact, case included: "sweep" finds its row, "Sweep" gives null. A caller must test
// the pointer before using it.
const TStudyKindRow *KindNamed(std::string_view word)
{
    for (const TStudyKindRow &row : StudyKinds())
        if (row.word == word)
            return &row;
    return nullptr;
}

TStudySettings SettingsOf(const TStudyFile &result)
{
    // Each alternative of TStudyFile needs a member named settings for this to compile. The
    // spelled-out return type is required too: std::visit wants one type from all the
    // alternatives, and the settings' own types differ.
    return std::visit([](const auto &study) -> TStudySettings { return study.settings; }, result);
}

TStudyForm &FormOf(TStudySettings &settings)
{
    // Returns a reference into the variant, so a change to it changes the settings. It dangles
    // once the variant is given another alternative.
    return std::visit([](auto &study) -> TStudyForm & { return study.form; }, settings);
}

TStudyFile RunStudy(const TStudySettings &settings, const TStudyControl &control)
{
    // The row comes from the variant's own index, so the std::get inside the row's run function
    // finds the type it asks for.
    return KindRow(KindOf(settings)).run(settings, control);
}

std::string StudyFileText(const TStudyFile &result)
{
    std::ostringstream out;
    // The last output is the main table, by the order the rows list them in.
    KindRow(KindOf(result)).outputs.back().write(out, result);
    // Calling str() on the moved stream lets it give up its buffer instead of copying the whole
    // file's text.
    return std::move(out).str();
}

} // namespace Studies
