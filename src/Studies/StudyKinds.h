// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "StudyFile.h"
#include "ResultTable.h"
#include "StudyFileFormat.h"

// The kinds of study, one row each: what a new kind needs besides its
// computation, its result tables and its window's view.
namespace Studies {

// In the order of the rows of StudyKinds(), of the Study menu and of the
// alternatives of TStudySettings and TStudyFile.
enum class TStudyKind { Replicates, Sweep, Sensitivity, GroupsNeeded, Uncertainty };

using TStudySettings =
    std::variant<TReplicatesSettings, TSweepSettings, TSensitivitySettings, TGroupsSettings, TUncertaintySettings>;

// A table a study writes: the main table is named "out", the others by the
// word that asks for them ("per-replicate"), and they are listed in the
// order they are written, the main table last.
struct TStudyOutput {
    std::string_view name;
    void (*write)(std::ostream &out, const TStudyFile &result);
    // The columns a table beside the main one begins with, by which a reader
    // tells it from the study; or null.
    std::vector<std::string> (*columns)() = nullptr;
};
constexpr std::string_view MainOutput = "out";

struct TStudyKindRow {
    TStudyKind kind;
    std::string_view word;    // the command's word, and the first word of a study file's command
    std::string_view caption; // what a study window's caption ends with
    std::string_view unit;    // what the study's progress counts
    TStudySettings (*defaults)();
    TStudyFile (*run)(const TStudySettings &settings, const TStudyControl &control);
    // Runs the study and appends its main table to text as it is made,
    // where the kind can do so holding less than the result; or null.
    void (*runInto)(std::string &text, const TStudySettings &settings, const TStudyControl &control);
    std::vector<TStudyOutput> outputs;
    // The header lines its files begin with, from its result.
    FileFormat::THeader (*header)(const TStudyFile &result);
    TStudyFile (*read)(const FileFormat::TTable &table);
};

std::span<const TStudyKindRow> StudyKinds();
const TStudyKindRow &KindRow(TStudyKind kind);
// The kind whose word this is, or null.
const TStudyKindRow *KindNamed(std::string_view word);

inline TStudyKind KindOf(const TStudySettings &settings) { return static_cast<TStudyKind>(settings.index()); }
inline TStudyKind KindOf(const TStudyFile &result) { return static_cast<TStudyKind>(result.index()); }
TStudySettings SettingsOf(const TStudyFile &result);
TStudyForm &FormOf(TStudySettings &settings);

// Runs the study of the settings' kind; throws what the study throws.
TStudyFile RunStudy(const TStudySettings &settings, const TStudyControl &control);
// The bytes of the study's main table, as quillmere-study writes them.
std::string StudyFileText(const TStudyFile &result);

// What the study was asked to do, as its files' '#' lines record it: the
// study's own settings, then every edit and box of the form it started from.
TResultTable SettingsTable(std::shared_ptr<const TStudyFile> result);

} // namespace Studies
