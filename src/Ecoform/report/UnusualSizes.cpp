// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnusualSizes.h"

#include <algorithm>
#include <cmath>

#include "GeneEng/GenerationLoop.h"
#include "ResultsReport.h"

namespace Ecoform {

void TUnusualSizes::Add(GeneEng::Extended size)
{
    negative = negative || size < 0;
    infinite = infinite || std::isinf(size) || IsInfiniteSize(size);
}

std::string UnusualSizesNote(TUnusualSizes sizes)
{
    std::string note;
    if (sizes.negative)
        note = "A negative effective size means that its correlation fell in that generation, and a very large one "
               "that it barely changed.";
    if (sizes.infinite)
        note += std::string(note.empty() ? "" : " ") +
                "An infinite Nea means that Alpha did not change, as when no one disperses.";
    return note;
}

TUnusualSizes ReportedUnusualSizes(const GeneEng::TGeneEng &engine, int generationsRun)
{
    TUnusualSizes sizes;
    const GeneEng::TGeneData &d = *engine.Data;
    for (int t = GeneEng::FirstSizeGeneration; t <= std::min(generationsRun, GeneEng::MaxGeneration); ++t)
        for (const GeneEng::Series *series : {&d.NeI, &d.Net, &d.Nea})
            sizes.Add((*series)[t]);
    for (const GeneEng::Extended summary : SummaryValues(engine, generationsRun))
        sizes.Add(summary);
    return sizes;
}

} // namespace Ecoform
