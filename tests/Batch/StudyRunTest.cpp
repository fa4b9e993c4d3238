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
#include "Studies/StudyFile.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using namespace Batch;

// The exit status of one run and the text sent to each stream, kept apart so that a test can
// require an empty standard output while it reads the message on the other.
struct TOutcome {
    int status = -1;
    std::string out, err;
};

// Parses the arguments and runs the study they ask for on the given files, which the caller can
// inspect afterwards. The arguments have to parse as a study: otherwise the expectation records a
// failure and std::get throws, so a line that the parser itself refuses can't be tested through
// here. The default stop token has no source behind it and never asks the run to stop.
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
    // Options to append, and a text the error output must contain. Where that text ends in a
    // newline, it also fixes where the message ends.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--set", "Females=200"}, "quillmere-study: Females: Not a Valid Number.  Must be >= 1.000 and <= 100.000\n"},
        {{"--set", "vb=abc"}, "'abc' is not a valid floating point value."},
        {{"--set", "n=1.2"}, "Run button disabled: phi(m) = 7.931"},
        {{"table.TAB"}, "quillmere-study: 'table.TAB' is a results table, which holds no parameters to study"},
        {{"chart.CHF"}, "quillmere-study: 'chart.CHF' is a chart file, not a document\n"},
    };
    for (const auto &[options, message] : cases) {
        Ecoform::TMemoryFileSystem files;
        // Both names exist in every case, so the last two cases are refused for the kind of file
        // and not because it is missing.
        files.files["table.TAB"] = "";
        files.files["chart.CHF"] = "";
        std::vector<std::string> arguments{"replicates", "3", "--out", "r.tsv"};
        // The first case becomes: replicates 3 --out r.tsv --set Females=200. With --out given, a
        // study that ran after all would leave r.tsv behind.
        arguments.insert(arguments.end(), options.begin(), options.end());
        const TOutcome outcome = RunCommand(arguments, files);
        EXPECT_EQ(outcome.status, Refused) << message;
        EXPECT_NE(outcome.err.find(message), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
        EXPECT_FALSE(files.Exists("r.tsv"));
    }
}

// Each output against each input and each other output; the real files'
// other spellings of one name are the command-line script's.
TEST(StudyRun, AnOutputThatIsAnInputOrAnotherOutputIsRefused)
{
    // Here the arguments are the whole command. The first two cases set an output against an
    // input, the last two an output against another output.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"replicates", "5", "base.BAS", "--out", "base.BAS"}, "--out would write over 'base.BAS', which the study reads"},
        {{"merge", "a.tsv", "b.tsv", "--out", "b.tsv"}, "--out would write over 'b.tsv', which the study reads"},
        {{"groups", "50", "--out", "x.tsv", "--curve", "x.tsv"}, "--out and --curve name the same file 'x.tsv'"},
        {{"replicates", "5", "--per-replicate", "x.tsv", "--summary-out", "x.tsv"},
         "--per-replicate and --summary-out name the same file 'x.tsv'"},
    };
    for (const auto &[arguments, message] : cases) {
        Ecoform::TMemoryFileSystem files;
        // The file x.tsv is not among these, so in the last two cases a written output would raise
        // the count above 3. In the first two it would replace the text "kept".
        files.files["base.BAS"] = files.files["a.tsv"] = files.files["b.tsv"] = "kept";
        const TOutcome outcome = RunCommand(arguments, files);
        EXPECT_EQ(outcome.status, Refused) << message;
        EXPECT_EQ(outcome.err, "quillmere-study: " + message + "\n");
        EXPECT_EQ(files.files.size(), 3u) << message;
        for (const auto &[name, text] : files.files)
            EXPECT_EQ(text, "kept") << name;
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
    // The search starts with a newline, so the column names must begin a line below the first one.
    // Should the file be missing, operator[] adds an empty entry and the search fails like any
    // other.
    EXPECT_NE(files.files["r.tsv"].find("\nt\tseries\treached\t"), std::string::npos);
    EXPECT_NE(files.files["p.tsv"].find("\nreplicate\tgenerations\t"), std::string::npos);
    EXPECT_NE(files.files["s.tsv"].find("\nsummary\tmean\t"), std::string::npos);

    // The same study without options sends the table of --out to standard output. The texts must
    // match exactly, so two runs of one command have to give the same values.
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
    // The memory limit is the one difference between the two commands.
    little.insert(little.end(), {"--memory", "1M"});
    const TOutcome sliced = RunCommand(little, files);
    EXPECT_EQ(sliced.status, Success) << sliced.err;
    EXPECT_EQ(sliced.out, plenty.out);
}

