// SPDX-License-Identifier: GPL-3.0-or-later
// The study files byte for byte on small results made by hand, read back,
// and sweep shards put back together.
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Studies/StudyFile.h"
#include "Studies/StudyFileOpening.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using namespace Studies;

// Pins the text format of the study files from both sides. Small results are built by hand,
// written, and compared with the expected bytes; the same texts are then read back, written again,
// cut short, altered or merged from shards. Most figures are chosen for how they print, not
// computed by a study, so they need not fit together. The helpers cut a file into its command
// line, the part after the form, and its table, so that a test can look at one part alone.
constexpr double Inf = std::numeric_limits<double>::infinity();
// Written as NA in the files. It equals nothing, itself included, so tests on figures read back
// use std::isnan.
constexpr double NA = std::numeric_limits<double>::quiet_NaN();

// Result is deduced from both arguments, which picks the matching writer. A function pointer
// carries no default arguments, so a writer passed here must exist in a form with exactly two
// parameters.
template <typename Result>
std::string Written(void (*write)(std::ostream &, const Result &), const Result &result)
{
    std::ostringstream out;
    write(out, result);
    return out.str();
}

std::string Rewritten(const std::string &text)
{
    // The kind of study is found from the text alone, and the result goes back through that kind's
    // own writer. Equal bytes therefore mean that nothing the file holds was lost on the way.
    return std::visit(
        [](const auto &result) {
            std::ostringstream out;
            using Result = std::decay_t<decltype(result)>;
            // The last branch takes whatever the earlier ones do not name, so a further kind of
            // result needs a branch of its own before it.
            if constexpr (std::is_same_v<Result, TReplicatesResult>)
                WriteReplicates(out, result);
            else if constexpr (std::is_same_v<Result, TSweepResult>)
                WriteSweep(out, result);
            else if constexpr (std::is_same_v<Result, TSensitivityResult>)
                WriteSensitivity(out, result);
            else if constexpr (std::is_same_v<Result, TGroupsResult>)
                WriteGroups(out, result);
            else
                WriteUncertainty(out, result);
            return out.str();
        },
        ReadStudyFile(text));
}

// The lines after the version, the command and the 31 lines of the form.
std::string AfterForm(const std::string &text)
{
    std::size_t at = 0;
    // One version line, one command line, then 16 texts and 15 boxes make 33. The text must have
    // that many lines: past the last line end, find gives npos, and adding 1 would wrap round to
    // the start.
    for (int line = 0; line < 33; ++line)
        at = text.find('\n', at) + 1;
    return text.substr(at);
}

// The header row and the rows.
std::string TableOf(const std::string &text)
{
    std::size_t at = 0;
    // Stops at the first line that does not begin with '#'. At the end of the text the comparison
    // meets an empty string and the loop ends too.
    while (text.compare(at, 1, "#") == 0)
        at = text.find('\n', at) + 1;
    return text.substr(at);
}

std::string CommandLine(const std::string &text)
{
    // The command is the second line of a file, returned without its line end.
    const std::size_t start = text.find('\n') + 1;
    return text.substr(start, text.find('\n', start) - start);
}

TStudyForm StochasticForm()
{
    TStudyForm form = DefaultStudyForm();
    // Stored as typed, without the three decimals of the default texts, so the file has to show 10
    // and not 10.000.
    form.texts[static_cast<int>(Ecoform::TEdit::StochasticVariance)] = "10";
    form.checked[static_cast<int>(Ecoform::TCheck::StochasticCheckBox)] = true;
    form.checked[static_cast<int>(Ecoform::TCheck::StochasticNCheck)] = true;
    return form;
}

TReplicatesResult HandReplicates()
{
    // The NeI and Net summaries follow from the two replicates that did not fail: 94.5 and 90 have
    // the mean 92.25 and a q2.5 of 90 + 0.025 * 4.5 = 90.1125. The failed replicate has no part in
    // them.
    TReplicatesResult result;
    result.settings = {StochasticForm(), 3};
    result.varied = true;
    result.census = 80;
    // The figures are given by position: reached, mean, sd, min, q2.5, q25, median, q75, q97.5,
    // max. The sum 0.1 + 0.2 is there because it needs 17 digits to read back as the same double.
    TGenerationStatistics f{1, TSeries::F, {3, 0.1 + 0.2, 0.5, 0, 0.1, 0.25, 0.3, 0.35, 0.5, 1e-300}};
    TGenerationStatistics nea{1, TSeries::Nea, {3, Inf, NA, 94.8, 95, 96, 97, Inf, Inf, Inf}};
    // Carries the edges of a double's text: negative zero, the smallest positive value, and one
    // large enough for an exponent.
    TGenerationStatistics late{2, TSeries::Fst, {1, -0.0, NA, 5e-324, 5e-324, 5e-324, 5e-324, 5e-324, 5e-324, 1e21}};
    result.generations = {f, nea, late};
    result.replicates = {{TRunStatus::Ok, "", 250, false, {94.5, 87.25, Inf}},
                         {TRunStatus::Stopped, "Run stopped after generation 2: Floating point overflow", 2, false,
                          {90, 80, 70}},
                         {TRunStatus::Failed, "Floating point division by zero", 0, false, {NA, NA, NA}}};
    result.summaries = {{{92.25, 92.25, 90.1125, 94.3875}, {83.625, 83.625, 80.18125, 87.06875}, {Inf, Inf, 70, Inf}}};
    return result;
}

