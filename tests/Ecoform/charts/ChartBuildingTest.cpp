// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <gtest/gtest.h>

#include "Ecoform/charts/ChartBuilding.h"
#include "Ecoform/report/ResultsReport.h"
#include "Ecoform/form/TEcoDocument.h"
#include "testsupport/DefaultRun.h"
#include "testsupport/FakeDocumentUser.h"
#include "testsupport/RecordingChartHost.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using namespace Ecoform;
using EcoformTesting::DefaultRun;
using EcoformTesting::RecordingChartHost;
using EcoformTesting::RecordingChartWindow;
using GeneEng::Real6;
using GeneEng::TGeneData;

// Checks how the chart commands turn a run's series into calls on a chart control, with a
// recording host in place of real windows. A test passes a source, made of series, a generation
// count and a caption, to one Make...Chart or to CreateAllCharts and then reads the host's
// windows. A window's log gives the order of the calls, while its control's block gives the
// content taken over once the data blocks were closed. Failure flags have to be set on the host
// before the command runs. A count of n stands for n + 1 points, generations 0 to n.
constexpr const char *Caption = "Breeding Group Data -- 2";

// Stores the values from generation 0 upward and leaves later elements as they were. The tests
// count on those being zero in a new TGeneData, so an unfilled series is a series of zeros.
void Fill(GeneEng::Series &series, std::initializer_list<double> values)
{
    int i = 0;
    for (double value : values)
        series[i++] = Real6(value);
}

// An expected value is rounded to Real6 first and to single precision after that, so it can be
// compared exactly with a charted value. A plain float literal would skip the first rounding.
float Single(Real6 value) { return static_cast<float>(value.toDouble()); }

// Pins the whole call sequence, so an added, dropped or reordered call fails. The three blocks
// enclose the legends, points and limits, and the window is shown only after the last of them is
// closed.
TEST(ChartBuilding, CallsTheControlInOrderWithSinglePrecisionValues)
{
    TGeneData data;
    Fill(data.F, {0.0, 0.25});
    Fill(data.Theta, {0.0, 0.125});
    Fill(data.Alpha, {0.0, 0.1});
    RecordingChartHost host;

    MakeCorrChart(host, {data, 1, Caption});

    ASSERT_EQ(host.windows.size(), 1u);
    // The y limits span all three series: of the highest values 0.25, 0.125 and 0.1 the first
    // becomes AxisLimit 1. AxisLimit 6 and 7 are the x limits, here generations 0 and 1.
    const std::vector<std::string> expected = {
        "Caption Breeding Group Data -- 2 -- Gene Correlations",
        "DataBlockOpen 1 131075", "DataBlockOpen 2 100", "DataBlockOpen 6 131075",
        "SeriesLegend 0 F", "SeriesLegend 1 Theta", "SeriesLegend 2 Alpha",
        "ThisSerie 0",
        "ThisPoint 0", "PointX 0 0", "PointY 0 0",
        "ThisPoint 1", "PointX 1 1", "PointY 1 0.25",
        "ThisSerie 1",
        "ThisPoint 0", "PointX 0 0", "PointY 0 0",
        "ThisPoint 1", "PointX 1 1", "PointY 1 0.125",
        "ThisSerie 2",
        "ThisPoint 0", "PointX 0 0", "PointY 0 0",
        "ThisPoint 1", "PointX 1 1", "PointY 1 0.1",
        "AxisLimit 0 0", "AxisLimit 1 0.25", "AxisLimit 6 0", "AxisLimit 7 1",
        "DataBlockClose 1 0", "DataBlockClose 2 0", "DataBlockClose 6 0",
        "MakeVisible", "Visible 1",
    };
    EXPECT_EQ(host.windows[0]->log, expected);
    EXPECT_TRUE(host.exceptionBoxes.empty());
}

