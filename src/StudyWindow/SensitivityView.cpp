// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"
#include "StudyNumber.h"

#include "StudyCharts.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include <QSplitter>

namespace StudyWindow {

namespace {

// Turns the study's rows, one per parameter, into one set of bars per effective size. Within a
// set, the n-th value belongs to the n-th category.
TTornado TornadoOf(const Studies::TSensitivityResult &study)
{
    TTornado tornado;
    // Every set gets its empty list before the next loop writes to it by the enum's number. This
    // holds only while AllNe lists the sizes in the order of their numbers, from 0.
    for (Studies::TNe ne : Studies::AllNe) {
        tornado.sets << Utf8(Studies::NeName(ne));
        tornado.values.emplace_back();
    }
    // Values are passed on as they are. TornadoChart draws one that is not finite as a bar of
    // length 0, so the table is the place to tell it from a true zero.
    for (const Studies::TElasticity &value : study.values) {
        tornado.categories << Utf8(value.parameter);
        for (Studies::TNe ne : Studies::AllNe)
            tornado.values[static_cast<int>(ne)].push_back(Studies::At(value.elasticity, ne));
    }
    return tornado;
}

TTableData ElasticityTable(const Studies::TSensitivityResult &study)
{
    TTableData table{{"parameter", "value", "minus", "plus", "NeI elasticity", "Net elasticity", "Nea elasticity",
                      "note"},
                     {}};
    for (const Studies::TElasticity &value : study.values) {
        // The note starts with the kind of elasticity; a message, if there is one, follows after a
        // colon.
        QString note = Utf8(Studies::ElasticityKindName(value.kind));
        if (!value.message.empty())
            note += ": " + Utf8(value.message);
        table.rows.append({Utf8(value.parameter), Utf8(value.value), Utf8(value.minus), Utf8(value.plus),
                           Studies::At(value.elasticity, Studies::TNe::NeI),
                           Studies::At(value.elasticity, Studies::TNe::Net),
                           Studies::At(value.elasticity, Studies::TNe::Nea), note});
    }
    return table;
}

} // namespace

void ShowSensitivity(TStudyResults &results, const Studies::TSensitivityResult &study)
{
    // The step is kept as a fraction: 0.01 is shown as 1 %.
    QString note = QString("Elasticities for a change of %1 % in each base value").arg(study.settings.step * 100);
    // A single replicate has no mean to speak of, so the addition is left out.
    if (study.settings.replicates > 1)
        note += QString(", of the mean summary of %1 replicates").arg(study.settings.replicates);
    QSplitter *page = results.AddPage("Sensitivity", "Elasticities", note);
    results.AddChart(page, "TornadoChart", TornadoChart("Elasticities of the effective sizes", "Elasticity",
                                                        TornadoOf(study)));
    results.AddTable(page, "ElasticityTable", ElasticityTable(study));
}

} // namespace StudyWindow