TEST(StudyFile, ReplicatesAreWrittenAsTheyAre)
{
    // The command names just what differs from the default form, two boxes and one text, while the
    // lines below it list all 31 fields. The per_N figures are divided by the census of 80: 92.25
    // / 80 = 1.153125. The quotient 1.0022656250000002 keeps its last digit because a shorter text
    // would read back as another double.
    const std::string expected = "# quillmere-study " QUILLMERE_VERSION "\n"
                                 "# command: quillmere-study replicates 3 --check StochasticCheckBox --check "
                                 "StochasticNCheck --set StochasticVariance=10\n"
                                 "# GroupSize: 20.830\n"
                                 "# Females: 2.650\n"
                                 "# Males: 1.330\n"
                                 "# ProgenyNumber: 2.000\n"
                                 "# ProgenyVariance: 1.440\n"
                                 "# MaleProgeny: 1.600\n"
                                 "# MaleProgenyVariance: 0.600\n"
                                 "# FemaleMates: 1.670\n"
                                 "# FemaleMatesVariance: 0.670\n"
                                 "# MaleDispersal: 1.000\n"
                                 "# FemaleDispersal: 0.020\n"
                                 "# CyclePeriod: 1.000\n"
                                 "# CycleScale: 0.000\n"
                                 "# StochasticVariance: 10\n"
                                 "# CorrelationValue: 0.000\n"
                                 "# GenerationTime: 250\n"
                                 "# CyclesCheckBox: clear\n"
                                 "# StochasticCheckBox: checked\n"
                                 "# CorrelatedCheckButton: clear\n"
                                 "# CycleNCheck: clear\n"
                                 "# CycleMCheck: clear\n"
                                 "# CyclePCheck: clear\n"
                                 "# CycleBCheck: clear\n"
                                 "# CycleDMCheck: clear\n"
                                 "# CycleDFCheck: clear\n"
                                 "# StochasticNCheck: checked\n"
                                 "# StochasticMCheck: clear\n"
                                 "# StochasticPCheck: clear\n"
                                 "# StochasticBCheck: clear\n"
                                 "# StochasticDMCheck: clear\n"
                                 "# StochasticDFCheck: clear\n"
                                 "# replicates: 3\n"
                                 "# stochastic variation: on\n"
                                 "# N: 80\n"
                                 "# NeI: mean 92.25, median 92.25, q2.5 90.1125, q97.5 94.3875\n"
                                 "# Net: mean 83.625, median 83.625, q2.5 80.18125, q97.5 87.06875\n"
                                 "# Nea: mean Inf, median Inf, q2.5 70, q97.5 Inf\n"
                                 "# NeI_per_N: mean 1.153125, median 1.153125, q2.5 1.12640625, q97.5 1.17984375\n"
                                 "# Net_per_N: mean 1.0453125, median 1.0453125, q2.5 1.0022656250000002, "
                                 "q97.5 1.088359375\n"
                                 "# Nea_per_N: mean Inf, median Inf, q2.5 0.875, q97.5 Inf\n"
                                 "t\tseries\treached\tmean\tsd\tmin\tq2.5\tq25\tmedian\tq75\tq97.5\tmax\n"
                                 "1\tF\t3\t0.30000000000000004\t0.5\t0\t0.1\t0.25\t0.3\t0.35\t0.5\t1e-300\n"
                                 "1\tNea\t3\tInf\tNA\t94.8\t95\t96\t97\tInf\tInf\tInf\n"
                                 "2\tFst\t1\t-0\tNA\t5e-324\t5e-324\t5e-324\t5e-324\t5e-324\t5e-324\t1e+21\n";
    EXPECT_EQ(Written(WriteReplicates, HandReplicates()), expected);
}

TEST(StudyFile, ReplicateRunsAndSummariesFollowTheSameHeader)
{
    const TReplicatesResult result = HandReplicates();
    const std::string main = Written(WriteReplicates, result);
    // The header is whatever precedes the column row of the main table, so the two side tables are
    // held to those very bytes and not to a second copy of them.
    const std::string header = main.substr(0, main.find("t\tseries"));

    const std::string runs = Written(WriteReplicateRuns, result);
    EXPECT_EQ(runs.substr(0, header.size()), header);
    // The stopped_early cell follows from the status: only replicate 2 has TRUE. A failed
    // replicate keeps its row, with NA in place of its figures and 0 generations.
    EXPECT_EQ(runs.substr(header.size()),
              "replicate\tgenerations\tconverged\tstopped_early\tmessage\tNeI\tNet\tNea\tstatus\n"
              "1\t250\tFALSE\tFALSE\t\t94.5\t87.25\tInf\tok\n"
              "2\t2\tFALSE\tTRUE\tRun stopped after generation 2: Floating point overflow\t90\t80\t70\tstopped\n"
              "3\t0\tFALSE\tFALSE\tFloating point division by zero\tNA\tNA\tNA\tfailed\n");

    const std::string summaries = Written(WriteReplicateSummaries, result);
    EXPECT_EQ(summaries.substr(0, header.size()), header);
    EXPECT_EQ(summaries.substr(header.size()),
              "summary\tmean\tmedian\tq2.5\tq97.5\tmean_per_N\tmedian_per_N\tq2.5_per_N\tq97.5_per_N\n"
              "NeI\t92.25\t92.25\t90.1125\t94.3875\t1.153125\t1.153125\t1.12640625\t1.17984375\n"
              "Net\t83.625\t83.625\t80.18125\t87.06875\t1.0453125\t1.0453125\t1.0022656250000002\t1.088359375\n"
              "Nea\tInf\tInf\t70\tInf\tInf\tInf\t0.875\tInf\n");
}

TEST(StudyFile, WithoutVariationTheHeaderSaysEveryReplicateIsTheSame)
{
    TReplicatesResult result = HandReplicates();
    result.varied = false;
    // The line ends on both sides of the search text make it match a whole line.
    EXPECT_NE(Written(WriteReplicates, result).find("\n# stochastic variation: off: every replicate is the same run\n"),
              std::string::npos);
}

TSweepAxis Axis(const std::string &assignment)
{
    // The parser returns a variant. If an assignment does not parse into an axis, std::get throws
    // and the test using it fails.
    return std::get<TSweepAxis>(ParseSweepAxis(assignment));
}

TSweepPoint Point(std::size_t index, std::vector<std::string> texts, TRunStatus status, double neI)
{
    // The index counts from 0, while the point column of a file counts from 1. Net and Nea are set
    // one below and one above NeI, so swapped columns would show; a status other than Ok brings a
    // message and clears converged.
    TSweepPoint point;
    point.index = index;
    point.texts = std::move(texts);
    point.run = {status, status == TRunStatus::Ok ? "" : "a message", 14, status == TRunStatus::Ok,
                 {neI, neI - 1, neI + 1}};
    point.census = 80;
    return point;
}

