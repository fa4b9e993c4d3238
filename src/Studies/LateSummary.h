// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GeneEng/TGeneData.h"
#include "RunSummary.h"

namespace Studies {

// The first generation of the harmonic means a run without equilibrium is
// summarised by: the report's. A later one leaves out the first
// generations, which the model has not yet settled.
constexpr int ReportSummaryFrom = 3;

// Throws TStudyRefused unless 3 <= generation <= 250.
void CheckSummaryFrom(int generation);

// The harmonic means of NeI, Net and Nea over generations first .. last,
// formed as the engine forms its own over 3 .. last: reciprocals of the
// stored sizes summed into a stored value, the count divided by the sum.
// NaN where no generation lies in the range or a size is 0.
TNeValues HarmonicMeansOver(const GeneEng::TGeneData &data, int first, int last);

} // namespace Studies