TEST(ChartBuilding, AllChartsOfADefaultRunHoldItsValues)
{
    DefaultRun run;
    // The 15 points and the highest x of 14 expected below rest on this count, so a run of another
    // length stops here.
    ASSERT_EQ(run.generations, 14);
    RecordingChartHost host;

    CreateAllCharts(host, {*run.engine.Data, run.generations, Caption});

    struct Expected {
        std::string suffix;
        std::array<int, 3> series;
        std::array<std::string, 3> legends;
        // The axis of the effective sizes starts at generation 2, although points are stored for
        // generations 0 and 1 as well.
        float lowestX;
    };
    const Expected charts[] = {
        {" -- Effective Sizes", {TGeneData::NeIIndex, TGeneData::NetIndex, TGeneData::NeaIndex}, {"NeI", "Net", "Nea"}, 2},
        {" -- Fixation Indices", {TGeneData::FisIndex, TGeneData::FitIndex, TGeneData::FstIndex}, {"Fis", "Fit", "Fst"}, 0},
        {" -- Gene Correlations", {TGeneData::FIndex, TGeneData::ThetaIndex, TGeneData::AlphaIndex}, {"F", "Theta", "Alpha"}, 0},
    };
    // The loop pairs windows with the table by position, so CreateAllCharts has to keep this
    // order: effective sizes, fixation indices, correlations.
    ASSERT_EQ(host.windows.size(), 3u);
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(charts[c].suffix);
        const RecordingChartWindow &window = *host.windows[c];
        EXPECT_EQ(window.caption, Caption + charts[c].suffix);
        EXPECT_EQ(window.log.back(), "Visible 1");
        const ChartContent &content = window.control.block.Content();
        ASSERT_EQ(content.series.size(), 3u);
        for (int j = 0; j < 3; ++j) {
            // Looks the series up by its index, which ties each legend to its own data: Fit drawn
            // under the legend Fst would fail here.
            const GeneEng::Series &values = (*run.engine.Data)[charts[c].series[j]];
            EXPECT_EQ(content.series[j].legend, charts[c].legends[j]);
            ASSERT_EQ(content.series[j].points.size(), 15u);
            for (int i = 0; i <= 14; ++i)
                EXPECT_EQ(content.series[j].points[i], (ChartPoint{float(i), Single(values[i])})) << i;
        }
        EXPECT_EQ(content.limits.lowestX, charts[c].lowestX);
        EXPECT_EQ(content.limits.highestX, 14.0f);
    }
    // After a run generations 0 and 1 have no effective sizes, so that axis starts at 0.
    EXPECT_EQ(host.windows[0]->control.block.Content().limits.lowestY, 0.0f);
}

TEST(ChartBuilding, NoGenerationsGiveOnePointAndCollapsedXLimits)
{
    DefaultRun run;
    RecordingChartHost host;

    CreateAllCharts(host, {*run.engine.Data, 0, Caption});

    ASSERT_EQ(host.windows.size(), 3u);
    // With no generations the effective sizes get x limits from 2 to 0, the lowest above the
    // highest. The chart keeps them in that order; putting them right for display is the work of
    // ShownXRange, which makes 0 to 2 of them.
    const float lowestX[] = {2, 0, 0};
    for (std::size_t c = 0; c < 3; ++c) {
        const ChartContent &content = host.windows[c]->control.block.Content();
        for (const ChartSeries &series : content.series)
            EXPECT_EQ(series.points.size(), 1u);
        EXPECT_EQ(content.limits.lowestX, lowestX[c]);
        EXPECT_EQ(content.limits.highestX, 0.0f);
    }
}