// s = 10, 20 by n = 2.5, 3, 200: six points, one refused and one failed.
TSweepResult HandSweep()
{
    TSweepResult result;
    result.settings.form = DefaultStudyForm();
    // The first axis is a range with a step and yields texts with three decimals; the second is a
    // list whose texts stay as typed. The last axis runs fastest, so points 0 to 2 share s =
    // 10.000.
    result.settings.axes = {Axis("s=10:20:10"), Axis("Females=2.5,3,200")};
    const std::vector<std::vector<std::string>> texts = {{"10.000", "2.5"}, {"10.000", "3"}, {"10.000", "200"},
                                                         {"20.000", "2.5"}, {"20.000", "3"}, {"20.000", "200"}};
    for (std::size_t i = 0; i < texts.size(); ++i)
        result.points.push_back(Point(i, texts[i], TRunStatus::Ok, 40 + static_cast<double>(i)));
    result.points[2].run = {TRunStatus::Refused, "Females: Not a Valid Number.  Must be >= 1.000 and <= 100.000", 0,
                            false, {NA, NA, NA}};
    // Only the status and message change: the point still holds 44, 43 and 45 as its sizes. The
    // writer has to put NA there because of the status, not because the figures are missing.
    result.points[4].run.status = TRunStatus::Failed;
    result.points[4].run.message = "a message";
    return result;
}

TEST(StudyFile, SweepRowsHoldTheTypedTextsAndEachPointsOutcome)
{
    const std::string text = Written(WriteSweep, HandSweep());
    EXPECT_EQ(CommandLine(text), "# command: quillmere-study sweep s=10:20:10 Females=2.5,3,200");
    EXPECT_EQ(AfterForm(text),
              "# axis: s=10:20:10\n"
              "# axis: Females=2.5,3,200\n"
              "# points: 6\n"
              "# replicates: 1\n"
              "s\tFemales\tstatus\tmessage\tgenerations\tconverged\tNeI\tNet\tNea\tN\tNeI_per_N\tNet_per_N\tNea_per_N\tpoint\n"
              "10.000\t2.5\tok\t\t14\tTRUE\t40\t39\t41\t80\t0.5\t0.4875\t0.5125\t1\n"
              "10.000\t3\tok\t\t14\tTRUE\t41\t40\t42\t80\t0.5125\t0.5\t0.525\t2\n"
              "10.000\t200\trefused\tFemales: Not a Valid Number.  Must be >= 1.000 and <= 100.000\tNA\tNA\tNA\tNA\tNA\t"
              "80\tNA\tNA\tNA\t3\n"
              "20.000\t2.5\tok\t\t14\tTRUE\t43\t42\t44\t80\t0.5375\t0.525\t0.55\t4\n"
              "20.000\t3\tfailed\ta message\t14\tTRUE\tNA\tNA\tNA\t80\tNA\tNA\tNA\t5\n"
              "20.000\t200\tok\t\t14\tTRUE\t45\t44\t46\t80\t0.5625\t0.55\t0.575\t6\n");
}

TEST(StudyFile, SweepOfReplicatesHasTheSummariesInPlaceOfTheValues)
{
    // One axis and five replicates a point. The single point kept has index 1, so its last cell
    // reads 2, which shows that the number comes from the index and not from the row's place.
    TSweepResult result = HandSweep();
    result.settings.axes.pop_back();
    result.settings.replicates = 5;
    result.points = {Point(1, {"20.000"}, TRunStatus::Stopped, 40)};
    // Each summary holds mean, median, q2.5 and q97.5. The per_N cells use the mean: 1 / 80 =
    // 0.0125 for NeI and 4 / 80 = 0.05 for Net.
    result.points[0].summaries = {{{1, 2, 0.5, 3}, {4, 5, 3.5, 6}, {Inf, Inf, 7, Inf}}};
    result.points[0].counts = Studies::TReplicateCounts{3, 1};
    const std::string text = Written(WriteSweep, result);
    EXPECT_EQ(CommandLine(text), "# command: quillmere-study sweep s=10:20:10 --replicates 5");
    // The status is the worst of the replicates: how many ended so beside it.
    const std::string table = "s\tstatus\tstopped\tfailed\tmessage\tgenerations\tconverged\t"
                              "NeI_mean\tNeI_median\tNeI_q2.5\tNeI_q97.5\t"
                              "Net_mean\tNet_median\tNet_q2.5\tNet_q97.5\tNea_mean\tNea_median\tNea_q2.5\tNea_q97.5\t"
                              "N\tNeI_per_N\tNet_per_N\tNea_per_N\tpoint\n"
                              "20.000\tstopped\t3\t1\ta message\t14\tFALSE\t1\t2\t0.5\t3\t4\t5\t3.5\t6\tInf\tInf\t7\tInf\t"
                              "80\t0.0125\t0.05\tInf\t2\n";
    // Compares the table alone; the '#' lines are covered by the sweep without replicates.
    EXPECT_EQ(TableOf(text), table);
    const auto read = std::get<TSweepResult>(ReadStudyFile(text));
    EXPECT_EQ(read.points[0].counts, (Studies::TReplicateCounts{3, 1}));

    // A file from before the counts were kept still opens, without them.
    std::string earlier = text;
    // Takes the two columns out of the header row, then their two cells out of the point's row.
    // Each cut starts with a tab and ends before the next one, so the neighbouring cells keep
    // their separators.
    for (const std::string cut : {"\tstopped\tfailed", "\t3\t1"})
        earlier.erase(earlier.find(cut), cut.size());
    const auto old = std::get<TSweepResult>(ReadStudyFile(earlier));
    EXPECT_FALSE(old.points[0].counts);
    EXPECT_EQ(old.points[0].run.message, "a message");
    // Written again, it says it has no counts, and reads back so.
    const std::string again = Written(WriteSweep, old);
    // Absent counts are written as NA, not 0: zero would claim that no replicate stopped or
    // failed.
    EXPECT_NE(again.find("\tstopped\tNA\tNA\ta message\t"), std::string::npos);
    EXPECT_FALSE(std::get<TSweepResult>(ReadStudyFile(again)).points[0].counts);
}

