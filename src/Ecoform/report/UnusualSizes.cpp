// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnusualSizes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Ecoform/charts/ChartContent.h"
#include "GeneEng/GenerationLoop.h"
#include "ResultsReport.h"

namespace Ecoform {

// Gathers two flags about effective sizes, one for negative and one for infinite, and words the
// note that explains them. The report feeds Add from the engine's generations and summaries, the
// chart from those of its points that lie inside the shown range. The flags start false and Add
// only raises them, so the order of the values does not matter.
void TUnusualSizes::Add(GeneEng::Extended size)
{
    negative = negative || size < 0;
    // Minus infinity raises both flags, since std::isinf accepts either sign.
    infinite = infinite || std::isinf(size) || IsInfiniteSize(size);
}

std::string UnusualSizesNote(TUnusualSizes sizes)
{
    std::string note;
    if (sizes.negative)
        note = "A negative effective size means that its correlation fell in that generation, and a very large one "
               "that it barely changed.";
    // The space goes in only after a first sentence, so each sentence can also stand alone.
    if (sizes.infinite)
        note += std::string(note.empty() ? "" : " ") +
                "An infinite Nea means that Alpha did not change, as when no one disperses.";
    return note;
}

TUnusualSizes ReportedUnusualSizes(const GeneEng::TGeneEng &engine, int generationsRun)
{
    TUnusualSizes sizes;
    const GeneEng::TGeneData &d = *engine.Data;
    // A generationsRun below FirstSizeGeneration skips this loop, which leaves just the summaries.
    for (int t = GeneEng::FirstSizeGeneration; t <= std::min(generationsRun, GeneEng::MaxGeneration); ++t)
        for (const GeneEng::Series *series : {&d.NeI, &d.Net, &d.Nea})
            sizes.Add((*series)[t]);
    for (const GeneEng::Extended summary : SummaryValues(engine, generationsRun))
        sizes.Add(summary);
    return sizes;
}

std::string_view CorrelationOfSize(std::string_view series)
{
    static constexpr std::pair<std::string_view, std::string_view> Sizes[] = {
        {"NeI", "F"}, {"Net", "Theta"}, {"Nea", "Alpha"}};
    for (const auto &[size, correlation] : Sizes)
        if (size == series)
            return correlation;
    return {};
}

TUnusualSizes ChartedUnusualSizes(const ChartContent &content)
{
    const AxisRange shown = ShownXRange(content.limits.lowestX, content.limits.highestX);
    TUnusualSizes sizes;
    // Series without a correlation, such as F itself, are skipped.
    for (const ChartSeries &series : content.series)
        if (!CorrelationOfSize(series.legend).empty())
            for (const ChartPoint &point : series.points)
                if (point.x >= shown.low && point.x <= shown.high)
                    sizes.Add(point.y);
    return sizes;
}

} // namespace Ecoform
