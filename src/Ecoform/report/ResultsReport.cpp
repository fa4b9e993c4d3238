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

constexpr const char *Separator = " \t ";

} // namespace

std::vector<std::string> ReportLines(const GeneEng::TGeneEng &engine, int generationsRun,
                                     const std::string &thousands, const std::string &decimal)
{
    const GeneEng::TGeneData &d = *engine.Data;
    std::vector<std::string> lines{
        "",
        "t \t F \t Theta \t Alpha \t Fis \t Fit \t Fst \t Inbr. \t Coan. \t Intgrp.",
    };
    const Series *correlations[] = {&d.F, &d.Theta, &d.Alpha, &d.Fis, &d.Fit, &d.Fst};
    const Series *sizes[] = {&d.NeI, &d.Net, &d.Nea};
    for (int t = 1; t <= std::min(generationsRun, MaxGeneration); ++t) {
        std::string row = std::to_string(t);
        for (const Series *series : correlations)
            row += Separator + FormatReportNumber((*series)[t], 3, thousands, decimal);
        for (const Series *series : sizes)
            row += Separator + FormatReportNumber((*series)[t], 2, thousands, decimal);
        lines.push_back(std::move(row));
    }
    return lines;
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
    return {d.NeI[last], d.Net[last], IsInfiniteSize(nea) ? std::numeric_limits<Extended>::infinity() : nea};
}

} // namespace

std::array<Extended, 3> SummaryValues(const GeneEng::TGeneEng &engine, int generationsRun)
{
    std::array<Extended, 3> values = CaptionValues(engine, generationsRun);
    for (Extended &value : values)
        if (IsInfiniteSize(value))
            value = std::numeric_limits<Extended>::infinity();
    return values;
}

std::array<std::string, 3> SummaryCaptions(const GeneEng::TGeneEng &engine, int generationsRun)
{
    const std::array<Extended, 3> values = CaptionValues(engine, generationsRun);
    const std::string kind = engine.Converged ? "Final " : "Harmonic ";
    const auto text = [](Extended value) { return std::isinf(value) ? std::string("Infinity") : FormatFixed(value, 3); };
    return {kind + "NeI = " + text(values[0]), kind + "Net = " + text(values[1]), kind + "Nea = " + text(values[2])};
}

} // namespace Ecoform
