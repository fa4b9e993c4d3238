// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "Batch/BatchRun.h"
#include "Batch/StudyCommandLine.h"
#include "Batch/StudyRun.h"
#include "Embedding/QuillmereFiles.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using Embedding::TFileAccessError;

// One set of values is saved along two paths, by RunBatch and by WriteBaseValues, and the stored
// files are compared whole, so a difference in layout fails as surely as one in a value.
TEST(QuillmereFiles, BaseValuesAreWrittenAsTheRunnerSavesThem)
{
    Ecoform::TMemoryFileSystem files;
    Batch::TRunRequest request;
    request.changes = {Batch::TSetEdit{Ecoform::TEdit::Females, "3"}};
    request.saveFile = "runner.BAS";
    std::ostringstream out, err;
    ASSERT_EQ(Batch::RunBatch(request, files, out, err), Batch::Success);

    Embedding::WriteBaseValues({std::nullopt, {{"n", std::string("3")}}}, "ours.BAS", false, files);
    EXPECT_EQ(files.files["ours.BAS"], files.files["runner.BAS"]);

    // std::get throws if the reader chose another kind of document, so each such call also checks
    // how the file was recognised.
    const auto read = std::get<Embedding::TParameterSet>(Embedding::ReadQuillmereFile("ours.BAS", files));
    // The edit was given as "3" and comes back in its three-decimal form.
    EXPECT_EQ(read.form.texts[1], "3.000");
    EXPECT_TRUE(read.warnings.empty());
}

TEST(QuillmereFiles, AFileIsReplacedOnlyWhenAskedAndOnlyByABaseValuesName)
{
    Ecoform::TMemoryFileSystem files;
    files.files["kept.BAS"] = "mine";
    // With replacing switched off an existing name is refused, and the next line shows that the
    // old content outlives the failed call.
    EXPECT_THROW(Embedding::WriteBaseValues({}, "kept.BAS", false, files), TFileAccessError);
    EXPECT_EQ(files.files["kept.BAS"], "mine");
    // Permission to replace does not help here: the name itself is refused. The check below uses
    // count, since indexing a standard map would create the very entry it looks for.
    EXPECT_THROW(Embedding::WriteBaseValues({}, "run.ECO", true, files), TFileAccessError);
    EXPECT_EQ(files.files.count("run.ECO"), 0u);
    Embedding::WriteBaseValues({}, "kept.BAS", true, files);
    EXPECT_NE(files.files["kept.BAS"], "mine");
}

TEST(QuillmereFiles, AStudyFileGivesTheStudysTablesBack)
{
    Ecoform::TMemoryFileSystem files;
    // The parsed variant needs a name of its own because request is a reference into it.
    auto parsed = Batch::ParseStudyCommandLine(
        {"replicates", "5", "--out", "replicates.tsv", "--per-replicate", "runs.tsv"});
    const auto &request = std::get<Batch::TStudyRequest>(parsed);
    std::ostringstream out, err;
    ASSERT_EQ(Batch::RunStudy(request, files, out, err), Batch::Success);

    // The main file carries two tables under their own names, while the per-replicate file holds a
    // single one that the reader calls "table", with one row for each of the 5 replicates.
    const auto main = std::get<Embedding::TNamedTables>(Embedding::ReadQuillmereFile("replicates.tsv", files));
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main[0].first, "replicates");
    EXPECT_EQ(main[1].first, "summary");
    const auto runs = std::get<Embedding::TNamedTables>(Embedding::ReadQuillmereFile("runs.tsv", files));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, "table");
    EXPECT_EQ(runs[0].second.Rows(), 5u);
}

TEST(QuillmereFiles, AResultsTableGivesItsRun)
{
    Ecoform::TPosixFileSystem files;
    const auto read = Embedding::ReadQuillmereFile(QUILLMERE_GOLDEN "/hand_defaults_TAB/hand_defaults.TAB", files);
    const auto &run = std::get<Embedding::TRunTables>(read);
    EXPECT_GT(run.generations.Rows(), 2u);
    EXPECT_EQ(run.summary.Rows(), 1u);
}

TEST(QuillmereFiles, WhatCannotBeReadIsSaidInOneLine)
{
    Ecoform::TMemoryFileSystem files;
    files.files["broken.tsv"] = "a\tb\n1\n";
    // chart.CHF is not stored either, yet the message expected is about its kind and not about a
    // missing file.
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"missing.tsv", "'missing.tsv': File not found"},
        {"broken.tsv", "'broken.tsv': line 2: 1 cells where the header row names 2"},
        {"chart.CHF", "'chart.CHF' is a chart file, not a document"},
    };
    for (const auto &c : cases) {
        try {
            Embedding::ReadQuillmereFile(c.name, files);
            // Reached only when the read did not throw. The failure is not fatal, so the remaining
            // names are still tried.
            ADD_FAILURE() << c.name;
        } catch (const TFileAccessError &error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

} // namespace
