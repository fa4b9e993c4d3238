// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"

#include "StudyCharts.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include <QSplitter>

namespace StudyWindow {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

TTornado TornadoOf(const Studies::TSensitivityResult &study)
{
    TTornado tornado;
    for (Studies::TNe ne : Studies::AllNe) {
        tornado.sets << Text(Studies::NeName(ne));
        tornado.values.emplace_back();
    }
    for (const Studies::TElasticity &value : study.values) {
        tornado.categories << Text(value.parameter);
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
        QString note = Text(Studies::ElasticityKindName(value.kind));
        if (!value.message.empty())
            note += ": " + Text(value.message);
        table.rows.append({Text(value.parameter), Text(value.value), Text(value.minus), Text(value.plus),
                           Studies::At(value.elasticity, Studies::TNe::NeI),
                           Studies::At(value.elasticity, Studies::TNe::Net),
                           Studies::At(value.elasticity, Studies::TNe::Nea), note});
    }
    return table;
}

} // namespace

void ShowSensitivity(TStudyResults &results, const Studies::TSensitivityResult &study)
{
    QString note = QString("Elasticities for a change of %1 % in each base value").arg(study.settings.step * 100);
    if (study.settings.replicates > 1)
        note += QString(", of the mean summary of %1 replicates").arg(study.settings.replicates);
    QSplitter *page = results.AddPage("Sensitivity", "Elasticities", note);
    results.AddChart(page, "TornadoChart", TornadoChart("Elasticities of the effective sizes", "Elasticity",
                                                        TornadoOf(study)));
    results.AddTable(page, "ElasticityTable", ElasticityTable(study));
}

} // namespace StudyWindow
