// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/report/ResultsReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Ecoform/report/NumberText.h"

namespace Ecoform {

using GeneEng::Extended;
using GeneEng::MaxGeneration;
using GeneEng::Series;

namespace {

// Turns the engine's results into report text and summary sizes. ReportSeriesOf gathers the nine
// series that AppendReport then writes as rows, so rows can be made without the engine.
// SummaryValues and SummaryCaptions both start from CaptionValues, which picks final sizes or
// harmonic means by the engine's Converged flag; they differ in how they treat the infinity
// marker.
constexpr const char *Separator = " \t ";

} // namespace

TReportSeries ReportSeriesOf(const GeneEng::TGeneEng &engine)
{
    TReportSeries series;
    // Relies on the nine series having consecutive indices from FIndex on, in the order of the
    // header's columns.
    for (int s = 0; s < ReportSeriesCount; ++s)
        series[static_cast<std::size_t>(s)] = (*engine.Data)[GeneEng::TGeneData::FIndex + s];
    return series;
}

void AppendReport(std::string &out, const TReportSeries &series, int generationsRun, const std::string &thousands,
                  const std::string &decimal)
{
    out += "\nt \t F \t Theta \t Alpha \t Fis \t Fit \t Fst \t Inbr. \t Coan. \t Intgrp.\n";
    // The six correlations and indices with three decimals, the sizes with two.
    constexpr int Correlations = 6;
    // A count of 0 or less gives the header alone; one above MaxGeneration is cut to it.
    for (int t = 1; t <= std::min(generationsRun, MaxGeneration); ++t) {
        out += std::to_string(t);
        for (int s = 0; s < ReportSeriesCount; ++s) {
            out += Separator;
            AppendReportNumber(out, series[static_cast<std::size_t>(s)][t].toDouble(), s < Correlations ? 3 : 2,
                               thousands, decimal);
        }
        out += '\n';
    }
}

namespace {

// What the captions show: the harmonic means as they are.
std::array<Extended, 3> CaptionValues(const GeneEng::TGeneEng &engine, int generationsRun)
{
    const GeneEng::TGeneData &d = *engine.Data;
    if (!engine.Converged)
        return {engine.HarmNeI, engine.HarmNet, engine.HarmNea};
    // A loaded count below 1 has no last generation; generation 0 stands in.
    const int last = std::clamp(generationsRun, 0, MaxGeneration);
    const Extended nea = d.Nea[last];
    // Only Nea is checked for the marker here.
    return {d.NeI[last], d.Net[last], IsInfiniteSize(nea) ? std::numeric_limits<Extended>::infinity() : nea};
}

} // namespace

std::array<Extended, 3> SummaryValues(const GeneEng::TGeneEng &engine, int generationsRun)
{
    std::array<Extended, 3> values = CaptionValues(engine, generationsRun);
    // Covers all three sizes, harmonic means included, which CaptionValues passes on untouched.
    for (Extended &value : values)
        if (IsInfiniteSize(value))
            value = std::numeric_limits<Extended>::infinity();
    return values;
}

std::array<std::string, 3> SummaryCaptions(const GeneEng::TGeneEng &engine, int generationsRun)
{
    const std::array<Extended, 3> values = CaptionValues(engine, generationsRun);
    const std::string kind = engine.Converged ? "Final " : "Harmonic ";
    // Infinity has to be caught first, as FormatFixed needs a finite value to expand.
    const auto text = [](Extended value) { return std::isinf(value) ? std::string("Infinity") : FormatFixed(value, 3); };
    return {kind + "NeI = " + text(values[0]), kind + "Net = " + text(values[1]), kind + "Nea = " + text(values[2])};
}

} // namespace Ecoform
