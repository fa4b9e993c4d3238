// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"
#include "StudyNumber.h"

#include "StudyCharts.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include "Studies/StudyTables.h"

#include <QSplitter>
#include <algorithm>

namespace StudyWindow {

namespace {

// Shows how strongly each base value moves the effective sizes, as a tornado chart above a table.
// TornadoOf turns the study's rows, one per base value, into one list of bars per effective size,
// and ShowSensitivity adds the note that explains them. Rows of a base value at 0 reach the table
// but not the chart.
TTornado TornadoOf(const Studies::TSensitivityResult &study)
{
    TTornado tornado;
    for (Studies::TNe ne : Studies::AllNe) {
        tornado.sets << Utf8(Studies::NeName(ne));
        tornado.values.emplace_back();
    }
    for (const Studies::TElasticity &value : study.values) {
        // A slope at 0 is no elasticity to set beside the others.
        if (value.kind == Studies::TElasticityKind::AtZero)
            continue;
        tornado.categories << Utf8(value.parameter);
        // Every kept row adds one bar to every set, so the bars stay in step with the categories.
        // The index needs AllNe to run in the order of TNe from 0.
        for (Studies::TNe ne : Studies::AllNe)
            tornado.values[static_cast<int>(ne)].push_back(Studies::At(value.elasticity, ne));
    }
    return tornado;
}

} // namespace

void ShowSensitivity(TStudyResults &results, std::shared_ptr<const Studies::TSensitivityResult> shared)
{
    const Studies::TSensitivityResult &study = *shared;
    // The step is a fraction: 0.01 reads as 1 %.
    QString note = QString("Elasticities for a change of %1 % in each base value").arg(study.settings.step * 100);
    if (study.settings.replicates > 1)
        note += QString(", of the mean summary of %1 replicates").arg(study.settings.replicates);
    // The sentence on slopes appears only when such a row exists.
    if (std::ranges::any_of(study.values,
                            [](const auto &value) { return value.kind == Studies::TElasticityKind::AtZero; }))
        note += ". A base value of 0 has no elasticity: its row gives the slope, the change of each size per unit "
                "of the value, after the elasticities, and the tornado leaves it out";
    QSplitter *page = results.AddPage("Sensitivity", "Elasticities", note);
    results.AddChart(page, "TornadoChart", TornadoChart("Elasticities of the effective sizes", "Elasticity",
                                                        TornadoOf(study)));
    results.AddTable(page, "ElasticityTable", Studies::ElasticityTable(shared));
}

} // namespace StudyWindow