TEST(StudyFile, ASweepWrittenOnSeveralThreadsIsTheSameBytes)
{
    // More rows than the workers format at once, with every kind of outcome.
    TSweepResult result;
    result.settings.form = DefaultStudyForm();
    result.settings.axes = {Axis("s=1:100:0.001"), Axis("n=2,3")};
    // Two rows share each s, even ones with n = 2 and odd ones with n = 3, so the rows stay in the
    // order of the points. Dividing by 2 keeps the index at 20000 or below, well inside the 99001
    // texts of the axis.
    for (std::size_t i = 0; i < 40001; ++i) {
        const auto status = static_cast<TRunStatus>(i % 4);
        // The reciprocals print with many different lengths, so a block of rows put in the wrong
        // place or cut at the wrong byte would change the text.
        result.points.push_back(Point(i, {result.settings.axes[0].texts[i / 2], i % 2 ? "3" : "2"}, status,
                                      1.0 / static_cast<double>(i + 1)));
    }
    std::ostringstream one, three, perCore;
    WriteSweep(one, result);
    WriteSweep(three, result, 3);
    // A thread count of 0 is accepted and must give the same bytes as well.
    WriteSweep(perCore, result, 0);
    const std::string serial = one.str();
    EXPECT_EQ(three.str(), serial);
    EXPECT_EQ(perCore.str(), serial);
    EXPECT_EQ(std::count(serial.begin(), serial.end(), '\n'), 38 + 40001); // the header's lines, then the rows
}

TSensitivityResult HandSensitivity()
{
    // Each row lists edit, name, value, minus side, plus side, elasticities, kind, message and
    // slopes. A slope is about the elasticity times base over value: for n, 1.5 * 94.823 / 2.65 is
    // near 53.7. The six rows have six different kinds.
    TSensitivityResult result;
    result.settings = {DefaultStudyForm(), 0.1, 4};
    result.base = {94.823, 94.5, Inf};
    using K = TElasticityKind;
    result.values = {
        {Ecoform::TEdit::Females, "n", "2.650", "2.385", "2.915", {1.5, -0.25, NA}, K::Central, "", {53.7, -8.9, NA}},
        {Ecoform::TEdit::FemaleDispersal, "df", "0.020", "0.019", "0.021", {0.5, 0.25, NA}, K::Grid, "",
         {2370.5, 1181.25, NA}},
        {Ecoform::TEdit::MaleDispersal, "dm", "1.000", "0.900", "", {0.1, 0.2, NA}, K::MinusOnly,
         "plus side 1.1 refused: MaleDispersal: Not a Valid Number.  Must be >= 0.000 and <= 1.000", {9.5, 18.9, NA}},
        {Ecoform::TEdit::ProgenyVariance, "vk", "0.000", "0.000", "0.001", {NA, NA, NA}, K::AtZero, "", {-30.75, 0, NA}},
        {Ecoform::TEdit::GroupSize, "s", "1.000", "", "", {NA, NA, NA}, K::Refused, "both sides\ttabbed #1 \"x\"",
         {NA, NA, NA}},
        {Ecoform::TEdit::Males, "m", "1.330", "1.197", "1.463", {NA, NA, NA}, K::Failed, "Floating point overflow",
         {NA, NA, NA}},
    };
    return result;
}

TEST(StudyFile, SensitivityNotesSayHowEachFigureWasFormed)
{
    const std::string text = Written(WriteSensitivity, HandSensitivity());
    EXPECT_EQ(CommandLine(text), "# command: quillmere-study sensitivity --step 0.1 --replicates 4");
    // The note is the kind, then a colon and the message if there is one; a central row has an
    // empty note. In the message of s the tab becomes a space, '#' becomes '?' and double quotes
    // become single ones. A tab left in place would split the cell in two.
    EXPECT_EQ(AfterForm(text),
              "# step: 0.1\n"
              "# replicates: 4\n"
              "# summary at the base: NeI 94.823, Net 94.5, Nea Inf\n"
              "parameter\tNeI_elasticity\tNet_elasticity\tNea_elasticity\tvalue\tminus\tplus\t"
              "NeI_slope_per_unit\tNet_slope_per_unit\tNea_slope_per_unit\tnote\n"
              "n\t1.5\t-0.25\tNA\t2.650\t2.385\t2.915\t53.7\t-8.9\tNA\t\n"
              "df\t0.5\t0.25\tNA\t0.020\t0.019\t0.021\t2370.5\t1181.25\tNA\tgrid\n"
              "dm\t0.1\t0.2\tNA\t1.000\t0.900\t\t9.5\t18.9\tNA\tminus_only: plus side 1.1 refused: MaleDispersal: "
              "Not a Valid Number.  Must be >= 0.000 and <= 1.000\n"
              "vk\tNA\tNA\tNA\t0.000\t0.000\t0.001\t-30.75\t0\tNA\tat_zero\n"
              "s\tNA\tNA\tNA\t1.000\t\t\tNA\tNA\tNA\trefused: both sides tabbed ?1 'x'\n"
              "m\tNA\tNA\tNA\t1.330\t1.197\t1.463\tNA\tNA\tNA\tfailed: Floating point overflow\n");
}

// A file written before the slopes had columns of their own gave the slope
// at 0 in the elasticity columns: it reads as a slope.
TEST(StudyFile, ASensitivityFileWithoutSlopeColumnsStillOpens)
{
    std::string text = Written(WriteSensitivity, HandSensitivity());
    // Keeps the '#' lines as written and replaces the whole table by one with the columns in the
    // earlier order, so the reader has to go by the column names.
    text = text.substr(0, text.find("parameter\t")) +
           "parameter\tvalue\tminus\tplus\tNeI_elasticity\tNet_elasticity\tNea_elasticity\tnote\n"
           "n\t2.650\t2.385\t2.915\t1.5\t-0.25\tNA\t\n"
           "vk\t0.000\t0.000\t0.001\t-30.75\t0\tNA\tat_zero\n";
    const auto read = std::get<TSensitivityResult>(ReadStudyFile(text));
    ASSERT_EQ(read.values.size(), 2u);
    EXPECT_EQ(read.values[0].elasticity[0], 1.5);
    // The earlier columns hold no slope for an ordinary row, so it stays NaN and is not worked out
    // from the elasticity.
    EXPECT_TRUE(std::isnan(read.values[0].slope[0]));
    EXPECT_EQ(read.values[1].kind, TElasticityKind::AtZero);
    // For an at_zero row the same columns held the slope: -30.75 has to move there, leaving the
    // elasticity undefined.
    EXPECT_TRUE(std::isnan(read.values[1].elasticity[0]));
    EXPECT_EQ(read.values[1].slope[0], -30.75);
    EXPECT_EQ(read.values[1].value, "0.000");
}