// The lowest limit starts at an initial value and moves only down, the highest moves only up, and
// all three series of a chart count towards both.
TEST(ChartBuilding, YLimitsStartAtTheInitialValuesAndFollowTheData)
{
    struct Case {
        const char *name;
        std::function<void(TGeneData &)> fill;
        std::function<void(ChartWindowHost &, const ChartSource &)> make;
        float lowest;
        float highest;
    };
    // The last case exposes the initial value: the smallest size is 5001, which is not below 5000,
    // so 5000 stays. In the case before it the zeros of generations 0 and 1 pull the limit down to
    // 0.
    const Case cases[] = {
        {"correlations within 0 .. 1 give their own extremes",
         [](TGeneData &d) { Fill(d.F, {0.02, 0.3, 0.5}); Fill(d.Theta, {0.01, 0.2, 0.9}); Fill(d.Alpha, {0.05, 0.4, 0.6}); },
         MakeCorrChart, Single(Real6(0.01)), Single(Real6(0.9))},
        {"all-zero correlations collapse to 0 .. 0", [](TGeneData &) {}, MakeCorrChart, 0, 0},
        {"fixation indices reaching 6 give a highest of 6",
         [](TGeneData &d) { Fill(d.Fis, {-0.5, 1, 6}); Fill(d.Fit, {0, 2, 3}); Fill(d.Fst, {0, 1, 1}); },
         MakeFixationChart, -0.5f, 6},
        {"fixation indices beyond -5 lower the axis",
         [](TGeneData &d) { Fill(d.Fis, {-7, 0, 0}); }, MakeFixationChart, -7, 0},
        {"large effective sizes after the empty generations 0 and 1 start at 0",
         [](TGeneData &d) { Fill(d.NeI, {0, 0, 6000}); Fill(d.Net, {0, 0, 7000}); Fill(d.Nea, {0, 0, 8000}); },
         MakeEffectiveChart, 0, 8000},
        {"effective sizes all above 5000 keep the initial 5000",
         [](TGeneData &d) { Fill(d.NeI, {6000, 6000, 6000}); Fill(d.Net, {7000, 7000, 7000}); Fill(d.Nea, {5001, 9000, 8000}); },
         MakeEffectiveChart, 5000, 9000},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // New data for each case, so that a series the case does not fill holds zeros and nothing
        // from the case before.
        TGeneData data;
        test.fill(data);
        RecordingChartHost host;
        // A count of 2 takes in generations 0 to 2, which are the three values each Fill call
        // stores.
        test.make(host, {data, 2, Caption});
        ASSERT_EQ(host.windows.size(), 1u);
        const ChartLimits &limits = host.windows[0]->control.block.Content().limits;
        EXPECT_EQ(limits.lowestY, test.lowest);
        EXPECT_EQ(limits.highestY, test.highest);
    }
}

// A second command does not look for a chart that is already open: it neither reuses the first
// window nor numbers the caption.
TEST(ChartBuilding, TheSameCommandTwiceOpensTwoWindowsWithOneCaption)
{
    TGeneData data;
    RecordingChartHost host;
    MakeFixationChart(host, {data, 3, Caption});
    MakeFixationChart(host, {data, 3, Caption});
    ASSERT_EQ(host.windows.size(), 2u);
    EXPECT_EQ(host.windows[0]->caption, host.windows[1]->caption);
}

// A window that cannot be created is no error to the caller: nothing is thrown and no box appears.
TEST(ChartBuilding, AWindowThatCannotBeMadeEndsEachChartSilently)
{
    TGeneData data;
    RecordingChartHost host;
    host.failCreate = true;
    EXPECT_NO_THROW(CreateAllCharts(host, {data, 3, Caption}));
    EXPECT_TRUE(host.windows.empty());
    EXPECT_TRUE(host.exceptionBoxes.empty());
}

// A series holds generations 0 to 250, so -1 and 251 are the nearest counts outside it. The count
// is checked before a window is asked for, so a refused command leaves no empty window behind.
TEST(ChartBuilding, GenerationCountsOutsideTheSeriesAreRefusedBeforeAnyWindow)
{
    TGeneData data;
    for (int generations : {-1, 251}) {
        RecordingChartHost host;
        EXPECT_THROW(CreateAllCharts(host, {data, generations, Caption}), std::out_of_range) << generations;
        EXPECT_TRUE(host.windows.empty());
    }
}

// The correlation chart catches a fault in either showing step, names the step in a box and goes
// on. The fixation chart lets the same fault reach its caller.
TEST(ChartBuilding, OnlyTheCorrelationChartReportsShowingFaultsInAnExceptionBox)
{
    TGeneData data;
    {
        RecordingChartHost host;
        host.failMakeVisible = true;
        MakeCorrChart(host, {data, 2, Caption});
        EXPECT_EQ(host.exceptionBoxes, std::vector<std::string>{"Trying to make form visible"});
        EXPECT_EQ(host.windows[0]->log.back(), "Visible 1"); // it went on with the chart
    }
    {
        RecordingChartHost host;
        host.failVisible = true;
        MakeCorrChart(host, {data, 2, Caption});
        EXPECT_EQ(host.exceptionBoxes, std::vector<std::string>{"Trying to make chart visible"});
    }
    {
        RecordingChartHost host;
        host.failMakeVisible = true;
        EXPECT_THROW(MakeFixationChart(host, {data, 2, Caption}), std::runtime_error);
        EXPECT_TRUE(host.exceptionBoxes.empty());
        // The log stops at MakeVisible because the exception leaves before Visible is called.
        EXPECT_EQ(host.windows[0]->log.back(), "MakeVisible");
    }
}

