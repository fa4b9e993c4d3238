// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "DecisionStatistics.h"
#include "ResultTable.h"
#include "StudyFileKinds.h"

namespace Studies {

// For each target T the share of the runs below it and its 95 % interval:
// below_T, below_T_low, below_T_high. Row::shortfalls holds a row's
// shortfalls target by target; a row with fewer has NA for the rest.
template <typename Row>
void AddShareBelowColumns(TColumns<Row> &columns, const std::vector<double> &targets)
{
    for (std::size_t t = 0; t < targets.size(); ++t) {
        const std::string below = FileFormat::BelowName(targets[t]);
        const std::pair<const char *, double TShareBelow::*> figures[] = {
            {"", &TShareBelow::share}, {"_low", &TShareBelow::low}, {"_high", &TShareBelow::high}};
        for (const auto &[suffix, figure] : figures)
            columns.push_back({{below + suffix, below + suffix, TCellKind::Number, true},
                               // clang cannot capture a structured binding: copy it by name.
                               [t, figure = figure](const Row &row, std::size_t) {
                                   return t < row.shortfalls.size() ? TCell::Number(row.shortfalls[t]->share.*figure)
                                                                    : TCell::NA(TCellKind::Number);
                               }});
    }
}

} // namespace Studies
