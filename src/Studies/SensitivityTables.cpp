// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyTables.h"

namespace Studies {

namespace {

// Empty for a central difference; otherwise how the figure was formed and
// the form's message where it refused a side.
std::string Note(const TElasticity &elasticity)
{
    if (elasticity.kind == TElasticityKind::Central && elasticity.message.empty())
        return "";
    std::string note(ElasticityKindName(elasticity.kind));
    if (!elasticity.message.empty())
        note += ": " + elasticity.message;
    return note;
}

TColumn<TElasticity> TextColumn(std::string name, std::string TElasticity::*text)
{
    return {{name, name, TCellKind::Text},
            [text](const TElasticity &elasticity, std::size_t) { return TCell::Text(elasticity.*text); }};
}

} // namespace

TResultTable ElasticityTable(std::shared_ptr<const TSensitivityResult> result)
{
    TColumns<TElasticity> columns = {TextColumn("parameter", &TElasticity::parameter),
                                     TextColumn("value", &TElasticity::value), TextColumn("minus", &TElasticity::minus),
                                     TextColumn("plus", &TElasticity::plus)};
    // NaN, written NA, where there is no figure.
    for (TNe ne : AllNe)
        columns.push_back({{std::string(NeName(ne)) + "_elasticity", std::string(NeName(ne)) + " elasticity",
                            TCellKind::Number, true},
                           [ne](const TElasticity &elasticity, std::size_t) {
                               return TCell::Number(At(elasticity.elasticity, ne));
                           }});
    columns.push_back({{"note", "note", TCellKind::Text},
                       [](const TElasticity &elasticity, std::size_t) { return TCell::Text(Note(elasticity)); }});
    const TSensitivityResult *study = result.get();
    return MakeResultTable(std::move(columns), study->values.size(),
                           [study](std::size_t i) -> const TElasticity & { return study->values[i]; },
                           std::move(result));
}

} // namespace Studies