TGroupsResult HandGroups(bool reached)
{
    TGroupsResult result;
    result.settings = {DefaultStudyForm(), 500, TNe::Nea, 1};
    result.reached = reached;
    result.monotone = false;
    // Without a solution these fields keep their defaults, and the writer must print NA for them
    // because reached is false.
    if (reached) {
        // The solution is not a whole number, and 105 is the next whole number of groups. It also
        // lies above the 100 groups the form accepts, which beyondForm records.
        result.groups = 104.257;
        result.wholeGroups = 105;
        result.ne = 500.125;
        result.census = 414.9;
        result.beyondForm = true;
    }
    result.note = reached ? "not monotone in s" : "not reached";
    // The curve runs to 100000 groups and mixes a missing, an infinite and a round figure, for the
    // number formats of the curve's table.
    result.curve = {{1, {4.5, 4.25, 4}}, {100000, {NA, Inf, 1e6}}};
    return result;
}

TEST(StudyFile, GroupsNeededIsOneRowAndItsCurveTheScannedPoints)
{
    const std::string reached = Written(WriteGroups, HandGroups(true));
    EXPECT_EQ(CommandLine(reached), "# command: quillmere-study groups 500 --summary Nea");
    // Used for the reached and the unreached result alike: both have the same columns, and only
    // the cells differ.
    const std::string columns = "target\tsummary\tgroups\twhole_groups\tNe\tN\tNe_per_N\tbeyond_form\tnote\tmonotone\n";
    EXPECT_EQ(AfterForm(reached), "# target: 500\n"
                                  "# summary: Nea\n"
                                  "# replicates: 1\n"
                                  + columns
                                  + "500\tNea\t104.257\t105\t500.125\t414.9\t1.2054109423957582\tTRUE\t"
                                    "not monotone in s\tFALSE\n");
    // Target, summary, note and monotone are still written when nothing was reached; the six cells
    // between them are NA.
    EXPECT_EQ(TableOf(Written(WriteGroups, HandGroups(false))),
              columns + "500\tNea\tNA\tNA\tNA\tNA\tNA\tNA\tnot reached\tFALSE\n");
    // 100000 is written as 1e+05 because that is one character shorter, while the target 500 above
    // stays as it is.
    EXPECT_EQ(TableOf(Written(WriteGroupsCurve, HandGroups(true))),
              "groups\tNeI\tNet\tNea\n"
              "1\t4.5\t4.25\t4\n"
              // The shortest text, as R writes it too.
              "1e+05\tNA\tInf\t1e+06\n");
}

TEST(StudyFile, EveryKindReadsBackIntoTheSameBytes)
{
    // A sweep file may hold only some of the points of its axes. Here it has just the third, a
    // refused one, so the reader sees a table without a single figure for the sizes.
    TSweepResult refusedOnly = HandSweep();
    refusedOnly.points = {refusedOnly.points[2]};
    const std::string texts[] = {
        Written(WriteReplicates, HandReplicates()), Written(WriteSweep, HandSweep()),
        Written(WriteSweep, refusedOnly),           Written(WriteSensitivity, HandSensitivity()),
        Written(WriteGroups, HandGroups(true)),     Written(WriteGroups, HandGroups(false)),
    };
    // The main replicates table does not list the single replicates, and they are lost on reading.
    // The bytes still agree because that table does not depend on them.
    for (const std::string &text : texts)
        EXPECT_EQ(Rewritten(text), text);
}

// Targets, a later first generation of the summaries and an assurance go
// into the command and the '#' lines, the shares below the targets into the
// tables, and all of it reads back.
TEST(StudyFile, DecisionSettingsAndSharesBelowTargetsAreWrittenAndReadBack)
{
    TReplicatesResult replicates = HandReplicates();
    replicates.settings.summaryFrom = 50;
    replicates.settings.targets = {50, 92.5};
    // The order is target by target with the three sizes inside, which the file follows too. A
    // share holds how many lie below, out of how many, the fraction, and the two ends of its
    // interval. Two is the number of replicates that did not fail; the interval is set by hand.
    for (double target : replicates.settings.targets)
        for (TNe ne : AllNe)
            replicates.shortfalls.push_back({target, ne, {target == 50 ? 0u : 1u, 2, target == 50 ? 0 : 0.5, 0, 0.9}});
    const std::string written = Written(WriteReplicates, replicates);
    // Each target has an option of its own, and these settings come before the options that
    // describe the form.
    EXPECT_EQ(CommandLine(written), "# command: quillmere-study replicates 3 --summary-from 50 --target 50 --target 92.5 "
                                    "--check StochasticCheckBox --check StochasticNCheck --set StochasticVariance=10");
    EXPECT_NE(written.find("# summaries from generation: 50\n# targets: 50 92.5\n"
                           "# NeI_below_50: 0 of 2, share 0, 95 % interval 0 to 0.9\n"),
              std::string::npos);
    EXPECT_EQ(Rewritten(written), written);
    const auto read = std::get<TReplicatesResult>(ReadStudyFile(written));
    EXPECT_EQ(read.settings.summaryFrom, 50);
    // The last entry belongs to the second target, 92.5, where one of two lies below.
    EXPECT_EQ(read.shortfalls.back().share.below, 1u);
    const std::string summaries = TableOf(Written(WriteReplicateSummaries, replicates));
    // The table has one row per size, so the target goes into the column names: three columns for
    // each, the share and both ends of the interval.
    EXPECT_EQ(summaries.substr(0, summaries.find('\n')),
              "summary\tmean\tmedian\tq2.5\tq97.5\tmean_per_N\tmedian_per_N\tq2.5_per_N\tq97.5_per_N\t"
              "below_50\tbelow_50_low\tbelow_50_high\tbelow_92.5\tbelow_92.5_low\tbelow_92.5_high");
    EXPECT_NE(summaries.find("\t0\t0\t0.9\t0.5\t0\t0.9\n"), std::string::npos);

    TSweepResult sweep = HandSweep();
    sweep.settings.targets = {41.5};
    // A refused point never ran and gets no shares. For the others the share comes from a single
    // value and is 1 or 0: the first point has 40, 39 and 41, all below 41.5, hence the three
    // cells of 1 in its row.
    for (TSweepPoint &point : sweep.points)
        if (point.run.status != TRunStatus::Refused)
            for (TNe ne : AllNe)
                point.shortfalls.push_back({41.5, ne, {0, 1, At(point.run.ne, ne) < 41.5 ? 1.0 : 0.0, 0, 0}});
    const std::string swept = Written(WriteSweep, sweep);
    EXPECT_NE(swept.find("\tpoint\tNeI_below_41.5\tNet_below_41.5\tNea_below_41.5\n"
                         "10.000\t2.5\tok\t\t14\tTRUE\t40\t39\t41\t80\t0.5\t0.4875\t0.5125\t1\t1\t1\t1\n"),
              std::string::npos);
    // The sweep table has a column for the share but none for the interval, and still has to come
    // back as the same bytes.
    EXPECT_EQ(Rewritten(swept), swept);

    TGroupsResult groups = HandGroups(true);
    // Both settings differ from those of the plain groups file above, whose command leaves them
    // out.
    groups.settings.assurance = 0.9;
    groups.settings.summaryFrom = 100;
    const std::string assured = Written(WriteGroups, groups);
    EXPECT_EQ(CommandLine(assured),
              "# command: quillmere-study groups 500 --summary Nea --assurance 0.9 --summary-from 100");
    EXPECT_EQ(Rewritten(assured), assured);
    EXPECT_EQ(std::get<TGroupsResult>(ReadStudyFile(assured)).settings.assurance, 0.9);

    TSensitivityResult sensitivity = HandSensitivity();
    sensitivity.settings.summaryFrom = 4;
    const std::string late = Written(WriteSensitivity, sensitivity);
    EXPECT_NE(late.find("# summaries from generation: 4\n"), std::string::npos);
    EXPECT_EQ(Rewritten(late), late);

    // A hand-changed share that cannot be one is refused.
    std::string broken = written;
    // Three below out of two is impossible, and the reader must notice it in a line that otherwise
    // has the right form.
    broken.replace(broken.find("0 of 2"), 6, "3 of 2");
    EXPECT_THROW(ReadStudyFile(broken), TStudyFileError);
}