TEST(StudyRun, AFailedWriteLeavesNoFileAndSaysWhichFile)
{
    for (const auto step : {Ecoform::TMemoryFileSystem::TStep::Write, Ecoform::TMemoryFileSystem::TStep::Rename}) {
        Ecoform::TMemoryFileSystem files;
        // Set before the run, so that the first use of this step fails.
        files.failing = step;
        const TOutcome outcome = RunCommand({"replicates", "2", "--out", "r.tsv"}, files);
        EXPECT_EQ(outcome.status, Failure);
        EXPECT_EQ(outcome.err, "quillmere-study: 'r.tsv': " + Ecoform::MessageForErrno(ENOSPC) + "\n");
        // The whole map is checked and not just r.tsv, so a partial file left under another name
        // counts too. The name after << is read only when the expectation fails, that is when the
        // map has a first entry.
        EXPECT_TRUE(files.files.empty()) << files.files.begin()->first;
    }
}

TEST(StudyRun, ACancelledStudyWritesNothing)
{
    Ecoform::TMemoryFileSystem files;
    std::stop_source stop;
    // Requested before the study starts, so the result does not depend on how fast the replicates
    // run.
    stop.request_stop();
    const TOutcome outcome = RunCommand({"replicates", "1000", "--out", "r.tsv", "--per-replicate", "p.tsv"}, files,
                                 stop.get_token());
    EXPECT_EQ(outcome.status, Failure);
    EXPECT_EQ(outcome.err, "quillmere-study: the study was cancelled; nothing was written\n");
    EXPECT_TRUE(files.files.empty());
}

// A log file or a pipe gets a few whole lines; a terminal one line rewritten in place.
TEST(StudyRun, ProgressIsAFewPlainLinesUnlessOnATerminal)
{
    Ecoform::TMemoryFileSystem files;
    // From 1 to 40 in steps of 1 makes 40 points, the "of 40" expected below.
    const std::vector<std::string> arguments{"sweep", "s=1:40:1", "--progress", "--out", "r.tsv"};
    const TOutcome logged = RunCommand(arguments, files);
    EXPECT_EQ(logged.status, Success);
    EXPECT_EQ(logged.err.find('\r'), std::string::npos) << logged.err;
    std::istringstream lines(logged.err);
    std::vector<std::string> shown;
    for (std::string line; std::getline(lines, line);)
        shown.push_back(line);
    EXPECT_GE(shown.size(), 2u);
    // One line per point would give 40; the last line must still report the full count.
    EXPECT_LE(shown.size(), 11u);
    for (const std::string &line : shown)
        EXPECT_TRUE(line.starts_with("quillmere-study: ") && line.ends_with(" of 40 done")) << line;
    // The expectations above don't end the test, so back() is kept from an empty list.
    EXPECT_EQ(shown.empty() ? "" : shown.back(), "quillmere-study: 40 of 40 done");
    EXPECT_TRUE(logged.err.ends_with("\n"));

    // Called directly, as RunCommand has no way to ask for a terminal. The file r.tsv is there
    // from the first run, and writing over it is no error.
    std::ostringstream out, err;
    const auto request = std::get<TStudyRequest>(ParseStudyCommandLine(arguments));
    EXPECT_EQ(RunStudy(request, files, out, err, {}, TProgressShown::OnTerminal), Success);
    // A carriage return comes before the text, so each state covers the last one; the newline at
    // the end leaves the line finished.
    EXPECT_TRUE(err.str().starts_with("\rquillmere-study: ")) << err.str();
    EXPECT_TRUE(err.str().ends_with("\rquillmere-study: 40 of 40 done\n")) << err.str();
}

