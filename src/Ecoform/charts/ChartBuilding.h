// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three charts of a run's results and the command that makes all of
// them. Each opens a new chart window through the host and fills it with a
// copy of the values, so the chart outlives later runs and its document.

#include <string>

#include "Ecoform/charts/ChartWindowHost.h"
#include "GeneEng/TGeneData.h"

namespace Ecoform {

class TEcoDocument;

struct ChartSource {
    const GeneEng::TGeneData &data;
    int generations;           // points 0 .. generations are drawn
    std::string caption;       // the document window's caption
    std::string folder = {};   // where the chart's save dialogs start; empty: anywhere
};

// The document's own results. A window in the background must chart its own
// generations, not those of the active document that GenerationsRun follows.
ChartSource ChartSourceOf(const TEcoDocument &document);

// Each throws std::out_of_range, before any window is made, for a
// generation count outside 0 .. 250, and ChartPropertyError when the
// control rejects a value (the window then stays open as far as filled).
void MakeCorrChart(ChartWindowHost &host, const ChartSource &source);
void MakeFixationChart(ChartWindowHost &host, const ChartSource &source);
void MakeEffectiveChart(ChartWindowHost &host, const ChartSource &source);

// Effective sizes, fixation indices, then gene correlations, which end in front.
void CreateAllCharts(ChartWindowHost &host, const ChartSource &source);

} // namespace Ecoform
