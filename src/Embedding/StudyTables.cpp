// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyTables.h"

#include <cmath>
#include <sstream>

#include "Ecoform/form/QuotedText.h"
#include "Interruptible.h"
#include "Studies/StudyControl.h"
#include "Studies/StudyFile.h"
#include "Studies/StudyFileError.h"
#include "Studies/StudyKinds.h"

namespace Embedding {

namespace {

// Both ends are allowed. The long long parameters take int and unsigned arguments alike without
// changing their value, so a negative count is reported as it was given.
void CheckCount(std::string_view what, long long value, long long low, long long high)
{
    if (value < low || value > high)
        throw TParameterError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to "
                              + std::to_string(high) + ", not " + std::to_string(value));
}

// The name a table goes by in R and Python: the main table the study's
// word, the others the word of the option that writes them, as a name
// ("per-replicate" per_replicate, "summary-out" summary).
std::string TableName(const Studies::TStudyKindRow &row, std::string_view output)
{
    if (output == Studies::MainOutput)
        return std::string(row.word);
    // Cuts the four characters of "-out" where the word ends with them; any other word is kept
    // whole.
    std::string name(output.ends_with("-out") ? output.substr(0, output.size() - 4) : output);
    for (char &c : name)
        if (c == '-')
            c = '_';
    return name;
}

// Every table of the kind's outputs, the main table first, as its file
// holds it; with `heldOnly`, only those the result holds rows of.
TNamedTables TablesOf(const Studies::TStudyFile &result, bool heldOnly)
{
    // The kind found in the result selects the row, whose writers are then each given the whole
    // result.
    const Studies::TStudyKindRow &row = Studies::KindRow(Studies::KindOf(result));
    TNamedTables tables;
    const auto add = [&](const Studies::TStudyOutput &output) {
        std::ostringstream text;
        output.write(text, result);
        TDataTable table = ReadTabSeparated(text.view());
        // The main table is kept even with no rows, so the first entry is the main table in either
        // mode.
        if (!heldOnly || output.name == Studies::MainOutput || table.Rows() > 0)
            tables.emplace_back(TableName(row, output.name), std::move(table));
    };
    // The main output stands last in the row but goes first in the result: outputs A, B, main give
    // main, A, B. The loop stops one short of the end so that main is not added twice.
    add(row.outputs.back());
    for (std::size_t i = 0; i + 1 < row.outputs.size(); ++i)
        add(row.outputs[i]);
    return tables;
}

// The study on the form the recipe opens, stopped when the user interrupts.
TNamedTables RunOnForm(const TParameterRecipe &recipe, Studies::TStudySettings settings, const TStudyRun &run,
                       Ecoform::TFileSystem &files)
{
    // Checked before the recipe is opened. 0 is allowed here, unlike for the other counts.
    CheckCount("threads", run.threads, 0, Studies::MostThreads);
    TOpenedDocument opened(recipe, files);
    // Fills in the form inside the settings, whichever kind of study they are for, so the callers
    // below set everything but the form.
    Studies::FormOf(settings) = Studies::StudyFormOf(opened.Document());
    // Filled by the lambda and read only after RunInterruptible has returned without throwing.
    std::optional<Studies::TStudyFile> result;
    try {
        // The lambda holds settings, run and result by reference, so it must have finished before
        // this function returns or unwinds.
        RunInterruptible(
            [&](std::stop_token stop) {
                result = Studies::RunStudy(settings, Studies::TStudyControl{run.threads, stop, {}});
                // A stop that came as the study ended still keeps it.
                if (stop.stop_requested())
                    throw Studies::TStudyCancelled();
            },
            run.interrupted);
    } catch (const Studies::TStudyRefused &refused) {
        // Only a refusal is turned into TParameterError, with its text unchanged; a cancelled
        // study and other errors pass through as they are.
        throw TParameterError(refused.what());
    }
    // A study just run gives every table of its kind, even one without rows.
    return TablesOf(*result, false);
}

} // namespace

// Gives the "V1,V2,..." form that TSweptEdit::values takes. Three values get two commas, and no
// values give an empty string.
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

// Passing true drops a side table without rows, so callers should find tables by name and not by
// position.
TNamedTables StudyFileTables(std::string_view text) { return TablesOf(Studies::ReadStudyFile(text), true); }

