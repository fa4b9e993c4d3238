// SPDX-License-Identifier: GPL-3.0-or-later
// quillmere-study's command line: what each command takes, and the one
// line that says what is wrong with one it does not.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Batch/StudyCommandLine.h"

namespace {

using namespace Batch;
using TArguments = std::vector<std::string>;

// Returns the request, or reports the usage error and returns an empty request. ADD_FAILURE is
// used because the ASSERT macros can't stand in a function that returns a value; the test
// therefore goes on after a failure here. A help or version result also gives an empty request,
// but without a failure.
TStudyRequest Parsed(const TArguments &arguments)
{
    const TParsedStudyCommandLine parsed = ParseStudyCommandLine(arguments);
    if (const auto *error = std::get_if<TUsageError>(&parsed))
        ADD_FAILURE() << error->message;
    // The type is tested first because std::get throws when the variant holds something else.
    return std::get_if<TStudyRequest>(&parsed) ? std::get<TStudyRequest>(parsed) : TStudyRequest{};
}

TEST(StudyCommandLine, EachCommandTakesItsOperandsAndOptions)
{
    const TStudyRequest replicates = Parsed({"replicates", "250", "base.BAS", "--set", "n=3", "--check",
                                             "StochasticCheckBox", "--per-replicate=runs.tsv", "--summary-out",
                                             "summary.tsv", "--threads", "3", "--out", "r.tsv", "--progress"});
    // ASSERT and not EXPECT, since the next line dereferences the pointer, which is null if the
    // request holds another kind of study. The same guard stands before most of the settings read
    // below.
    ASSERT_TRUE(replicates.As<Studies::TReplicatesSettings>());
    EXPECT_EQ(replicates.As<Studies::TReplicatesSettings>()->replicates, 250);
    EXPECT_EQ(replicates.file, "base.BAS");
    // --set and --check are kept in one list, hence two changes.
    EXPECT_EQ(replicates.changes.size(), 2u);
    EXPECT_EQ(replicates.perReplicate, "runs.tsv");
    EXPECT_EQ(replicates.summaryOut, "summary.tsv");
    EXPECT_EQ(replicates.threads, 3u);
    // Zero means that no --memory was given.
    EXPECT_EQ(replicates.memory, 0u);
    // Units are powers of 1024, whether written G, GiB or MB, and a bare number counts bytes.
    // 1.5GiB is 3 times 2^29, or 1610612736 bytes, which a shift can state exactly while 1.5
    // itself can't be shifted.
    const std::pair<const char *, std::size_t> sizes[] = {
        {"2G", std::size_t{2} << 30}, {"1.5GiB", std::size_t{3} << 29}, {"512MB", std::size_t{512} << 20},
        {"1048576", std::size_t{1} << 20}, {"1T", std::size_t{1} << 40}};
    for (const auto &[text, bytes] : sizes)
        EXPECT_EQ(Parsed({"sweep", "s=1,2", "--memory", text}).memory, bytes) << text;
    EXPECT_EQ(replicates.out, "r.tsv");
    EXPECT_TRUE(replicates.progress);

    // The two ways to write an axis, a range as FROM:TO:STEP and a list of values, in one sweep.
    // The list is kept as the texts typed, not as numbers.
    const TStudyRequest swept = Parsed({"sweep", "s=1:3:1", "Females=2,3", "--replicates", "5", "--shard", "2/4"});
    ASSERT_TRUE(swept.As<Studies::TSweepSettings>());
    const Studies::TSweepSettings &sweep = *swept.As<Studies::TSweepSettings>();
    ASSERT_EQ(sweep.axes.size(), 2u);
    EXPECT_EQ(sweep.axes[1].texts, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(sweep.replicates, 5);
    // The shard index stays as typed and counts from 1, so 2/4 is index 2.
    EXPECT_EQ(sweep.shard.index, 2);
    EXPECT_EQ(sweep.shard.count, 4);
    // Both operands were taken as axes, so none is left over as the FILE.
    EXPECT_FALSE(swept.file);
    // After one swept edit, an argument that names no edit is the FILE.
    EXPECT_EQ(Parsed({"sweep", "s=1,2", "run=1.BAS"}).file, "run=1.BAS");
    // After a bare -- a name that starts with a dash is an operand and not an unknown option.
    EXPECT_EQ(Parsed({"sweep", "s=1,2", "--", "-odd.BAS"}).file, "-odd.BAS");

    const TStudyRequest sensitivity = Parsed({"sensitivity", "--step", "0.1"});
    ASSERT_TRUE(sensitivity.As<Studies::TSensitivitySettings>());
    // Exact equality works because the parsed text and the literal must both round to the same
    // nearest double.
    EXPECT_EQ(sensitivity.As<Studies::TSensitivitySettings>()->step, 0.1);
    EXPECT_EQ(sensitivity.As<Studies::TSensitivitySettings>()->replicates, 1);

    const TStudyRequest groups = Parsed({"groups", "50", "--summary", "Nea", "--curve", "c.tsv"});
    ASSERT_TRUE(groups.As<Studies::TGroupsSettings>());
    // The target comes from the operand; groups has no --target option, as the next test checks.
    EXPECT_EQ(groups.As<Studies::TGroupsSettings>()->target, 50);
    EXPECT_EQ(groups.As<Studies::TGroupsSettings>()->summary, Studies::TNe::Nea);
    EXPECT_EQ(groups.curve, "c.tsv");

    const TStudyRequest decisions =
        Parsed({"replicates", "10", "--target", "50", "--target=500.5", "--summary-from", "40"});
    ASSERT_TRUE(decisions.As<Studies::TReplicatesSettings>());
    // --target can be given more than once, in either spelling, and the values keep their order.
    EXPECT_EQ(decisions.As<Studies::TReplicatesSettings>()->targets, (std::vector<double>{50, 500.5}));
    EXPECT_EQ(decisions.As<Studies::TReplicatesSettings>()->summaryFrom, 40);
    EXPECT_EQ(Parsed({"groups", "50", "--assurance", "0.9"}).As<Studies::TGroupsSettings>()->assurance, 0.9);
    // Without the option the assurance is empty and not some default share, so the two cases can
    // be told apart. The line below differs: summaryFrom falls back to 3, the lowest value its
    // option accepts.
    EXPECT_FALSE(groups.As<Studies::TGroupsSettings>()->assurance);
    EXPECT_EQ(groups.As<Studies::TGroupsSettings>()->summaryFrom, 3);
    // In --vary=df=beta(0.05) the first equals sign ends the option's name and the second the
    // edit's name. The beta law takes one figure here, the normal law two.
    const TStudyRequest uncertain = Parsed({"uncertainty", "--vary", "s=normal(20,3)", "--vary=df=beta(0.05)",
                                            "--draws", "500", "--seed", "7", "--target", "100", "--shard", "2/3",
                                            "--replicates", "4", "--correlations", "c.tsv", "--records-resamples",
                                            "r.tsv"});
    // The pointer leads into uncertain, which has to outlive the checks below.
    const auto *u = uncertain.As<Studies::TUncertaintySettings>();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->varied.size(), 2u);
    // The laws keep the order typed, and the short name df has been resolved to its edit.
    EXPECT_EQ(u->varied[1].edit, Ecoform::TEdit::FemaleDispersal);
    EXPECT_EQ(u->draws, 500);
    EXPECT_EQ(u->seed, 7u);
    EXPECT_EQ(u->replicates, 4);
    EXPECT_EQ(u->targets, std::vector<double>{100}); // in place of 50 and 500
    EXPECT_EQ(u->shard.index, 2);
    EXPECT_EQ(uncertain.correlations, "c.tsv");
    EXPECT_EQ(uncertain.recordsResamples, "r.tsv");
    // The default targets hold only while no --target is given; the first one replaces both.
    EXPECT_EQ(Parsed({"uncertainty"}).As<Studies::TUncertaintySettings>()->targets, (std::vector<double>{50, 500}));

    // merge runs no study of its own, so study is empty and its operands go to shardFiles and not
    // to file.
    const TStudyRequest merge = Parsed({"merge", "a.tsv", "b.tsv", "--out", "all.tsv"});
    EXPECT_FALSE(merge.study);
    EXPECT_EQ(merge.shardFiles, (std::vector<std::string>{"a.tsv", "b.tsv"}));
    // Help is answered before the operands are checked: sweep without an axis is otherwise an
    // error, as the next test shows.
    EXPECT_EQ(std::get<TInformation>(ParseStudyCommandLine({"sweep", "--help"})), TInformation::Help);
    EXPECT_EQ(std::get<TInformation>(ParseStudyCommandLine({"--version"})), TInformation::Version);
}

// Each case pairs a command line with a piece of the message it must give. A piece is enough where
// a neighbouring case has the full wording, so "not '2X'" only checks that the bad value is
// quoted.
TEST(StudyCommandLine, AMistakeIsOneLineThatSaysWhat)
{
    // Some cases look alike but test different rules. In groups -5 the dash doesn't make an
    // option: the text is read as the operand and refused for its value. n and Females are one
    // edit, so a second law is refused under either name. Giving --curve twice is refused even
    // with the same file. 0/4 and 5/4 fall just outside 1 <= K <= M, and 512K is a valid size but
    // below 1M.
    const std::pair<TArguments, std::string> cases[] = {
        {{}, "a command is needed: replicates, sweep, sensitivity, groups, uncertainty or merge"},
        {{"uncertainty", "--vary", "n=normal(1"}, "--vary: NAME=normal(MEAN,SD)"},
        {{"uncertainty", "--vary", "n=normal(1,2)", "--vary", "Females=uniform(1,2)"},
         "--vary gives Females a second law"},
        {{"uncertainty", "--draws", "0"}, "--draws needs a whole number from 1 to 1000000, not '0'"},
        {{"uncertainty", "--seed", "-1"}, "--seed needs a whole number from 0 to"},
        {{"replicates", "5", "--vary", "n=normal(1,2)"}, "--vary is not an option of replicates"},
        {{"replicate", "5"}, "unknown command 'replicate'"},
        {{"replicates"}, "replicates needs N, a whole number from 1 to 1000000"},
        {{"replicates", "0"}, "replicates needs N, a whole number from 1 to 1000000, not '0'"},
        {{"replicates", "1000001"}, "not '1000001'"},
        {{"replicates", "many"}, "not 'many'"},
        {{"groups"}, "groups needs TARGET"},
        {{"groups", "-5"}, "groups needs TARGET, the effective size to reach, a number above 0, not '-5'"},
        {{"replicates", "-5"}, "replicates needs N, a whole number from 1 to 1000000, not '-5'"},
        {{"groups", "0"}, "a number above 0, not '0'"},
        {{"groups", "inf"}, "not 'inf'"},
        {{"sweep"}, "sweep needs NAME=FROM:TO:STEP or NAME=V1,V2,..."},
        {{"sweep", "Weight=1,2"}, "no edit is named 'Weight'"},
        {{"sweep", "s=1:3"}, "three parts"},
        {{"sweep", "s=1,2", "GroupSize=3,4"}, "the two swept edits are the same edit"},
        {{"sweep", "s=1,2", "n=1", "m=1"}, "a sweep has one or two swept edits, and 'm=1' would be another"},
        {{"replicates", "5", "a.BAS", "b.BAS"}, "more than one FILE: 'a.BAS' and 'b.BAS'"},
        {{"replicates", "5", "--bogus"}, "unknown option '--bogus'"},
        {{"replicates", "5", "--threads", "0"}, "--threads needs a whole number from 1 to 1024, not '0'"},
        {{"replicates", "5", "--threads"}, "--threads needs a whole number from 1 to 1024"},
        {{"replicates", "5", "--memory", "512K"}, "--memory needs a size of 1M or more, such as 512M or 2G, not '512K'"},
        {{"replicates", "5", "--memory", "2X"}, "not '2X'"},
        {{"replicates", "5", "--memory", "GiB"}, "not 'GiB'"},
        {{"replicates", "5", "--memory=-3G"}, "not '-3G'"},
        {{"replicates", "5", "--memory", "2iB"}, "not '2iB'"},
        {{"merge", "a.tsv", "--memory", "2G"}, "--memory is not an option of merge"},
        {{"replicates", "5", "--out", "--progress"}, "--out needs a FILE, not the option '--progress'"},
        {{"replicates", "5", "--out="}, "--out needs a FILE, not ''"},
        {{"replicates", "5", "--set", "n"}, "--set needs NAME=VALUE"},
        {{"replicates", "5", "--replicates", "3"}, "--replicates is not an option of replicates"},
        {{"replicates", "5", "--shard", "1/2"}, "--shard is not an option of replicates"},
        {{"sweep", "s=1,2", "--per-replicate", "r.tsv"}, "--per-replicate is not an option of sweep"},
        {{"sweep", "s=1,2", "--shard", "0/4"}, "--shard needs K/M, shard K of M (1 <= K <= M), not '0/4'"},
        {{"sweep", "s=1,2", "--shard", "5/4"}, "not '5/4'"},
        {{"sweep", "s=1,2", "--shard", "4"}, "not '4'"},
        {{"sweep", "s=1,2", "--replicates", "1000001"}, "--replicates needs a whole number from 1 to 1000000"},
        {{"sensitivity", "--step", "1"}, "--step needs H, a number between 0 and 1, not '1'"},
        {{"sensitivity", "--step", "0"}, "not '0'"},
        {{"sensitivity", "--curve", "c.tsv"}, "--curve is not an option of sensitivity"},
        {{"groups", "50", "--summary", "Ne"}, "--summary needs NeI, Net or Nea, not 'Ne'"},
        {{"replicates", "5", "--out", "a.tsv", "--out=b.tsv"}, "more than one --out: 'a.tsv' and 'b.tsv'"},
        {{"groups", "50", "--curve", "c.tsv", "--curve", "c.tsv"}, "more than one --curve: 'c.tsv' and 'c.tsv'"},
        {{"merge"}, "merge needs the SHARD files of one sweep"},
        {{"replicates", "5", "--target", "x"}, "--target needs an effective size, a number, not 'x'"},
        {{"groups", "50", "--target", "5"}, "--target is not an option of groups"},
        {{"groups", "50", "--assurance", "1"}, "--assurance needs A, a share between 0 and 1, not '1'"},
        {{"groups", "50", "--assurance", "0"}, "not '0'"},
        {{"sweep", "s=1,2", "--assurance", "0.5"}, "--assurance is not an option of sweep"},
        {{"sensitivity", "--summary-from", "2"}, "--summary-from needs a whole number from 3 to 250, not '2'"},
        {{"merge", "a.tsv", "--summary-from", "5"}, "--summary-from is not an option of merge"},
        {{"merge", "a.tsv", "--set", "n=3"}, "--set is not an option of merge"},
        {{"merge", "a.tsv", "--threads", "2"}, "--threads is not an option of merge"},
    };
    for (const auto &[arguments, message] : cases) {
        const TParsedStudyCommandLine parsed = ParseStudyCommandLine(arguments);
        // The arguments are joined only to show in a failure which case it was, since the loop
        // gives the cases no names.
        std::string typed;
        for (const std::string &argument : arguments)
            typed += argument + " ";
        // ASSERT, because std::get below would throw on any other result. It ends the whole test,
        // so the cases after it are not tried, while a wrong message only fails its own check and
        // the loop goes on.
        ASSERT_TRUE(std::holds_alternative<TUsageError>(parsed)) << typed;
        const std::string &said = std::get<TUsageError>(parsed).message;
        EXPECT_NE(said.find(message), std::string::npos) << typed << "-> " << said;
        // No newline is allowed anywhere in the message, not even at its end.
        EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    }
}

} // namespace
