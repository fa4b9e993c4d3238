// SPDX-License-Identifier: GPL-3.0-or-later
// A study from the command line on files in memory: a base document the
// form refuses runs nothing, and a study that cannot finish or be written
// leaves no file behind.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Batch/CommandLineDocument.h"
#include "Batch/StudyRun.h"
#include "Ecoform/files/FileError.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using namespace Batch;

struct TOutcome {
    int status = -1;
    std::string out, err;
};

TOutcome RunCommand(const std::vector<std::string> &arguments, Ecoform::TMemoryFileSystem &files, std::stop_token stop = {})
{
    const TParsedStudyCommandLine parsed = ParseStudyCommandLine(arguments);
    EXPECT_TRUE(std::holds_alternative<TStudyRequest>(parsed));
    std::ostringstream out, err;
    TOutcome outcome;
    outcome.status = RunStudy(std::get<TStudyRequest>(parsed), files, out, err, stop);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

TEST(StudyRun, ABaseDocumentThatTheFormRefusesRunsNothing)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--set", "Females=200"}, "quillmere-study: Females: Not a Valid Number.  Must be >= 1.000 and <= 100.000\n"},
        {{"--set", "vb=abc"}, "'abc' is not a valid floating point value."},
        {{"--set", "n=1.2"}, "Run button disabled: phi(m) = 7.931"},
        {{"table.TAB"}, "quillmere-study: 'table.TAB' is a results table, which holds no parameters to study"},
        {{"chart.CHF"}, "quillmere-study: 'chart.CHF' is a chart file, not a document\n"},
    };
    for (const auto &[options, message] : cases) {
        Ecoform::TMemoryFileSystem files;
        files.files["table.TAB"] = "";
        files.files["chart.CHF"] = "";
        std::vector<std::string> arguments{"replicates", "3", "--out", "r.tsv"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const TOutcome outcome = RunCommand(arguments, files);
        EXPECT_EQ(outcome.status, Refused) << message;
        EXPECT_NE(outcome.err.find(message), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
        EXPECT_FALSE(files.Exists("r.tsv"));
    }
}

TEST(StudyRun, TablesGoWhereTheOptionsSayAndStandardOutputLast)
{
    Ecoform::TMemoryFileSystem files;
    const TOutcome toFiles = RunCommand({"replicates", "2", "--out", "r.tsv", "--per-replicate", "p.tsv", "--summary-out",
                                  "s.tsv"},
                                 files);
    EXPECT_EQ(toFiles.status, Success) << toFiles.err;
    EXPECT_EQ(toFiles.out, "");
    EXPECT_NE(files.files["r.tsv"].find("\nt\tseries\treached\t"), std::string::npos);
    EXPECT_NE(files.files["p.tsv"].find("\nreplicate\tgenerations\t"), std::string::npos);
    EXPECT_NE(files.files["s.tsv"].find("\nsummary\tmean\t"), std::string::npos);

    const TOutcome toOutput = RunCommand({"replicates", "2"}, files);
    EXPECT_EQ(toOutput.out, files.files["r.tsv"]);
}

// Too little memory for every generation's values at once: the replicates
// run again, and the table is the same.
TEST(StudyRun, LessMemoryGivesTheSameTable)
{
    Ecoform::TMemoryFileSystem files;
    const std::vector<std::string> study{"replicates", "40", "--check", "StochasticCheckBox", "--check",
                                         "StochasticNCheck", "--set", "StochasticVariance=10"};
    const TOutcome plenty = RunCommand(study, files);
    std::vector<std::string> little = study;
    little.insert(little.end(), {"--memory", "1M"});
    const TOutcome sliced = RunCommand(little, files);
    EXPECT_EQ(sliced.status, Success) << sliced.err;
    EXPECT_EQ(sliced.out, plenty.out);
}

TEST(StudyRun, AFailedWriteLeavesNoFileAndSaysWhichFile)
{
    for (const auto step : {Ecoform::TMemoryFileSystem::TStep::Write, Ecoform::TMemoryFileSystem::TStep::Rename}) {
        Ecoform::TMemoryFileSystem files;
        files.failing = step;
        const TOutcome outcome = RunCommand({"replicates", "2", "--out", "r.tsv"}, files);
        EXPECT_EQ(outcome.status, Failure);
        EXPECT_EQ(outcome.err, "quillmere-study: 'r.tsv': " + Ecoform::MessageForErrno(ENOSPC) + "\n");
        EXPECT_TRUE(files.files.empty()) << files.files.begin()->first;
    }
}

TEST(StudyRun, ACancelledStudyWritesNothing)
{
    Ecoform::TMemoryFileSystem files;
    std::stop_source stop;
    stop.request_stop();
    const TOutcome outcome = RunCommand({"replicates", "1000", "--out", "r.tsv", "--per-replicate", "p.tsv"}, files,
                                 stop.get_token());
    EXPECT_EQ(outcome.status, Failure);
    EXPECT_EQ(outcome.err, "quillmere-study: the study was cancelled; nothing was written\n");
    EXPECT_TRUE(files.files.empty());
}

TEST(StudyRun, MergeReadsTheShardsAndNamesTheOneThatIsWrong)
{
    Ecoform::TMemoryFileSystem files;
    const TOutcome missing = RunCommand({"merge", "a.tsv", "--out", "all.tsv"}, files);
    EXPECT_EQ(missing.status, Failure);
    EXPECT_EQ(missing.err, "quillmere-study: 'a.tsv': " + Ecoform::MessageForErrno(ENOENT) + "\n");

    files.files["a.tsv"] = "t\tseries\n";
    const TOutcome notAStudy = RunCommand({"merge", "a.tsv", "--out", "all.tsv"}, files);
    EXPECT_EQ(notAStudy.status, Failure);
    EXPECT_EQ(notAStudy.err, "quillmere-study: 'a.tsv': line 1: not a study file of quillmere-study\n");
    EXPECT_FALSE(files.Exists("all.tsv"));
}

} // namespace

// Replicates that run again for each further slice of generations count
// the replicates of the pass they are in; other studies count as they go.
TEST(StudyRun, ProgressCountsTheReplicatesAskedForInTheirPass)
{
    const auto request = [](std::vector<std::string> arguments) {
        return std::get<TStudyRequest>(ParseStudyCommandLine(arguments));
    };
    const TStudyRequest replicates = request({"replicates", "500000"});
    const TStudyRequest sensitivity = request({"sensitivity"});
    EXPECT_EQ(ProgressLine(replicates, 130500, 500000), "130500 of 500000 done");
    EXPECT_EQ(ProgressLine(replicates, 130500, 1000000), "130500 of 500000 done in pass 1 of 2");
    EXPECT_EQ(ProgressLine(replicates, 500000, 1000000), "500000 of 500000 done in pass 1 of 2");
    EXPECT_EQ(ProgressLine(replicates, 630500, 1000000), "130500 of 500000 done in pass 2 of 2");
    EXPECT_EQ(ProgressLine(replicates, 0, 1000000), "0 of 500000 done in pass 1 of 2");
    EXPECT_EQ(ProgressLine(sensitivity, 5, 22), "5 of 22 done");
}