// The control's error passes out through CreateAllCharts. The window stays open, but its blocks
// were never closed, so the values already sent do not become chart content.
TEST(ChartBuilding, ARejectedValueEndsTheCommandAndLeavesTheWindowAsFilled)
{
    TGeneData data;
    RecordingChartHost host;
    // Caption, 3 opens, 3 legends, 2 series of 1 + 3 x 3 calls, then series 2:
    // its ThisSerie and point 0 (27 .. 30), ThisPoint 1 and PointX 1 (31, 32).
    host.rejectCall = 33;

    try {
        CreateAllCharts(host, {data, 2, Caption});
        FAIL() << "the rejected value was taken";
    } catch (const ChartPropertyError &error) {
        // 17 is the index for a refused y value. Call 33 is the PointY that follows PointX 1 1 in
        // series 2.
        EXPECT_STREQ(error.what(), "Error setting property at index #17");
        EXPECT_EQ(error.index(), 17);
    }
    ASSERT_EQ(host.windows.size(), 1u); // the two other charts were not begun
    const RecordingChartWindow &window = *host.windows[0];
    EXPECT_EQ(window.caption, "Breeding Group Data -- 2 -- Effective Sizes");
    // Calls count from 0 and the refused one is not logged, so entries 0 to 32 remain.
    ASSERT_EQ(window.log.size(), 33u);
    EXPECT_EQ(window.log[27], "ThisSerie 2");
    EXPECT_EQ(window.log.back(), "PointX 1 1");
    EXPECT_TRUE(window.control.block.Content().series.empty()); // nothing was taken over
}

} // namespace

// Both documents share one program state, and the chart has to take its count from the document it
// is given, not from that state.
TEST(ChartBuilding, ADocumentChartsItsOwnGenerationsWhateverWindowIsActive)
{
    EcoformTesting::FakeDocumentUser user;
    TProgramState program;
    TMemoryFileSystem files;
    TEcoDocument background(user, program, files);
    background.Ecofrom1OnCreate();
    background.SetCaption("v.ECO");
    background.SetFileName("/data/wolves/v.ECO");
    background.EcoForm1OK();
    ASSERT_EQ(background.GeneEng1().Data->GenCount, 14);
    TEcoDocument active(user, program, files);
    active.Ecofrom1OnCreate();
    active.FormActivate();
    // The shared count is now 0 while the first document still holds 14 generations. A chart built
    // from the shared count would have one point instead of 15.
    ASSERT_EQ(program.GenerationsRun, 0);

    RecordingChartHost host;
    MakeCorrChart(host, ChartSourceOf(background));

    ASSERT_EQ(host.windows.size(), 1u);
    const ChartContent &content = host.windows[0]->control.block.Content();
    EXPECT_EQ(content.series[0].points.size(), 15u);
    EXPECT_EQ(content.limits.highestX, 14);
    EXPECT_EQ(content.series[0].points[14].y, Single(background.GeneEng1().Data->F[14]));
    EXPECT_EQ(host.windows[0]->caption, "v.ECO -- Gene Correlations");
    EXPECT_EQ(host.windows[0]->folder, "/data/wolves");
}

// The value 1e30 marks an infinite size. It stays in the chart as a point but is passed over in
// the search for limits, so the highest is 61, the largest finite size. If it counted, the axis
// would run to 1e30 and flatten the other values.
TEST(ChartBuilding, TheInfiniteSizeMarkerIsChartedButCountsForNoAxisLimit)
{
    TGeneData data;
    Fill(data.NeI, {0.0, 0.0, 40.0, 41.0});
    Fill(data.Net, {0.0, 0.0, 60.0, 61.0});
    Fill(data.Nea, {0.0, 0.0, 1e30, 52.0});
    RecordingChartHost host;

    MakeEffectiveChart(host, {data, 3, Caption});

    const ChartContent &content = host.windows[0]->control.block.Content();
    EXPECT_EQ(content.limits.highestY, 61.0f);
    EXPECT_EQ(content.limits.lowestY, 0.0f);
    EXPECT_EQ(content.series[2].points[2].y, Single(Real6(1e30)));
    // The marker has to be recognised after narrowing to float, since that is how a chart point
    // holds it.
    EXPECT_TRUE(IsInfiniteSize(content.series[2].points[2].y));
    EXPECT_FALSE(IsInfiniteSize(content.series[2].points[3].y));
}
