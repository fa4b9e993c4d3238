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

// One column a summary: NaN, written NA, where there is no figure.
void AddFigures(TColumns<TElasticity> &columns, const std::string &name, const std::string &caption,
                TNeValues TElasticity::*figures)
{
    for (TNe ne : AllNe)
        columns.push_back({{std::string(NeName(ne)) + name, std::string(NeName(ne)) + caption, TCellKind::Number, true},
                           [ne, figures](const TElasticity &elasticity, std::size_t) {
                               return TCell::Number(At(elasticity.*figures, ne));
                           }});
}

} // namespace

// The elasticities come first, where a window of any width shows them.
TResultTable ElasticityTable(std::shared_ptr<const TSensitivityResult> result)
{
    TColumns<TElasticity> columns = {TextColumn("parameter", &TElasticity::parameter)};
    AddFigures(columns, "_elasticity", " elasticity", &TElasticity::elasticity);
    for (auto [name, text] : {std::pair("value", &TElasticity::value), std::pair("minus", &TElasticity::minus),
                              std::pair("plus", &TElasticity::plus)})
        columns.push_back(TextColumn(name, text));
    AddFigures(columns, "_slope_per_unit", " slope per unit", &TElasticity::slope);
    columns.push_back({{"note", "note", TCellKind::Text},
                       [](const TElasticity &elasticity, std::size_t) { return TCell::Text(Note(elasticity)); }});
    const TSensitivityResult *study = result.get();
    return MakeResultTable(std::move(columns), study->values.size(),
                           [study](std::size_t i) -> const TElasticity & { return study->values[i]; },
                           std::move(result));
}

} // namespace Studies