TEST(StudyRun, MergeReadsTheShardsAndNamesTheOneThatIsWrong)
{
    Ecoform::TMemoryFileSystem files;
    const TOutcome missing = RunCommand({"merge", "a.tsv", "--out", "all.tsv"}, files);
    EXPECT_EQ(missing.status, Failure);
    EXPECT_EQ(missing.err, "quillmere-study: 'a.tsv': " + Ecoform::MessageForErrno(ENOENT) + "\n");

    // The file can be read now, but its first line is a bare table header, so the message names
    // the line as well as the file.
    files.files["a.tsv"] = "t\tseries\n";
    const TOutcome notAStudy = RunCommand({"merge", "a.tsv", "--out", "all.tsv"}, files);
    EXPECT_EQ(notAStudy.status, Failure);
    EXPECT_EQ(notAStudy.err, "quillmere-study: 'a.tsv': line 1: not a study file of quillmere-study\n");
    EXPECT_FALSE(files.Exists("all.tsv"));
}

// A process may write far more than a document ever holds: shards larger
// than any document merge into the file one process writes.
TEST(StudyRun, ShardsLargerThanAnyDocumentMerge)
{
    Studies::TSweepResult whole;
    whole.settings.form = Studies::DefaultStudyForm();
    // 129 / 0.001 + 1 = 129001 points. With 1100 characters of message in each, the two shards
    // share about 142 million characters.
    whole.settings.axes = {std::get<Studies::TSweepAxis>(Studies::ParseSweepAxis("s=1:130:0.001"))};
    // Long messages make a shard large in few rows.
    const std::string message(1100, 'm');
    // The points are filled in by hand rather than run, with texts taken from the settings so that
    // the rows agree with the axis.
    for (std::size_t i = 0; i < Studies::SweepPointCount(whole.settings); ++i) {
        Studies::TSweepPoint &point = whole.points.emplace_back();
        point.index = i;
        point.texts = Studies::SweepPointTexts(whole.settings, i);
        point.run = {Studies::TRunStatus::Failed, message, 0, false, {}};
        point.census = 100;
    }
    Ecoform::TMemoryFileSystem files;
    for (int k = 1; k <= 2; ++k) {
        Studies::TSweepResult shard = whole;
        shard.settings.shard = {k, 2};
        // Shards are numbered from 1. The points kept retain their index in the whole sweep.
        std::erase_if(shard.points, [&](const Studies::TSweepPoint &point) { return !shard.settings.shard.Holds(point.index); });
        std::ostringstream text;
        Studies::WriteSweep(text, shard);
        files.files["part" + std::to_string(k) + ".tsv"] = std::move(text).str();
    }
    // An assertion that ends the test: with a smaller file the merge would prove nothing about the
    // limit.
    ASSERT_GT(files.files["part2.tsv"].size(), Ecoform::LargestInputFile);
    const TOutcome merged = RunCommand({"merge", "part1.tsv", "part2.tsv", "--out", "all.tsv"}, files);
    EXPECT_EQ(merged.status, Success) << merged.err;
    std::ostringstream one;
    Studies::WriteSweep(one, whole);
    // Not EXPECT_EQ, which would print both huge texts on a failure.
    EXPECT_TRUE(files.files["all.tsv"] == one.str());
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
    // 1000000 / 500000 = 2 passes; when the total equals the number asked for, no pass is named.
    EXPECT_EQ(ProgressLine(replicates, 130500, 1000000), "130500 of 500000 done in pass 1 of 2");
    // A count on the boundary belongs to the pass just finished, not to the start of the next.
    EXPECT_EQ(ProgressLine(replicates, 500000, 1000000), "500000 of 500000 done in pass 1 of 2");
    // 630500 - 500000 = 130500 replicates into the second pass.
    EXPECT_EQ(ProgressLine(replicates, 630500, 1000000), "130500 of 500000 done in pass 2 of 2");
    EXPECT_EQ(ProgressLine(replicates, 0, 1000000), "0 of 500000 done in pass 1 of 2");
    EXPECT_EQ(ProgressLine(sensitivity, 5, 22), "5 of 22 done");
}
