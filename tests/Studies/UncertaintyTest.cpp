// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <variant>

#include <gtest/gtest.h>

#include "GeneEng/GenerationLoop.h"
#include "Studies/PointRunner.h"
#include "Studies/Uncertainty.h"
#include "StudyTesting.h"

namespace {

using Ecoform::TEdit;
using Studies::TUncertaintyResult;
using Studies::TUncertaintySettings;
using Studies::TVariedValue;
using StudyTesting::SameFigure;

// Checks the uncertainty study from the parsing of a varied value to the statistics over its runs.
// An assignment is parsed, resolved into a law with the form's value, drawn from and typed into
// the form, which then either runs or refuses the draw. Results are compared across threads and
// shards, and single runs are replayed by hand with TPointRunner. Later tests cover summaries that
// start at a later generation and resamples read from records, which are typed before the varied
// values.
Studies::TStudyControl Threads(unsigned threads) { return {threads, {}, {}}; }

// Reports the parser's message as a failure first, because the std::get after it would throw
// without saying what was wrong with the assignment.
TVariedValue Varied(std::string_view assignment)
{
    auto parsed = Studies::ParseVariedValue(assignment);
    if (const auto *message = std::get_if<std::string>(&parsed))
        ADD_FAILURE() << assignment << ": " << *message;
    return std::get<TVariedValue>(parsed);
}

// Reads a typed text as a number, independent of the locale. A text that does not start with a
// number leaves the 0 it began with.
double Value(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Every figure of two results alike, NA equal to NA.
void ExpectSameResult(const TUncertaintyResult &a, const TUncertaintyResult &b)
{
    // A differing count leaves this helper before b is indexed past its end. It does not leave the
    // calling test, which goes on after the recorded failure.
    ASSERT_EQ(a.runs.size(), b.runs.size());
    for (std::size_t i = 0; i < a.runs.size(); ++i) {
        const auto &x = a.runs[i];
        const auto &y = b.runs[i];
        EXPECT_EQ(x.draw, y.draw);
        EXPECT_EQ(x.replicate, y.replicate);
        EXPECT_EQ(x.texts, y.texts);
        EXPECT_EQ(x.status, y.status);
        EXPECT_EQ(x.generations, y.generations);
        // NA is held as NaN, which is unequal to itself, so a plain comparison would fail on two
        // results that agree.
        for (int o = 0; o < Studies::OutcomeCount; ++o)
            EXPECT_TRUE(SameFigure(x.values[o], y.values[o])) << "run " << i << " outcome " << o;
    }
    ASSERT_EQ(a.refused.size(), b.refused.size());
    for (std::size_t i = 0; i < a.refused.size(); ++i) {
        EXPECT_EQ(a.refused[i].draw, b.refused[i].draw);
        EXPECT_EQ(a.refused[i].texts, b.refused[i].texts);
        EXPECT_EQ(a.refused[i].message, b.refused[i].message);
    }
}

TEST(ParseVariedValue, ReadsEachLawAndRefusesWhatIsNotOne)
{
    const TVariedValue normal = Varied("n=normal(2.65,0.3)");
    // A value can be named by its short form, as n here, or by the edit's name, as FemaleDispersal
    // below. Both lead to a TEdit.
    EXPECT_EQ(normal.edit, TEdit::Females);
    EXPECT_EQ(normal.kind, Studies::TLawKind::Normal);
    EXPECT_EQ(normal.mean, 2.65);
    EXPECT_EQ(normal.spread, 0.3);
    // With a single figure it is the spread that is given, and the mean stays empty until
    // ResolveLaw fills it in.
    const TVariedValue omitted = Varied("FemaleDispersal=beta(0.01)");
    EXPECT_EQ(omitted.kind, Studies::TLawKind::Beta);
    EXPECT_FALSE(omitted.mean);
    // For a uniform law the second figure, kept in spread, is the upper end and not a standard
    // deviation. The space after the comma is accepted.
    EXPECT_EQ(Varied("s=uniform(10, 30)").spread, 30);
    // Writing a parsed value gives the same text again, also for a law with its mean left out. The
    // study file depends on this to name its laws.
    for (const char *text : {"s=normal(1,2)", "dm=beta(0.5,0.1)", "vk=lognormal(0.2)", "m=uniform(1,2)"})
        EXPECT_EQ(Studies::VariedValueText(Varied(text)), text);

    // In turn: no law, an unknown name, an edit that cannot be varied, an unknown law, a missing
    // bracket, no figures, a word for a figure, a uniform law with one end, and an infinite
    // spread.
    for (const char *bad : {"s", "q=normal(1,2)", "CyclePeriod=normal(1,2)", "s=cauchy(1,2)", "s=normal(1,2",
                            "s=normal()", "s=normal(a,2)", "s=uniform(3)", "s=normal(1,inf)"})
        EXPECT_TRUE(std::holds_alternative<std::string>(Studies::ParseVariedValue(bad))) << bad;
}

TEST(ResolveLaw, TakesTheDocumentsValueAndRefusesImpossibleFigures)
{
    const auto law = Studies::ResolveLaw(Varied("df=beta(0.05)"), 0.02);
    ASSERT_TRUE(std::holds_alternative<Studies::TParameterLaw>(law));
    // The assignment gave no mean, so the second argument, the form's own value, becomes the law's
    // first figure.
    EXPECT_EQ(std::get<Studies::TParameterLaw>(law).a, 0.02);
    // Refused are a negative sd, a lognormal mean of 0, a lower end above the upper, and a beta
    // mean at the edge of its range. The last case has the sd exactly at the limit sqrt(0.5 * 0.5)
    // = 0.5, so a beta sd must lie strictly below it.
    for (const char *bad : {"s=normal(1,-1)", "s=lognormal(0,1)", "s=uniform(3,2)", "df=beta(1,0.1)",
                            "df=beta(0.5,0.5)"})
        EXPECT_TRUE(std::holds_alternative<std::string>(Studies::ResolveLaw(Varied(bad), 1))) << bad;
}

// Each law's draws have the mean and sd asked, within four standard errors
// of 10^5 draws.
TEST(DrawValue, EachLawHasTheAskedMeanAndSd)
{
    struct Case {
        const char *assignment;
        double mean, sd;
    };
    // The fourth and fifth cases give beta laws of different shape. The sd of the uniform law is
    // its width over the root of 12, here 20 / 3.464 = 5.77.
    const Case cases[] = {
        {"s=normal(20,3)", 20, 3},
        {"s=lognormal(20,6)", 20, 6},
        {"s=uniform(10,30)", 20, 20 / std::sqrt(12.0)},
        {"df=beta(0.1,0.05)", 0.1, 0.05},
        {"df=beta(0.6,0.3)", 0.6, 0.3},
    };
    constexpr int draws = 100000;
    for (const Case &c : cases) {
        const auto law = std::get<Studies::TParameterLaw>(Studies::ResolveLaw(Varied(c.assignment), 0));
        double sum = 0, squares = 0;
        for (int draw = 1; draw <= draws; ++draw) {
            // A new stream is opened for each draw from the seed 7 and the draw's number. The test
            // therefore looks at the opening values of 100,000 streams, which must be as well
            // spread as one long sequence.
            Studies::TDrawStream stream(7, static_cast<std::uint64_t>(draw), 0);
            const double x = Studies::DrawValue(law, stream);
            sum += x;
            squares += x * x;
        }
        const double mean = sum / draws;
        // The sample sd from running sums: the squares less n times the squared mean, over n - 1.
        const double sd = std::sqrt((squares - draws * mean * mean) / (draws - 1));
        // For normal(20,3) the allowed error is 4 * 3 / 316.2 = 0.038.
        EXPECT_NEAR(mean, c.mean, 4 * c.sd / std::sqrt(draws)) << c.assignment;
        // The standard error sd / sqrt(2n) holds for a normal law. The factor 1.5 makes room for
        // the other laws, whose tails differ.
        EXPECT_NEAR(sd, c.sd, 4 * c.sd / std::sqrt(2.0 * draws) * 1.5) << c.assignment;
    }
}

// A varied form with two uncertain values and a few refused draws.
TUncertaintySettings NoisySettings()
{
    TUncertaintySettings settings;
    settings.form = StudyTesting::VariedForm();
    // Tests below read texts[0] as n and texts[1] as df, and so depend on this order.
    settings.varied = {Varied("n=normal(2.65,0.6)"), Varied("df=beta(0.05,0.03)")};
    settings.draws = 60;
    settings.seed = 11;
    settings.replicates = 2;
    return settings;
}

TEST(Uncertainty, TheSameSeedGivesTheSameFiguresOnAnyNumberOfThreadsAndShards)
{
    const TUncertaintySettings settings = NoisySettings();
    const TUncertaintyResult one = Studies::RunUncertainty(settings, Threads(1));
    const TUncertaintyResult seven = Studies::RunUncertainty(settings, Threads(7));
    ExpectSameResult(one, seven);
    // Both kinds of outcome must occur, or the comparison would pass on empty lists. The last line
    // of this test also reads the first run.
    ASSERT_FALSE(one.refused.empty());
    ASSERT_FALSE(one.runs.empty());

    // Three shards hold every draw once, each as the whole study made it.
    TUncertaintyResult merged;
    for (int index = 1; index <= 3; ++index) {
        TUncertaintySettings shard = settings;
        shard.shard = {index, 3};
        const TUncertaintyResult part = Studies::RunUncertainty(shard, Threads(3));
        // The parts are simply joined, and the statistics of merged stay empty. That is enough
        // here, since ExpectSameResult looks at runs and refused draws alone.
        merged.runs.insert(merged.runs.end(), part.runs.begin(), part.runs.end());
        merged.refused.insert(merged.refused.end(), part.refused.begin(), part.refused.end());
    }
    // A shard's draws are spread over the study, so the joined list is out of order. Sorting by
    // draw and then replicate restores the order of a single process.
    std::ranges::sort(merged.runs, {}, [](const auto &run) { return std::pair(run.draw, run.replicate); });
    std::ranges::sort(merged.refused, {}, &Studies::TRefusedDraw::draw);
    ExpectSameResult(one, merged);

    // Another seed draws other values.
    TUncertaintySettings other = settings;
    other.seed = 12;
    EXPECT_NE(Studies::RunUncertainty(other, {}).runs.front().texts, one.runs.front().texts);
}

TEST(Uncertainty, RefusedDrawsAreListedWithTheFormsMessageAndLeftOut)
{
    const TUncertaintyResult result = Studies::RunUncertainty(NoisySettings(), {});
    const auto &statistics = result.statistics;
    EXPECT_EQ(statistics.draws, 60u);
    EXPECT_EQ(statistics.refused, result.refused.size());
    // A draw that is accepted gives two runs, one for each replicate, and a refused draw gives
    // none.
    EXPECT_EQ(result.runs.size(), 2 * (60 - result.refused.size()));
    for (const Studies::TRefusedDraw &refused : result.refused) {
        EXPECT_FALSE(refused.message.empty());
        // The form's own message for n below 1, or Run disabled by phi.
        if (Value(refused.texts[0]) < 1) {
            EXPECT_EQ(refused.message, "Not a Valid Number.  Must be >= 1.000 and <= 100.000");
        }
        // A draw is either refused or run. No replicate of a refused one may be among the runs.
        for (const auto &run : result.runs)
            EXPECT_NE(run.draw, refused.draw);
    }
    EXPECT_DOUBLE_EQ(statistics.RefusedShare(), static_cast<double>(result.refused.size()) / 60);

    // A refused set is what a user typing it meets.
    Studies::TPointRunner runner;
    const auto &first = result.refused.front();
    // The texts are typed in the study's order, Females first. The order counts because what the
    // form accepts in one edit can depend on another.
    const Studies::TTypedValue typed[] = {{TEdit::Females, first.texts[0]}, {TEdit::FemaleDispersal, first.texts[1]}};
    EXPECT_EQ(runner.Prepare(NoisySettings().form, typed), first.message);
}

TEST(Uncertainty, EveryRunIsTheFormWithItsDrawTypedAndPressedInAFreshProgram)
{
    const TUncertaintyResult result = Studies::RunUncertainty(NoisySettings(), {});
    // The second run is replicate 2 of the first draw that was accepted, as the assertion
    // confirms.
    const Studies::TUncertaintyRun &second = result.runs.at(1);
    ASSERT_EQ(second.replicate, 2);
    Studies::TPointRunner runner;
    const Studies::TTypedValue typed[] = {{TEdit::Females, second.texts[0]}, {TEdit::FemaleDispersal, second.texts[1]}};
    ASSERT_FALSE(runner.Prepare(NoisySettings().form, typed));
    // One generator serves both presses of Run. The first press is made for the numbers it uses
    // up, so that the second starts where replicate 2 of the study did.
    GeneEng::TUniformRandom random;
    runner.Run(random);
    const Studies::TRunSummary run = runner.Run(random);
    EXPECT_EQ(second.generations, run.generations);
    for (int ne = 0; ne < Studies::NeCount; ++ne)
        EXPECT_EQ(second.values[ne], run.ne[ne]);
    // Fst is taken at the last generation of the run and is not averaged over the run. Data()
    // still holds the run just made.
    EXPECT_EQ(second.values[static_cast<int>(Studies::TOutcome::Fst)], runner.Data().Fst[run.generations].toDouble());
}

// A fixed large case: the typed values of a normal law keep its mean and
// sd, and the statistics are those of the runs.
TEST(Uncertainty, ANormalSourcesTypedDrawsHaveTheAskedMeanAndSd)
{
    TUncertaintySettings settings;
    settings.form = Studies::DefaultStudyForm();
    settings.varied = {Varied("s=normal(20,3)")};
    settings.draws = 20000;
    const TUncertaintyResult result = Studies::RunUncertainty(settings, {});
    // With the default number of replicates a draw gives one run, so 20,000 runs mean that no draw
    // was refused and the sample is not cut off on one side.
    ASSERT_EQ(result.runs.size(), 20000u);
    std::vector<double> values;
    for (const auto &run : result.runs)
        values.push_back(Value(run.texts[0]));
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    // Four standard errors of the mean, 4 * 3 / 141.4 = 0.085.
    EXPECT_NEAR(mean, 20, 4 * 3 / std::sqrt(20000.0));
    // The standard error of the sd is 3 / sqrt(40000) = 0.015, so 0.07 allows between four and
    // five of them.
    EXPECT_NEAR(std::sqrt(squares / (values.size() - 1)), 3, 0.07);

    // NeI grows with s: its rank correlation with s is near 1, and the
    // shares below the targets are those of the runs' values.
    const auto &ranks = result.statistics.ranks;
    EXPECT_EQ(ranks.front().parameter, "s");
    EXPECT_GT(ranks.front().prcc, 0.99);
    std::size_t below = 0;
    // Adds 1 for a run whose NeI is strictly below 50. A run at exactly 50 meets the target.
    for (const auto &run : result.runs)
        below += run.values[0] < 50;
    const auto &shortfall = result.statistics.shortfalls.front();
    EXPECT_EQ(shortfall.target, 50);
    EXPECT_EQ(shortfall.summary, Studies::TNe::NeI);
    EXPECT_EQ(shortfall.share.below, below);
    EXPECT_EQ(result.statistics.shortfalls.size(), 6u);
}

TEST(Uncertainty, RefusesSettingsItCannotStartFrom)
{
    // Each change is made to a fresh copy of settings that do run, so the change itself is the one
    // reason for the refusal.
    const auto refused = [](auto change) {
        TUncertaintySettings settings = NoisySettings();
        change(settings);
        EXPECT_THROW(Studies::RunUncertainty(settings, {}), Studies::TStudyRefused);
    };
    refused([](auto &s) { s.draws = 0; });
    refused([](auto &s) { s.replicates = 0; });
    // Generation 2 lies just before generation 3, where the report's means begin. The next case
    // tries a start that is too late.
    refused([](auto &s) { s.summaryFrom = 2; });
    refused([](auto &s) { s.summaryFrom = 251; });
    refused([](auto &s) { s.varied.clear(); });
    // The same value varied twice is refused, as it would be typed twice for one draw.
    refused([](auto &s) { s.varied.push_back(s.varied.front()); });
    refused([](auto &s) { s.varied = {Varied("df=beta(0.5)")}; }); // sd 0.5 above sqrt(0.02 * 0.98)
    refused([](auto &s) { s.shard = {4, 3}; });
    refused([](auto &s) { s.targets = {std::nan("")}; });
    // Draws and replicates are raised together, since the runs to be made are their product, 11 *
    // MaxDraws.
    refused([](auto &s) {
        s.draws = Studies::MaxDraws;
        s.replicates = 11;
    });
}

// Summaries from a later generation leave the first generations out; from
// generation 3 they are the report's.
TEST(LateSummary, HarmonicMeansFromGenerationThreeAreTheEnginesAndLaterOnesLeaveTheStartOut)
{
    Studies::TPointRunner runner;
    ASSERT_FALSE(runner.Prepare(StudyTesting::VariedForm()));
    GeneEng::TUniformRandom random;
    const Studies::TRunSummary report = runner.Run(random);
    const Studies::TNeValues fromThree = Studies::HarmonicMeansOver(runner.Data(), 3, report.generations);
    // Exact equality is asked for: the study's own means must come out as the same bits as the
    // engine's report.
    for (int ne = 0; ne < Studies::NeCount; ++ne)
        EXPECT_EQ(fromThree[ne], report.ne[ne]);

    // A second generator in its starting state repeats the run just made, so the two summaries
    // differ through their first generation and not through the noise.
    GeneEng::TUniformRandom again;
    runner.SetSummaryFrom(200);
    const Studies::TRunSummary late = runner.Run(again);
    double sum = 0;
    for (int t = 200; t <= late.generations; ++t)
        sum += 1 / runner.Data().NeI[t].toDouble();
    // The generations 200 to g are g - 199 in number, for example 51 when g is 250, and the
    // harmonic mean is that number over the sum of 1 / NeI. The tolerance scales with the value
    // and allows for rounding.
    EXPECT_NEAR(late.ne[0], (late.generations - 199) / sum, 1e-9 * late.ne[0]);
    EXPECT_NE(late.ne[0], report.ne[0]);
    // The range ends before it starts and holds no generation, so the mean is NA and not a
    // division by zero.
    EXPECT_TRUE(std::isnan(Studies::HarmonicMeansOver(runner.Data(), 240, 239)[0]));

    // A run at equilibrium keeps its final values.
    ASSERT_FALSE(runner.Prepare(Studies::DefaultStudyForm()));
    GeneEng::TUniformRandom fixed;
    const Studies::TRunSummary settled = runner.Run(fixed);
    // The last check means something for a run that converged alone: there the summaries are final
    // values, which a later start cannot move.
    ASSERT_TRUE(settled.converged);
    Studies::TPointRunner fromTen;
    fromTen.SetSummaryFrom(10);
    ASSERT_FALSE(fromTen.Prepare(Studies::DefaultStudyForm()));
    GeneEng::TUniformRandom fixedAgain;
    EXPECT_EQ(fromTen.Run(fixedAgain).ne, settled.ne);
}

} // namespace

namespace {

// As quillmere-records estimate --resamples writes them.
constexpr const char *ThreeResamples = "# quillmere-records 1.0\n"
                                       "resample\tparameter\testimate\ttyped\n"
                                       "1\tn\t2.71234\t2.712\n"
                                       "1\tdf\t0.031\t0.031\n"
                                       "2\tn\t2.4\t2.400\n"
                                       "2\tdf\tNA\tNA\n"
                                       "3\tn\t0.5\t0.500\n"
                                       "3\tdf\t0.01\t0.010\n";

TEST(RecordsResamples, ReadsEachResampleAndRefusesBrokenRowsByLine)
{
    const Studies::TRecordsResamples read = Studies::ReadRecordsResamples(ThreeResamples, "boot.tsv");
    ASSERT_EQ(read.sets.size(), 3u);
    // The typed column is used and not the estimate: 2.712 and not 2.71234.
    EXPECT_EQ(read.sets[0], (std::vector<Studies::TTypedValue>{{TEdit::Females, "2.712"}, {TEdit::FemaleDispersal, "0.031"}}));
    // The NA row leaves df out of the set altogether, so this resample types one value.
    EXPECT_EQ(read.sets[1], (std::vector<Studies::TTypedValue>{{TEdit::Females, "2.400"}}));

    const std::pair<const char *, const char *> broken[] = {
        {"", "'boot.tsv': no resamples"},
        {"resample\tparameter\testimate\n", "'boot.tsv' line 1: not the resamples of field records"},
        {"resample\tparameter\testimate\ttyped\n0\tn\t1\t1.000\n", "'boot.tsv' line 2: the resample is not a whole"},
        {"resample\tparameter\testimate\ttyped\n1\tq\t1\t1.000\n", "'boot.tsv' line 2: 'q' is not one of"},
        {"resample\tparameter\testimate\ttyped\n1\tn\t1\t1.000\n1\tn\t1\t1.000\n", "line 3: resample 1 gives n twice"},
        {"resample\tparameter\testimate\ttyped\n1\tn\t1\tone\n", "line 2: the typed value 'one' is not a number"},
        {"resample\tparameter\testimate\ttyped\n1\tn\t1\n", "line 2: a row has the four cells"},
        {"resample\tparameter\testimate\ttyped\n1\tn\tnan\t1.000\n", "line 2: the estimate 'nan' is not a number"},
        {"resample\tparameter\testimate\ttyped\n1\tn\t\t1.000\n", "line 2: the estimate '' is not a number"},
    };
    for (const auto &[text, message] : broken) {
        try {
            // The text is passed in directly. The name boot.tsv appears in the messages, and no
            // such file is opened.
            Studies::ReadRecordsResamples(text, "boot.tsv");
            ADD_FAILURE() << "taken: " << text;
        } catch (const Studies::TStudyRefused &error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// Draw d types resample (d - 1) mod R, then the varied values over it.
TEST(Uncertainty, RecordsResamplesAreTypedDrawAfterDrawAndVariedValuesGoOverThem)
{
    TUncertaintySettings settings;
    settings.form = Studies::DefaultStudyForm();
    settings.records = Studies::ReadRecordsResamples(ThreeResamples, "boot.tsv");
    // Seven draws go twice round the three resamples and start a third round: draw 4 takes (4 - 1)
    // mod 3 = 0, the first set again, and so does draw 7.
    settings.draws = 7;
    const TUncertaintyResult result = Studies::RunUncertainty(settings, Threads(2));
    const auto values = Studies::UncertainValues(settings);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].name, "n");
    EXPECT_EQ(values[1].name, "df");
    // Resample 3 has n below 1: draws 3 and 6 are refused.
    ASSERT_EQ(result.refused.size(), 2u);
    EXPECT_EQ(result.refused[0].draw, 3u);
    EXPECT_EQ(result.refused[1].draw, 6u);
    EXPECT_EQ(result.refused[0].texts, (std::vector<std::string>{"0.500", "0.010"}));
    ASSERT_EQ(result.runs.size(), 5u);
    EXPECT_EQ(result.runs[0].texts, (std::vector<std::string>{"2.712", "0.031"}));
    // No df in resample 2: the form's own.
    EXPECT_EQ(result.runs[1].texts, (std::vector<std::string>{"2.400", "0.020"}));
    // Draw 3 was refused and has no run, so the third run belongs to draw 4.
    EXPECT_EQ(result.runs[2].draw, 4u);
    EXPECT_EQ(result.runs[2].texts, result.runs[0].texts);

    // df now comes from the records as well as from a law. The law has the last word, also in
    // draws whose resample gives no df.
    settings.varied = {Varied("df=uniform(0.1,0.2)")};
    const TUncertaintyResult both = Studies::RunUncertainty(settings, Threads(2));
    for (const auto &run : both.runs) {
        EXPECT_GE(Value(run.texts[1]), 0.1);
        EXPECT_LE(Value(run.texts[1]), 0.2);
    }
    // n has no law of its own and so keeps the resample's text.
    EXPECT_EQ(both.runs[0].texts[0], "2.712");
}

} // namespace