TEST(StudyFile, AReadBackFileHoldsItsSettingsAndFigures)
{
    // The main table describes the replicates without listing them, so the list comes back empty
    // while their number is still known from the settings.
    const auto replicates = std::get<TReplicatesResult>(ReadStudyFile(Written(WriteReplicates, HandReplicates())));
    EXPECT_EQ(replicates.settings.form, StochasticForm());
    EXPECT_EQ(replicates.settings.replicates, 3);
    EXPECT_TRUE(replicates.varied);
    EXPECT_TRUE(replicates.replicates.empty());
    ASSERT_EQ(replicates.generations.size(), 3u);
    EXPECT_EQ(replicates.generations[2].series, TSeries::Fst);
    EXPECT_EQ(replicates.generations[2].values.min, 5e-324);
    // Comparing with == cannot tell -0 from 0, so the sign bit is checked.
    EXPECT_TRUE(std::signbit(replicates.generations[2].values.mean));

    const auto sweep = std::get<TSweepResult>(ReadStudyFile(Written(WriteSweep, HandSweep())));
    ASSERT_EQ(sweep.settings.axes.size(), 2u);
    EXPECT_EQ(sweep.settings.axes[1].edit, Ecoform::TEdit::Females);
    EXPECT_EQ(sweep.points[2].run.status, TRunStatus::Refused);
    // The hand-made point held 44, but the file says NA for a failed run, and the reader gives
    // what the file says.
    EXPECT_TRUE(std::isnan(sweep.points[4].run.ne[0]));

    const auto sensitivity = std::get<TSensitivityResult>(ReadStudyFile(Written(WriteSensitivity, HandSensitivity())));
    EXPECT_EQ(sensitivity.values[2].kind, TElasticityKind::MinusOnly);
    // This message contains colons itself, so the note must be split after the kind only. It also
    // has none of the characters the writer replaces, which is why it comes back unchanged.
    EXPECT_EQ(sensitivity.values[2].message, HandSensitivity().values[2].message);
    EXPECT_EQ(sensitivity.values[1].edit, Ecoform::TEdit::FemaleDispersal);
}

