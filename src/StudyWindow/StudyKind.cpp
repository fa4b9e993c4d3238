// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyKind.h"

#include <sstream>

#include "Overloaded.h"

namespace StudyWindow {

namespace {

// Lets the window treat the four studies alike: the index of a variant's alternative picks the
// caption and unit from one table, and a visit picks the matching run or write function. RunStudy
// turns settings into a result, SettingsOf takes the settings back out of a result so that it can
// be run again, and StudyFileText turns a result into the text of its file. The table, the enum
// and both variants have to keep the same order.
struct TKindNames {
    const char *caption;
    const char *unit;
};

// In the order of TStudyKind. A replicates study runs every replicate once
// for each slice of generations it describes, so it counts runs.
constexpr TKindNames KindNames[] = {
    {"Replicates", "runs"}, {"Parameter Sweep", "points"}, {"Sensitivity", "runs"}, {"Groups Needed", "steps"}};

} // namespace

const char *KindCaption(TStudyKind kind)
{
    // The kind is the array index, with no range check: a kind added to the enum needs its row in
    // KindNames at the same place.
    return KindNames[static_cast<int>(kind)].caption;
}

const char *ProgressUnit(TStudyKind kind)
{
    return KindNames[static_cast<int>(kind)].unit;
}

TStudySettings SettingsOf(const Studies::TStudyFile &result)
{
    return std::visit([](const auto &study) -> TStudySettings { return study.settings; }, result);
}

Studies::TStudyFile RunStudy(const TStudySettings &settings, const Studies::TStudyControl &control)
{
    // Each lambda names the common return type, since std::visit needs one type from all
    // alternatives; a kind without a lambda does not compile.
    return std::visit(TOverloaded{
                          [&](const Studies::TReplicatesSettings &s) -> Studies::TStudyFile {
                              return Studies::RunReplicates(s, control);
                          },
                          [&](const Studies::TSweepSettings &s) -> Studies::TStudyFile {
                              return Studies::RunSweep(s, control);
                          },
                          [&](const Studies::TSensitivitySettings &s) -> Studies::TStudyFile {
                              return Studies::RunSensitivity(s, control);
                          },
                          [&](const Studies::TGroupsSettings &s) -> Studies::TStudyFile {
                              return Studies::RunGroupsNeeded(s, control);
                          },
                      },
                      settings);
}

std::string StudyFileText(const Studies::TStudyFile &result)
{
    std::ostringstream out;
    std::visit(TOverloaded{
                   [&](const Studies::TReplicatesResult &r) { Studies::WriteReplicates(out, r); },
                   [&](const Studies::TSweepResult &r) { Studies::WriteSweep(out, r); },
                   [&](const Studies::TSensitivityResult &r) { Studies::WriteSensitivity(out, r); },
                   [&](const Studies::TGroupsResult &r) { Studies::WriteGroups(out, r); },
               },
               result);
    // Moving the stream lets str() hand over its buffer instead of copying the whole table.
    return std::move(out).str();
}

} // namespace StudyWindow
