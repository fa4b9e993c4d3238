// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/charts/ChartBuilding.h"

#include <array>
#include <filesystem>
#include <stdexcept>

#include "GeneEng/Real6.h"
#include "Ecoform/form/TEcoDocument.h"
#include "Ecoform/report/ResultsReport.h"

namespace Ecoform {

namespace {

using GeneEng::Extended;
using GeneEng::Real6;
using GeneEng::TGeneData;

constexpr int SeriesPerChart = 3;
constexpr std::uint32_t BlockOptionValue = 100;

// What sets one chart apart from the others. Entries of series and legends at the same position
// belong together.
struct ChartRecipe {
    const char *suffix;
    std::array<int, SeriesPerChart> series;
    std::array<const char *, SeriesPerChart> legends;
    // The limits start inside out so that values can pull them into place: from 5 and -5, a first
    // value of 0.2 becomes both the lowest and the highest.
    Extended initialLowest;
    Extended initialHighest;
    // Where the x axis starts. Points before it are still sent to the control and still count
    // towards the y limits.
    int lowestX;
};

constexpr ChartRecipe CorrelationsRecipe{" -- Gene Correlations",
                                         {TGeneData::FIndex, TGeneData::ThetaIndex, TGeneData::AlphaIndex},
                                         {"F", "Theta", "Alpha"}, 5, -5, 0};
constexpr ChartRecipe FixationRecipe{" -- Fixation Indices",
                                     {TGeneData::FisIndex, TGeneData::FitIndex, TGeneData::FstIndex},
                                     {"Fis", "Fit", "Fst"}, 5, -5, 0};
constexpr ChartRecipe EffectiveRecipe{" -- Effective Sizes",
                                      {TGeneData::NeIIndex, TGeneData::NetIndex, TGeneData::NeaIndex},
                                      {"NeI", "Net", "Nea"}, 5000, -5000, 2};

// The chart control takes single-precision values.
float Single(Real6 value) { return static_cast<float>(value.toDouble()); }

// Opens the window and fills its control; nullptr when no window could be made.
ChartWindow *FillChart(ChartWindowHost &host, const ChartSource &source, const ChartRecipe &recipe)
{
    // G is also the last index read from each series, so the range check guards the loops below as
    // well as the block shape.
    const int G = source.generations;
    if (G < 0 || G > GeneEng::MaxGeneration)
        throw std::out_of_range("There are no results to chart for generation count " + std::to_string(G));

    ChartWindow *window = host.CreateChartWindow();
    if (window == nullptr)
        return nullptr;
    Real6 lowest(recipe.initialLowest);
    Real6 highest(recipe.initialHighest);
    window->SetCaption(source.caption + recipe.suffix);
    window->SetSaveFolder(source.folder);

    ChartControl &control = window->Control();
    // Generation 0 is a point too, so 10 generations need 11 points for each series.
    const std::uint32_t shape = BlockShape(SeriesPerChart, G + 1);
    // The three blocks stay open while legends, points and axis limits are set, and are closed at
    // the end.
    control.DataBlockOpen(YValuesBlock, shape);
    control.DataBlockOpen(BlockOption, BlockOptionValue);
    control.DataBlockOpen(XValuesBlock, shape);
    for (int j = 0; j < SeriesPerChart; ++j)
        control.SeriesLegend(j, recipe.legends[j]);
    for (int j = 0; j < SeriesPerChart; ++j) {
        const GeneEng::Series &series = source.data[recipe.series[j]];
        // PointX and PointY are given no series, so the current one has to be selected before its
        // points are filled.
        control.ThisSerie(j);
        for (int i = 0; i <= G; ++i) {
            const Real6 value = series[i];
            control.ThisPoint(i);
            control.PointX(i, static_cast<float>(i));
            // An infinite size is still sent as a point; only the search for the limits leaves it
            // out.
            control.PointY(i, Single(value));
            // The infinite-size marker would stretch the axis over 30 orders
            // of magnitude and flatten every size that is one.
            if (IsInfiniteSize(Extended(value)))
                continue;
            // Two separate tests, not an else: the first value usually has to set both limits.
            if (Extended(value) > Extended(highest))
                highest = value;
            if (Extended(value) < Extended(lowest))
                lowest = value;
        }
    }
    // The y limits span all three series, so they can be set only after the last one has been
    // read.
    control.AxisLimit(LowestY, Single(lowest));
    control.AxisLimit(HighestY, Single(highest));
    control.AxisLimit(LowestX, static_cast<float>(recipe.lowestX));
    control.AxisLimit(HighestX, static_cast<float>(G));
    control.DataBlockClose(YValuesBlock, 0);
    control.DataBlockClose(BlockOption, 0);
    control.DataBlockClose(XValuesBlock, 0);
    return window;
}

void MakeChart(ChartWindowHost &host, const ChartSource &source, const ChartRecipe &recipe)
{
    // A host that makes no window ends the command quietly. Exceptions from filling or showing go
    // to the caller, unlike the display errors in MakeCorrChart.
    if (ChartWindow *window = FillChart(host, source, recipe)) {
        window->MakeVisible();
        window->Control().Visible(true);
    }
}

} // namespace

ChartSource ChartSourceOf(const TEcoDocument &document)
{
    const GeneEng::TGeneData &data = *document.GeneEng1().Data;
    // The source refers to the engine's data and does not copy it, so it must be used while that
    // data exists. The folder is empty when the file name has none.
    return {data, data.GenCount, document.Caption(),
            std::filesystem::path(document.FileName()).parent_path().string()};
}

void MakeCorrChart(ChartWindowHost &host, const ChartSource &source)
{
    // Filling stays outside the try blocks, so a bad generation count or a rejected value still
    // reaches the caller.
    ChartWindow *window = FillChart(host, source, CorrelationsRecipe);
    if (window == nullptr)
        return;
    // The two display steps are guarded separately: if the window fails to show, the host reports
    // it and the chart is still made visible.
    try {
        window->MakeVisible();
    } catch (const std::exception &) {
        host.ShowException("Trying to make form visible");
    }
    try {
        window->Control().Visible(true);
    } catch (const std::exception &) {
        host.ShowException("Trying to make chart visible");
    }
}

void MakeFixationChart(ChartWindowHost &host, const ChartSource &source)
{
    MakeChart(host, source, FixationRecipe);
}

void MakeEffectiveChart(ChartWindowHost &host, const ChartSource &source)
{
    MakeChart(host, source, EffectiveRecipe);
}

void CreateAllCharts(ChartWindowHost &host, const ChartSource &source)
{
    // An exception from one chart stops the later ones, while windows already made remain. A chart
    // that gets no window is merely skipped.
    MakeEffectiveChart(host, source);
    MakeFixationChart(host, source);
    MakeCorrChart(host, source);
}

} // namespace Ecoform
