// SPDX-License-Identifier: GPL-3.0-or-later
// The uncertainty study's files: the draws table with its figures in the
// '#' lines, read back into the same bytes, and shards merged into the
// bytes of one process.
#include <sstream>

#include <gtest/gtest.h>

#include "Studies/StudyFile.h"
#include "Studies/StudyFileKinds.h"
#include "StudyTesting.h"

namespace {

using namespace Studies;

// Writes uncertainty results to text, takes single lines and the table out of that text, and reads
// it back with ReadStudyFile. The strongest check is on bytes: a file that is read and written
// again, or merged from shards, must equal the first one. The summary and correlation tables are
// the exception, since they can be written but are turned away when opened as a study. A groups
// study that carries draw settings goes through the same round trip.
TStudyControl Threads(unsigned threads) { return {threads, {}, {}}; }

// The writer is passed as a function pointer, so the draws table, the summaries and the
// correlations all go through this one helper.
std::string Written(void (*write)(std::ostream &, const TUncertaintyResult &), const TUncertaintyResult &result)
{
    std::ostringstream out;
    write(out, result);
    return out.str();
}

// Steps over the leading '#' lines and returns the rest: "# a\n# b\nx\n" moves the position from 0
// to 4 to 8 and leaves "x\n". A '#' line has to end in a newline, because npos + 1 is 0 and would
// send the scan back to the start.
std::string TableOf(const std::string &text)
{
    std::size_t at = 0;
    while (text.compare(at, 1, "#") == 0)
        at = text.find('\n', at) + 1;
    return text.substr(at);
}

// Returns the first line that begins with the given start, without its newline, or "" if there is
// none. The search includes the newline before the line, so the very first line of a text is not
// found. In "x\nab\n" the start "a" gives a newline at 1, the next at 4, and so two characters,
// "ab".
std::string Line(const std::string &text, const std::string &start)
{
    const std::size_t at = text.find("\n" + start);
    return at == std::string::npos ? "" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TUncertaintySettings Settings()
{
    TUncertaintySettings settings;
    settings.form = StudyTesting::VariedForm();
    // std::get throws if the parser returned a message, so a mistyped law ends the test here. The
    // order of the two laws is the order of the texts in a draw and of the columns in the table.
    settings.varied = {std::get<TVariedValue>(ParseVariedValue("n=normal(2.65,0.6)")),
                       std::get<TVariedValue>(ParseVariedValue("FemaleDispersal=beta(0.05,0.03)"))};
    settings.draws = 30;
    settings.seed = 5;
    settings.replicates = 2;
    settings.targets = {50, 95};
    return settings;
}

TEST(UncertaintyFile, DrawsAreRowsAndTheFiguresOverThemAreHashLines)
{
    const TUncertaintyResult result = RunUncertainty(Settings(), Threads(2));
    // The row check below reads the first refused draw, so the seed and the laws must yield at
    // least one.
    ASSERT_FALSE(result.refused.empty());
    const std::string text = Written(WriteUncertainty, result);
    // The comparison covers 174 characters, up to and including --check, and leaves open what
    // follows.
    EXPECT_EQ(Line(text, "# command:").substr(0, 174),
              "# command: quillmere-study uncertainty --vary 'n=normal(2.65,0.6)' --vary "
              "'FemaleDispersal=beta(0.05,0.03)' --draws 30 --seed 5 --replicates 2 --target 50 --target 95 --check");
    EXPECT_EQ(Line(text, "# vary:"), "# vary: n=normal(2.65,0.6)");
    const std::string refused = std::to_string(result.refused.size());
    EXPECT_EQ(Line(text, "# refused draws:"),
              "# refused draws: " + refused + " of 30, share " + FileFormat::Number(result.statistics.RefusedShare()));
    EXPECT_EQ(Line(text, "# NeI:"), "# NeI: " + FileFormat::SummaryText(result.statistics.summaries[0]));
    EXPECT_NE(Line(text, "# NeI_below_95:"), "");
    EXPECT_EQ(Line(text, "# prcc Fst:").substr(0, 12), "# prcc Fst: ");

    const std::string table = TableOf(text);
    EXPECT_EQ(table.substr(0, table.find('\n')),
              "draw\treplicate\tn\tFemaleDispersal\tstatus\tmessage\tgenerations\tconverged\tNeI\tNet\tNea\tFis\tFst");
    // One row a run, one a refused draw, in the order of the draws.
    EXPECT_EQ(static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')),
              1 + result.runs.size() + result.refused.size());
    const TRefusedDraw &first = result.refused.front();
    // The leading newline ties the match to the start of a row. A refused draw has no replicate,
    // and the seven columns from generations to Fst are NA, as nothing was run.
    std::string row = "\n";
    row.append(std::to_string(first.draw)).append("\tNA\t").append(first.texts[0]).append("\t").append(first.texts[1]);
    row.append("\trefused\t").append(FileFormat::Cell(first.message)).append("\tNA\tNA\tNA\tNA\tNA\tNA\tNA\n");
    EXPECT_NE(table.find(row), std::string::npos);

    // Read back: the settings, every row and so every figure.
    const TUncertaintyResult read = std::get<TUncertaintyResult>(ReadStudyFile(text));
    EXPECT_EQ(read.settings.varied, result.settings.varied);
    EXPECT_EQ(read.settings.seed, 5u);
    EXPECT_EQ(read.runs.size(), result.runs.size());
    EXPECT_EQ(read.refused.back().message, result.refused.back().message);
    // Equal bytes also cover the figures that are not compared one by one above, including those
    // in the '#' lines.
    EXPECT_EQ(Written(WriteUncertainty, read), text);
    EXPECT_EQ(Written(WriteUncertaintySummaries, read), Written(WriteUncertaintySummaries, result));
}

TEST(UncertaintyFile, SummariesAndCorrelationsAreTablesOfTheirOwn)
{
    const TUncertaintyResult result = RunUncertainty(Settings(), Threads(2));
    const std::string summaries = TableOf(Written(WriteUncertaintySummaries, result));
    EXPECT_EQ(summaries.substr(0, summaries.find('\n')),
              "summary\tmean\tmedian\tq2.5\tq97.5\tbelow_50\tbelow_50_low\tbelow_50_high\tbelow_95\tbelow_95_low\t"
              "below_95_high");
    // Shortfalls go target by target, with the three effective sizes inside each: target 1 and
    // size 0 give 1 * 3 + 0 = 3. The assertion below guards this position.
    const auto &shortfall = result.statistics.shortfalls[3]; // 95, NeI
    ASSERT_EQ(shortfall.target, 95);
    const std::string nei = Line(summaries, "NeI\t");
    // The upper bound for the last target is the last cell of the row, so as many characters are
    // cut from the end as the number has.
    EXPECT_EQ(nei.substr(nei.size() - FileFormat::Number(shortfall.share.high).size()),
              FileFormat::Number(shortfall.share.high));
    // Shares below a target exist for effective sizes and not for Fis. Its six share cells are
    // therefore NA, and six times "\tNA" makes the 18 characters compared.
    EXPECT_EQ(Line(summaries, "Fis\t").substr(Line(summaries, "Fis\t").size() - 18), "\tNA\tNA\tNA\tNA\tNA\tNA");

    const std::string correlations = TableOf(Written(WriteUncertaintyCorrelations, result));
    EXPECT_EQ(correlations.substr(0, correlations.find('\n')), "summary\tparameter\tprcc\trank");
    // The first correlation belongs to NeI and has rank 1, which is why its row is looked up under
    // NeI and ends in 1.
    const TRankCorrelation &top = result.statistics.ranks.front();
    EXPECT_EQ(Line(correlations, "NeI\t" + top.parameter), "NeI\t" + top.parameter + "\t" + FileFormat::Number(top.prcc) + "\t1");

    // Opened as a study, each says which table it is.
    using TWrite = void (*)(std::ostream &, const TUncertaintyResult &);
    const std::pair<TWrite, std::string> sideTables[] = {{WriteUncertaintySummaries, "--summary-out"},
                                                         {WriteUncertaintyCorrelations, "--correlations"}};
    for (const auto &[write, option] : sideTables) {
        try {
            // Reading must throw, and the message must name the option that wrote the table. If it
            // returns, the next line records a failure and the loop goes on.
            ReadStudyFile(Written(write, result));
            ADD_FAILURE() << option;
        } catch (const TStudyFileError &error) {
            EXPECT_NE(std::string(error.what()).find("the " + option + " table of an uncertainty study"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(UncertaintyFile, ShardsMergeIntoTheBytesOfOneProcess)
{
    const TUncertaintySettings settings = Settings();
    const std::string whole = Written(WriteUncertainty, RunUncertainty(settings, Threads(4)));
    std::vector<std::string> shards;
    // The shards are made from the last to the first, so the merge has to order the draws itself
    // and cannot simply join the texts. The names c, b and a thus belong to shards 3, 2 and 1.
    for (int index = 3; index >= 1; --index) {
        TUncertaintySettings shard = settings;
        shard.shard = {index, 3};
        shards.push_back(Written(WriteUncertainty, RunUncertainty(shard, Threads(1))));
    }
    EXPECT_NE(Line(shards[0], "# shard:"), "");
    // The whole study ran on four threads and the shards on one, so equal bytes also mean that the
    // thread count leaves no trace in the file.
    EXPECT_EQ(MergeShards(shards, {"c", "b", "a"}), whole);

    const auto refused = [&](std::vector<std::string> texts, const std::string &message) {
        try {
            MergeShards(texts, {"c", "b", "a"});
            ADD_FAILURE() << "merged";
        } catch (const TStudyFileError &error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    };
    // The first call leaves shard 1 out, and the second gives shard 2 twice.
    refused({shards[0], shards[1]}, "is in none of the files");
    refused({shards[0], shards[1], shards[2], shards[1]}, "is in more than one file");
    TUncertaintySettings otherSeed = settings;
    // Shard 1 of 3 is a part the first file could lack, so the seed alone makes it foreign. The
    // message names the odd file and the first file it was compared with.
    otherSeed.seed = 6;
    otherSeed.shard = {1, 3};
    refused({shards[0], Written(WriteUncertainty, RunUncertainty(otherSeed, Threads(1)))},
            "b: not a shard of the same study as c");
}

} // namespace

namespace {

TEST(UncertaintyFile, GroupsOverDrawnSetsKeepTheirDrawsInTheirFile)
{
    // The result is filled in by hand, without a search, because the test is about the file and
    // needs no figures that a run would give.
    TGroupsResult result;
    result.settings = {DefaultStudyForm(), 50, TNe::NeI, 1, 0.9};
    result.settings.draws = Settings();
    result.reached = true;
    result.groups = 13.027;
    result.wholeGroups = 14;
    result.ne = 50.001;
    result.census = 51.8;
    std::ostringstream out;
    WriteGroups(out, result);
    const std::string text = out.str();
    EXPECT_TRUE(Line(text, "# command:").starts_with(
              "# command: quillmere-study groups 50 --assurance 0.9 --vary 'n=normal(2.65,0.6)' --vary "
              "'FemaleDispersal=beta(0.05,0.03)' --draws 30 --seed 5"));
    const TGroupsResult read = std::get<TGroupsResult>(ReadStudyFile(text));
    // The draws are optional in the settings, so their presence is asserted before they are read.
    ASSERT_TRUE(read.settings.draws);
    EXPECT_EQ(read.settings.draws->varied, Settings().varied);
    EXPECT_EQ(read.settings.draws->seed, 5u);
    std::ostringstream again;
    WriteGroups(again, read);
    EXPECT_EQ(again.str(), text);
}

} // namespace
