// SPDX-License-Identifier: GPL-3.0-or-later
#include "LateSummary.h"

#include <limits>

#include "GeneEng/Extended.h"
#include "GeneEng/FloatError.h"
#include "GeneEng/Real6.h"
#include "StudyControl.h"

namespace Studies {

// Guards the generation from which late summaries start, and forms harmonic means over a range of
// generations. The two are independent: HarmonicMeansOver does not check its range against these
// limits.
void CheckSummaryFrom(int generation)
{
    if (generation < ReportSummaryFrom || generation > GeneEng::MaxGeneration)
        throw TStudyRefused("The summaries must start at a generation from " + std::to_string(ReportSummaryFrom)
                            + " to " + std::to_string(GeneEng::MaxGeneration));
}

TNeValues HarmonicMeansOver(const GeneEng::TGeneData &data, int first, int last)
{
    using GeneEng::Real6;
    TNeValues means;
    means.fill(std::numeric_limits<double>::quiet_NaN());
    if (first > last)
        return means;
    const GeneEng::Series *sizes[NeCount] = {&data.NeI, &data.Net, &data.Nea};
    for (int ne = 0; ne < NeCount; ++ne) {
        // Each size has its own try, so a failure leaves NaN for that one and the others still get
        // their means.
        try {
            Real6 sum;
            for (int t = first; t <= last; ++t)
                sum = Real6(GeneEng::Div(1, (*sizes[ne])[t]) + sum);
            // Sizes 100 and 50 give 2 / (0.01 + 0.02), about 66.7.
            means[ne] = Real6(GeneEng::Div(last - first + 1, sum)).toDouble();
        } catch (const GeneEng::FloatError &) {
        }
    }
    return means;
}

} // namespace Studies