TNamedTables Replicates(const TParameterRecipe &recipe, int replicates, const TStudyRun &run,
                        Ecoform::TFileSystem &files)
{
    // Checked before RunOnForm opens the recipe, so a bad count is reported ahead of any fault in
    // the recipe. The other studies check their settings first in the same way.
    CheckCount("replicates", replicates, 1, Studies::MaxReplicates);
    Studies::TReplicatesSettings settings;
    settings.replicates = replicates;
    return RunOnForm(recipe, settings, run, files);
}

TNamedTables Sweep(const TParameterRecipe &recipe, const std::vector<TSweptEdit> &edits, int replicates,
                   const TStudyRun &run, Ecoform::TFileSystem &files)
{
    CheckCount("replicates", replicates, 1, Studies::MaxReplicates);
    if (edits.empty() || edits.size() > 2)
        throw TParameterError("a sweep has one or two swept edits, not " + std::to_string(edits.size()));
    Studies::TSweepSettings settings;
    settings.replicates = replicates;
    for (const TSweptEdit &edit : edits) {
        // Joins the parts into one NAME=VALUES text for the parser, which gives either an axis or
        // a message. The message becomes the error as it stands, and the first bad edit ends the
        // loop.
        auto axis = Studies::ParseSweepAxis(edit.name + "=" + edit.values);
        if (const auto *message = std::get_if<std::string>(&axis))
            throw TParameterError(*message);
        settings.axes.push_back(std::move(std::get<Studies::TSweepAxis>(axis)));
    }
    // Compares the parsed edits and not the names as given, so it has to wait until both axes are
    // parsed.
    if (settings.axes.size() == 2 && settings.axes[0].edit == settings.axes[1].edit)
        throw TParameterError("the two swept edits are the same edit");
    return RunOnForm(recipe, settings, run, files);
}

TNamedTables Sensitivity(const TParameterRecipe &recipe, double step, int replicates, const TStudyRun &run,
                         Ecoform::TFileSystem &files)
{
    CheckCount("replicates", replicates, 1, Studies::MaxReplicates);
    // Written as a negation so that NaN, for which every comparison is false, is refused too. 0
    // and 1 themselves are refused.
    if (!(step > 0 && step < 1))
        throw TParameterError("step must be a number between 0 and 1, not " + TypedText(step));
    Studies::TSensitivitySettings settings;
    settings.step = step;
    settings.replicates = replicates;
    return RunOnForm(recipe, settings, run, files);
}

TNamedTables Groups(const TParameterRecipe &recipe, double target, const std::string &summary, int replicates,
                    const TStudyRun &run, Ecoform::TFileSystem &files)
{
    CheckCount("replicates", replicates, 1, Studies::MaxReplicates);
    // The negated test catches NaN along with zero and negative targets; infinity passes it and is
    // caught by isfinite.
    if (!(target > 0) || !std::isfinite(target))
        throw TParameterError("target must be the effective size to reach, a number above 0, not "
                              + TypedText(target));
    Studies::TGroupsSettings settings;
    settings.target = target;
    settings.replicates = replicates;
    // Records that a name matched; without it an unknown name would silently run with the default
    // summary of the settings.
    bool named = false;
    // The match is exact, capitals included: "NeI" is found, "nei" is not.
    for (const Studies::TNe ne : Studies::AllNe)
        if (Studies::NeName(ne) == summary) {
            settings.summary = ne;
            named = true;
        }
    if (!named)
        throw TParameterError("summary must be NeI, Net or Nea, not " + Ecoform::QuotedText(summary));
    return RunOnForm(recipe, settings, run, files);
}

TNamedTables Uncertainty(const TParameterRecipe &recipe, const std::vector<std::string> &laws, int draws,
                         std::uint64_t seed, int replicates, const TStudyRun &run, Ecoform::TFileSystem &files)
{
    CheckCount("draws", draws, 1, Studies::MaxDraws);
    CheckCount("replicates", replicates, 1, Studies::MaxReplicates);
    // Without this check an empty list would pass the loop below and start a study that varies
    // nothing.
    if (laws.empty())
        throw TParameterError("an uncertainty study varies at least one value: s = \"normal(20.83,3)\"");
    Studies::TUncertaintySettings settings;
    settings.draws = draws;
    settings.seed = seed;
    settings.replicates = replicates;
    // Laws are parsed in the order given, and the first one refused ends the call with the
    // parser's message.
    for (const std::string &law : laws) {
        auto varied = Studies::ParseVariedValue(law);
        if (const auto *message = std::get_if<std::string>(&varied))
            throw TParameterError(*message);
        settings.varied.push_back(std::move(std::get<Studies::TVariedValue>(varied)));
    }
    return RunOnForm(recipe, settings, run, files);
}

} // namespace Embedding
