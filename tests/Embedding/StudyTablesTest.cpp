// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "Batch/StudyCommandLine.h"
#include "Batch/StudyRun.h"
#include "Embedding/StudyTables.h"
#include "Studies/Replicates.h"
#include "Studies/StudyControl.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using Embedding::TParameterChange;
using Embedding::TParameterRecipe;

// The recipe and StochasticOptions below are the same settings in two spellings, one for the
// embedding and one for the command line. A change to one needs the same change to the other.
const TParameterRecipe Stochastic{std::nullopt,
                                  {{"stochastic", true}, {"StochasticVariance", std::string("10")}, {"stochastic_n", true}}};
const std::vector<std::string> StochasticOptions = {"--check", "StochasticCheckBox", "--set", "StochasticVariance=10",
                                                   "--check", "StochasticNCheck"};

// The fatal checks in here leave only this helper, so the calling test goes on after a mismatch in
// size.
void ExpectSameTable(const Embedding::TDataTable &ours, const Embedding::TDataTable &theirs)
{
    ASSERT_EQ(ours.columns.size(), theirs.columns.size());
    for (std::size_t column = 0; column < ours.columns.size(); ++column) {
        const auto &a = ours.columns[column];
        const auto &b = theirs.columns[column];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.kind, b.kind) << a.name;
        // The na marks are compared before the numbers, because the loop below skips marked cells
        // and would not notice a cell that is marked on one side only.
        EXPECT_EQ(a.na, b.na) << a.name;
        EXPECT_EQ(a.texts, b.texts) << a.name;
        EXPECT_EQ(a.flags, b.flags) << a.name;
        ASSERT_EQ(a.numbers.size(), b.numbers.size());
        for (std::size_t row = 0; row < a.numbers.size(); ++row)
            if (!a.na[row]) {
                EXPECT_EQ(a.numbers[row], b.numbers[row]) << a.name << " row " << row;
            }
    }
}

// What quillmere-study writes for the arguments, the main table or the
// file it names, read back.
Embedding::TDataTable StudyFile(std::vector<std::string> arguments, const std::string &file = "")
{
    // Each call runs the study afresh on its own file system. The arguments are taken by value, so
    // the option added here does not reach the caller, who uses the same list again.
    Ecoform::TMemoryFileSystem files;
    if (!file.empty())
        arguments.insert(arguments.end(), {"--per-replicate", file});
    auto parsed = Batch::ParseStudyCommandLine(arguments);
    const auto &request = std::get<Batch::TStudyRequest>(parsed);
    std::ostringstream out, err;
    EXPECT_EQ(Batch::RunStudy(request, files, out, err), Batch::Success) << err.str();
    // Without a file name the main table is read from the standard output; otherwise it is the
    // file that --per-replicate wrote.
    return Embedding::ReadTabSeparated(file.empty() ? out.str() : files.files[file]);
}

TEST(StudyTables, ReplicatesAreTheStudysFilesCellForCell)
{
    Ecoform::TMemoryFileSystem files;
    // The 2 in the control has no counterpart in the study's arguments, so it must not show in the
    // tables.
    const auto tables = Embedding::Replicates(Stochastic, 20, {2, {}}, files);
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].first, "replicates");
    EXPECT_EQ(tables[1].first, "per_replicate");
    EXPECT_EQ(tables[2].first, "summary");
    std::vector<std::string> arguments = {"replicates", "20"};
    arguments.insert(arguments.end(), StochasticOptions.begin(), StochasticOptions.end());
    ExpectSameTable(tables[0].second, StudyFile(arguments));
    // A second run with the same settings supplies the per-replicate table, so this comparison
    // also needs the study to repeat its draws.
    ExpectSameTable(tables[1].second, StudyFile(arguments, "runs.tsv"));
    EXPECT_EQ(tables[1].second.Rows(), 20u);
}

TEST(StudyTables, ASweepIsTheStudysFile)
{
    Ecoform::TMemoryFileSystem files;
    // One edit is given as a list of numbers and the other as a range in text; the command line
    // gets both as text.
    const auto tables =
        Embedding::Sweep({}, {{"s", Embedding::ValueList({10, 20, 30})}, {"df", "0.01:0.05:0.04"}}, 1, {}, files);
    ASSERT_EQ(tables.size(), 1u);
    ExpectSameTable(tables[0].second, StudyFile({"sweep", "s=10,20,30", "df=0.01:0.05:0.04"}));
    // Three values of s times two of df, as 0.01 to 0.05 in steps of 0.04 gives 0.01 and 0.05.
    EXPECT_EQ(tables[0].second.Rows(), 6u);
}

TEST(StudyTables, SettingsAndFormsTheStudyRefusesGiveItsMessage)
{
    Ecoform::TMemoryFileSystem files;
    // Turns the outcome into text: the message of a TParameterError, or "accepted" when nothing
    // was thrown, so a missing refusal shows up as a plain difference of strings. Any other
    // exception escapes and fails the test.
    const auto message = [&](auto study) {
        try {
            study();
        } catch (const Embedding::TParameterError &error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    const TParameterRecipe refused{std::nullopt, {{"n", std::string("1.2")}}};
    EXPECT_EQ(message([&] { Embedding::Replicates(refused, 10, {}, files); }),
              "Run button disabled: phi(m) = 7.931, phi(f) = 1.229, phi(w) = 0.975");
    EXPECT_EQ(message([&] { Embedding::Replicates({}, 0, {}, files); }),
              "replicates must be a whole number from 1 to 1000000, not 0");
    // Only the start is compared, enough to show that the message quotes the argument as
    // name=values.
    EXPECT_EQ(message([&] { Embedding::Sweep({}, {{"s", "1:x"}}, 1, {}, files); }).substr(0, 5), "'s=1:");
    // "s" and "GroupSize" are two names of one edit, and the clash is found although the spellings
    // differ.
    EXPECT_EQ(message([&] { Embedding::Sweep({}, {{"s", "1,2"}, {"GroupSize", "3"}}, 1, {}, files); }),
              "the two swept edits are the same edit");
    EXPECT_EQ(message([&] { Embedding::Sensitivity({}, 1.5, 1, {}, files); }),
              "step must be a number between 0 and 1, not 1.5");
    EXPECT_EQ(message([&] { Embedding::Groups({}, 500, "Ne", 1, {}, files); }),
              "summary must be NeI, Net or Nea, not 'Ne'");
    EXPECT_EQ(message([&] { Embedding::Groups({}, -1, "NeI", 1, {}, files); }),
              "target must be the effective size to reach, a number above 0, not -1");
}

TEST(StudyTables, AnInterruptStopsALongStudyAndKeepsNothing)
{
    Ecoform::TMemoryFileSystem files;
    int asked = 0;
    // The callback says no the first time and yes the second. With the largest number of
    // replicates the study has work left when the answer comes, and it ends in an exception, so no
    // tables are returned.
    EXPECT_THROW(Embedding::Replicates(Stochastic, Studies::MaxReplicates, {2, [&] { return ++asked == 2; }}, files),
                 Studies::TStudyCancelled);
    // Once it has answered yes, the callback is not asked again.
    EXPECT_EQ(asked, 2);
}

} // namespace