// Texts that are not study files, or study files cut short or changed by hand.
TEST(StudyFile, AFileThatIsNotAStudyIsRefusedWithWhereAndWhy)
{
    const std::string good = Written(WriteSweep, HandSweep());
    // Changes the first occurrence only. If the text to change is not in the file, replace throws
    // std::out_of_range, so a case cannot pass by leaving the file as it was.
    const auto replaced = [&](const std::string &from, const std::string &to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    const std::pair<std::string, std::string> cases[] = {
        {"", "empty"},
        {good.substr(0, good.size() - 1), "no line end"},
        {"t\tseries\n", "line 1: not a study file"},
        {replaced("# GroupSize", "# Size"), "line 3: expected the line '# GroupSize: ...'"},
        {replaced("# CyclesCheckBox: clear", "# CyclesCheckBox: on"), "line 19: a box is either checked or clear"},
        {replaced("# command: quillmere-study sweep", "# command: quillmere-study spin"), "no study is called 'spin'"},
        {replaced("# points: 6", "# points: 7"), "points do not agree"},
        {replaced("\tNea_per_N\t", "\tNea_ratio\t"), "not the columns of this sweep"},
        {replaced("\t14\tTRUE\t40\t", "\t14\tTRUE\tforty\t"), "line 39: 'forty' is not a number"},
        {replaced("\t14\tTRUE\t40\t", "\t14\tYES\t40\t"), "line 39: 'YES' is neither TRUE nor FALSE"},
        {replaced("\t14\tTRUE\t40\t39\t", "\t14\tTRUE\t40\t"), "line 39: 13 cells where the header has 14"},
        {replaced("\t0.5125\t1\n", "\t0.5125\t9\n"), "line 39: '9' is not a whole number from 1 to 6"},
        {replaced("\t0.5375\t0.525\t0.55\t4\n", "\t0.5375\t0.525\t0.55\t1\n"), "line 42: the points are not in order"},
        {replaced("\tok\t\t14\tTRUE\t40", "\tfine\t\t14\tTRUE\t40"), "no status is called 'fine'"},
        {replaced("# axis: s=10:20:10", "# axis: q=1"), "no edit is named 'q'"},
        {replaced("# axis: s=10:20:10", "# axis: s=10:30:20"), "line 42: its s is '20.000', where its point gives '30.000'"},
    };
    // Settings lines cut short, in the two kinds whose settings hold several figures.
    const std::string replicates = Written(WriteReplicates, HandReplicates());
    const std::string sensitivity = Written(WriteSensitivity, HandSensitivity());
    // Replaces from the start of the match up to the line end, which stays, so the line is short
    // but the line numbers after it do not move.
    const auto cut = [](std::string text, const std::string &line, const std::string &shorter) {
        const std::size_t at = text.find(line);
        return text.replace(at, text.find('\n', at) - at, shorter);
    };
    const std::pair<std::string, std::string> settings[] = {
        {cut(replicates, "# NeI: ", "# NeI: mean 1"), "a summary is 'mean X, median X, q2.5 X, q97.5 X'"},
        {cut(replicates, "# NeI: ", "# NeI: mean 1, median"), "a summary is"},
        {cut(sensitivity, "# summary at the base", "# summary at the base: NeI 5"), "not 'NeI X, Net X, Nea X'"},
        {cut(sensitivity, "# step", "# step: 2"), "its step is not between 0 and 1"},
    };
    // A text that reads without complaint is recorded as a failure without ending the test, so the
    // remaining cases still run. An exception of another type is not caught and fails the test.
    const auto expectRefused = [](const std::string &text, const std::string &why) {
        try {
            ReadStudyFile(text);
            ADD_FAILURE() << "read: " << why;
        } catch (const TStudyFileError &error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    };
    for (const auto &[text, why] : cases)
        expectRefused(text, why);
    for (const auto &[text, why] : settings)
        expectRefused(text, why);
}

// Why reading text as a study is refused; a text that reads is a failure.
std::string Refusal(const std::string &text)
{
    try {
        ReadStudyFile(text);
    } catch (const TStudyFileError &error) {
        return error.what();
    }
    // Not fatal: the caller goes on with an empty message, and its own checks then fail too. The
    // text is cut to 200 characters to keep the log readable.
    ADD_FAILURE() << "read: " << text.substr(0, 200);
    return {};
}

// A cell a reader does not know is named in its message as every other
// text is: escaped and cut short, whatever a damaged or hostile file holds.
TEST(StudyFile, TheCellAMessageNamesIsQuotedAndCutShort)
{
    // Starts with an escape sequence a terminal would act on and goes on for 70000 characters, to
    // test both the escaping and the cutting.
    const std::string hostile = "\x1b[2J" + std::string(70000, 'x');
    // The text with `cell`, between the separators around it, made hostile.
    const auto with = [&](const std::string &text, const std::string &before, const std::string &cell,
                          const std::string &after) {
        // The separators make sure that a whole cell is replaced: the plain letters could also be
        // part of a column name or of another word.
        std::string changed = text;
        return changed.replace(changed.find(before + cell + after), before.size() + cell.size() + after.size(),
                               before + hostile + after);
    };
    const std::string sweep = Written(WriteSweep, HandSweep());
    const std::string replicates = Written(WriteReplicates, HandReplicates());
    const std::string sensitivity = Written(WriteSensitivity, HandSensitivity());
    const std::string groups = Written(WriteGroups, HandGroups(true));
    const std::pair<std::string, std::string> cases[] = {
        {with(sweep, "\t", "ok", "\t"), "no status is called "},
        {with(replicates, "\t", "Nea", "\t"), "no series is called "},
        {with(groups, "# summary: ", "Nea", "\n"), "no summary is called "},
        {with(sensitivity, "\n", "df", "\t"), "no base value is called "},
        {with(sweep, "quillmere-study ", "sweep", " "), "no study is called "},
        {with(sensitivity, "\t", "grid", "\n"), "no elasticity is formed as "},
    };
    for (const auto &[text, why] : cases) {
        const std::string message = Refusal(text);
        // The escape byte must appear as the four characters \x1b, followed by the start of the
        // text, inside quotes.
        EXPECT_NE(message.find(why + "'\\x1b[2Jxxx"), std::string::npos) << message.substr(0, 200);
        EXPECT_EQ(message.find('\x1b'), std::string::npos) << why;
        // Well below the 70000 characters of the cell, and with room for the words around the
        // quoted text.
        EXPECT_LT(message.size(), 200u) << why;
    }
}

// The tables written beside a study's main table begin as it does; a
// reader says which one it was given and which one opens.
TEST(StudyFile, ATableBesideTheStudyIsNamedAsSuch)
{
    // These three share their '#' lines with the main table of their study, so only the column row
    // can tell them apart.
    const std::pair<std::string, std::string> cases[] = {
        {Written(WriteReplicateRuns, HandReplicates()), "the --per-replicate table of a replicates study"},
        {Written(WriteReplicateSummaries, HandReplicates()), "the --summary-out table of a replicates study"},
        {Written(WriteGroupsCurve, HandGroups(true)), "the --curve table of a groups study"},
    };
    for (const auto &[text, why] : cases) {
        const std::string message = Refusal(text);
        EXPECT_NE(message.find(why), std::string::npos) << message;
        // The message must also say which table to open in its place.
        EXPECT_NE(message.find("the table of --out opens as the study"), std::string::npos) << message;
    }
}

// The shards of HandSweep as --shard K/M would write them.
std::vector<std::string> Shards(const TSweepResult &whole, int count)
{
    std::vector<std::string> shards;
    for (int k = 1; k <= count; ++k) {
        TSweepResult shard = whole;
        shard.settings.shard = {k, count};
        // The points keep their index in the whole sweep, so a shard's rows carry the numbers they
        // will have after merging. With two shards the first holds points 1, 3 and 5.
        std::erase_if(shard.points, [&](const TSweepPoint &point) { return !shard.settings.shard.Holds(point.index); });
        shards.push_back(Written(WriteSweep, shard));
    }
    return shards;
}

TEST(StudyFile, ShardsMergeIntoTheBytesOfOneProcessInAnyOrder)
{
    const TSweepResult whole = HandSweep();
    const std::string one = Written(WriteSweep, whole);
    std::vector<std::string> shards = Shards(whole, 4);
    EXPECT_EQ(MergeSweepShards(shards), one);
    // The order of the files must not matter; the numbers in the rows decide where each one goes.
    std::reverse(shards.begin(), shards.end());
    EXPECT_EQ(MergeSweepShards(shards), one);
    // More shards than points: some are empty.
    EXPECT_EQ(MergeSweepShards(Shards(whole, 8)), one);
    // A complete sweep counts as the only shard of itself and merges into the same bytes.
    EXPECT_EQ(MergeSweepShards({one}), one);
}

// Every cell of a shard is what its point gives, also the cells the merge
// recomputes rather than reads: a changed one is refused, never copied or
// quietly replaced.
TEST(StudyFile, AShardCellThatItsPointDoesNotGiveIsRefused)
{
    const std::vector<std::string> shards = Shards(HandSweep(), 2);
    const auto changed = [&](const std::string &from, const std::string &to) {
        std::vector<std::string> texts = shards;
        texts[0].replace(texts[0].find(from), from.size(), to);
        return texts;
    };
    // The first case changes a derived cell: 40 / 80 is 0.5, so 0.6 contradicts its own row. The
    // others cover a refused point that claims generations, a failed one that claims a size, and
    // typed texts that are not those of the point, where 10 is not accepted for 10.000.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {changed("\t80\t0.5\t0.4875\t", "\t80\t0.6\t0.4875\t"),
         "one.tsv: line 39: its NeI_per_N is '0.6', where its point gives '0.5'"},
        {changed("\t80\t0.5\t0.4875\t", "\t80\tgarbage\t0.4875\t"), "its NeI_per_N is 'garbage'"},
        {changed("100.000\tNA\tNA\t", "100.000\t12\tNA\t"), "line 40: its generations is '12', where its point gives 'NA'"},
        {changed("\tTRUE\tNA\tNA\tNA\t80", "\tTRUE\t5\tNA\tNA\t80"), "line 41: its NeI is '5'"},
        {changed("10.000\t2.5\tok", "10\t2.5\tok"), "line 39: its s is '10', where its point gives '10.000'"},
        {changed("20.000\t3\tfailed", "20.000\t2.5\tfailed"), "line 41: its Females is '2.5', where its point gives '3'"},
    };
    for (const auto &[texts, why] : cases) {
        try {
            // The names passed along replace the plain file numbers in the messages, so a fault is
            // reported under one.tsv.
            MergeSweepShards(texts, {"one.tsv", "two.tsv"});
            ADD_FAILURE() << "merged: " << why;
        } catch (const TStudyFileError &error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    }
}

TEST(StudyFile, ShardsThatDoNotMakeOneSweepAreRefused)
{
    const TSweepResult whole = HandSweep();
    const std::vector<std::string> shards = Shards(whole, 3);
    TSweepResult other = whole;
    // Changes one text of the form and nothing else. The axes and points still agree, so only the
    // comparison of the settings can tell these shards apart.
    other.settings.form.texts[0] = "30.000";
    const std::vector<std::string> otherShards = Shards(other, 3);
    // With three shards the second holds points 2 and 5. Leaving out the third makes point 3 the
    // first one missing, and passing the second twice makes point 2 the first one met again. The
    // last case cuts inside the final row.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "no shard files"},
        {{shards[0], shards[1]}, "point 3 of 6 is in none of the files"},
        {{shards[0], shards[1], shards[2], shards[1]}, "file 4: point 2 is in an earlier file too"},
        {{shards[0], otherShards[1], shards[2]}, "file 2: not a shard of the same sweep as file 1"},
        {{shards[0], Written(WriteGroups, HandGroups(true))}, "file 2: not a sweep"},
        {{shards[0], shards[1].substr(0, shards[1].size() - 5)}, "file 2: the last line has no line end"},
    };
    for (const auto &[texts, why] : cases) {
        try {
            MergeSweepShards(texts);
            ADD_FAILURE() << "merged: " << why;
        } catch (const TStudyFileError &error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    }
}

// File Open takes a .tsv for a study only when it begins as one: a document
// saved as x.tsv opens as the document it is.
TEST(StudyFile, OnlyATsvThatBeginsAsAStudyOpensAsOne)
{
    Ecoform::TMemoryFileSystem files;
    const std::string study = Written(WriteSweep, HandSweep());
    // The damaged file has a good first line and a broken form, the unversioned one lacks just the
    // version, and two files hold a complete study under names without the .tsv ending.
    files.files = {
        {"sweep.tsv", study},
        {"SWEEP.TSV", study},
        {"damaged.tsv", study.substr(0, study.find('\n') + 1) + "# GroupSize: 1\n"},
        {"document.tsv", "20.83\r\n2.65\r\n"},
        {"table.tsv", "t\tseries\n1\tNeI\n"},
        {"empty.tsv", ""},
        {"unversioned.tsv", "# quillmere-study\n"},
        {"study.ECO", study},
        {"tsv", study},
    };
    // The ending is matched whatever its case. A damaged study still counts as one, so that the
    // reader can say what is wrong with it, and a file that does not exist gives false and no
    // exception.
    const std::pair<std::string, bool> cases[] = {
        {"sweep.tsv", true},     {"SWEEP.TSV", true},       {"damaged.tsv", true}, {"document.tsv", false},
        {"table.tsv", false},    {"empty.tsv", false},      {"unversioned.tsv", false},
        {"study.ECO", false},    {"tsv", false},            {"missing.tsv", false},
    };
    for (const auto &[name, opensAsStudy] : cases)
        EXPECT_EQ(OpensAsStudy(files, name), opensAsStudy) << name;

    // Deciding reads the first line alone: a file too large to read whole
    // still goes to the study window, which says why it cannot read it.
    files.files["large.tsv"] = study + std::string(Ecoform::LargestInputFile, '\n');
    // The file is larger than the limit by the length of the study, so this can only succeed
    // without reading it whole.
    EXPECT_TRUE(OpensAsStudy(files, "large.tsv"));
    std::string whole;
    // Confirms that the file really is over the limit; without this the check above would prove
    // nothing.
    EXPECT_EQ(files.ReadAll("large.tsv", whole), EFBIG);
}

} // namespace
