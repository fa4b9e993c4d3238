// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyTables.h"

#include <cmath>
#include <sstream>

#include "Ecoform/form/QuotedText.h"
#include "Interruptible.h"
#include "Studies/StudyFile.h"

namespace Embedding {

namespace {

// More worker threads than this only wait on each other.
constexpr unsigned MostThreads = 1024;

void CheckCount(std::string_view what, long long value, long long low, long long high)
{
    if (value < low || value > high)
        throw TParameterError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to "
                              + std::to_string(high) + ", not " + std::to_string(value));
}

// The study on the form the recipe opens, stopped when the user interrupts.
template <typename Study>
void RunOnForm(const TParameterRecipe &recipe, const TStudyRun &run, Ecoform::TFileSystem &files, Study study)
{
    CheckCount("threads", run.threads, 0, MostThreads);
    TOpenedDocument opened(recipe, files);
    const Studies::TStudyForm form = Studies::StudyFormOf(opened.Document());
    try {
        RunInterruptible(
            [&](std::stop_token stop) {
                study(form, Studies::TStudyControl{run.threads, stop, {}});
                // A stop that came as the study ended still keeps it.
                if (stop.stop_requested())
                    throw Studies::TStudyCancelled();
            },
            run.interrupted);
    } catch (const Studies::TStudyRefused &refused) {
        throw TParameterError(refused.what());
    }
}

template <typename Result, typename Writer>
TDataTable TableOf(const Result &result, Writer write)
{
    std::ostringstream text;
    write(text, result);
    return ReadTabSeparated(text.view());
}

TNamedTables TablesOf(const Studies::TReplicatesResult &result)
{
    TNamedTables tables{{"replicates", TableOf(result, Studies::WriteReplicates)}};
    // A replicates file read back holds no per-replicate rows.
    if (!result.replicates.empty())
        tables.emplace_back("per_replicate", TableOf(result, Studies::WriteReplicateRuns));
    tables.emplace_back("summary", TableOf(result, Studies::WriteReplicateSummaries));
    return tables;
}

TNamedTables TablesOf(const Studies::TSweepResult &result)
{
    return {{"sweep", TableOf(result, [](std::ostream &out, const Studies::TSweepResult &sweep) {
                 Studies::WriteSweep(out, sweep);
             })}};
}

TNamedTables TablesOf(const Studies::TSensitivityResult &result)
{
    return {{"sensitivity", TableOf(result, Studies::WriteSensitivity)}};
}

TNamedTables TablesOf(const Studies::TGroupsResult &result)
{
    TNamedTables tables{{"groups", TableOf(result, Studies::WriteGroups)}};
    if (!result.curve.empty())
        tables.emplace_back("curve", TableOf(result, Studies::WriteGroupsCurve));
    return tables;
}

} // namespace

std::string ValueList(const std::vector<double> &values)
{
    std::string list;
    for (const double value : values) {
        if (!list.empty())
            list += ',';
        list += TypedText(value);
    }
    return list;
}

TNamedTables StudyFileTables(std::string_view text)
{
    return std::visit([](const auto &result) { return TablesOf(result); }, Studies::ReadStudyFile(text));
}

TNamedTables Replicates(const TParameterRecipe &recipe, int replicates, const TStudyRun &run,
                        Ecoform::TFileSystem &files)
{
    CheckCount("replicates", replicates, 1, Studies::MaxReplicates);
    TNamedTables tables;
    RunOnForm(recipe, run, files, [&](const Studies::TStudyForm &form, const Studies::TStudyControl &control) {
        tables = TablesOf(Studies::RunReplicates({form, replicates}, control));
    });
    return tables;
}

TNamedTables Sweep(const TParameterRecipe &recipe, const std::vector<TSweptEdit> &edits, int replicates,
                   const TStudyRun &run, Ecoform::TFileSystem &files)
{
    CheckCount("replicates", replicates, 1, Studies::MaxReplicates);
    if (edits.empty() || edits.size() > 2)
        throw TParameterError("a sweep has one or two swept edits, not " + std::to_string(edits.size()));
    std::vector<Studies::TSweepAxis> axes;
    for (const TSweptEdit &edit : edits) {
        auto axis = Studies::ParseSweepAxis(edit.name + "=" + edit.values);
        if (const auto *message = std::get_if<std::string>(&axis))
            throw TParameterError(*message);
        axes.push_back(std::move(std::get<Studies::TSweepAxis>(axis)));
    }
    if (axes.size() == 2 && axes[0].edit == axes[1].edit)
        throw TParameterError("the two swept edits are the same edit");
    std::string text;
    RunOnForm(recipe, run, files, [&](const Studies::TStudyForm &form, const Studies::TStudyControl &control) {
        Studies::RunSweepInto(text, {form, axes, replicates, {}}, control);
    });
    return {{"sweep", ReadTabSeparated(text)}};
}

TNamedTables Sensitivity(const TParameterRecipe &recipe, double step, int replicates, const TStudyRun &run,
                         Ecoform::TFileSystem &files)
{
    CheckCount("replicates", replicates, 1, Studies::MaxReplicates);
    if (!(step > 0 && step < 1))
        throw TParameterError("step must be a number between 0 and 1, not " + TypedText(step));
    TNamedTables tables;
    RunOnForm(recipe, run, files, [&](const Studies::TStudyForm &form, const Studies::TStudyControl &control) {
        tables = TablesOf(Studies::RunSensitivity({form, step, replicates}, control));
    });
    return tables;
}

TNamedTables Groups(const TParameterRecipe &recipe, double target, const std::string &summary, int replicates,
                    const TStudyRun &run, Ecoform::TFileSystem &files)
{
    CheckCount("replicates", replicates, 1, Studies::MaxReplicates);
    if (!(target > 0) || !std::isfinite(target))
        throw TParameterError("target must be the effective size to reach, a number above 0, not "
                              + TypedText(target));
    std::optional<Studies::TNe> ne;
    for (const Studies::TNe each : Studies::AllNe)
        if (Studies::NeName(each) == summary)
            ne = each;
    if (!ne)
        throw TParameterError("summary must be NeI, Net or Nea, not " + Ecoform::QuotedText(summary));
    TNamedTables tables;
    RunOnForm(recipe, run, files, [&](const Studies::TStudyForm &form, const Studies::TStudyControl &control) {
        tables = TablesOf(Studies::RunGroupsNeeded({form, target, *ne, replicates}, control));
    });
    return tables;
}

} // namespace Embedding
