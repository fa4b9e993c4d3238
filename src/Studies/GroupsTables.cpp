// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyTables.h"

namespace Studies {

namespace {

// A figure of the answer, NA where no number of groups reaches the target.
template <typename Figure>
TColumn<TGroupsResult> Answer(std::string name, std::string caption, TCellKind kind, Figure figure)
{
    // The figure is computed only when the target was reached, so the zeros of an unfilled result
    // do not show as answers and Ne/N is not formed from them. The kind is captured so that an NA
    // cell keeps the kind of its column.
    return {{name, caption, kind, true}, [kind, figure](const TGroupsResult &result, std::size_t) {
                return result.reached ? figure(result) : TCell::NA(kind);
            }};
}

} // namespace

TResultTable GroupsTable(std::shared_ptr<const TGroupsResult> result)
{
    using R = const TGroupsResult &;
    // The order is part of the file format: ReadGroups picks the cells by position, from the
    // target at 0 to monotone at 9. A column added or moved here must be followed there.
    TColumns<TGroupsResult> columns = {
        {{"target", "target", TCellKind::Number},
         [](R r, std::size_t) { return TCell::Number(r.settings.target); }},
        {{"summary", "summary", TCellKind::Text},
         [](R r, std::size_t) { return TCell::Text(NeName(r.settings.summary)); }},
        Answer("groups", "groups", TCellKind::Number, [](R r) { return TCell::Number(r.groups); }),
        Answer("whole_groups", "whole groups", TCellKind::Count,
               [](R r) { return TCell::Count(static_cast<unsigned long long>(r.wholeGroups)); }),
        Answer("Ne", "Ne", TCellKind::Number, [](R r) { return TCell::Number(r.ne); }),
        Answer("N", "N", TCellKind::Number, [](R r) { return TCell::Number(r.census); }),
        Answer("Ne_per_N", "Ne/N", TCellKind::Number, [](R r) { return TCell::Number(r.ne / r.census); }),
        Answer("beyond_form", "beyond the form", TCellKind::Flag, [](R r) { return TCell::Flag(r.beyondForm); }),
        {{"note", "note", TCellKind::Text}, [](R r, std::size_t) { return TCell::Text(r.note); }},
        {{"monotone", "monotone", TCellKind::Flag}, [](R r, std::size_t) { return TCell::Flag(r.monotone); }},
    };
    // Taken before the shared pointer is moved. The row function captures this pointer because the
    // order in which the arguments below are evaluated is not fixed.
    const TGroupsResult *study = result.get();
    return MakeResultTable(std::move(columns), 1, [study](std::size_t) -> R { return *study; }, std::move(result));
}

// One row for each number of groups evaluated, with a column for each summary after the groups.
TResultTable CurveTable(std::shared_ptr<const TGroupsResult> result)
{
    TColumns<TGroupsPoint> columns = {{{"groups", "groups", TCellKind::Number}, [](const TGroupsPoint &point, std::size_t) {
                                           return TCell::Number(point.groups);
                                       }}};
    for (TNe ne : AllNe)
        columns.push_back({{std::string(NeName(ne)), std::string(NeName(ne)), TCellKind::Number, true},
                           [ne](const TGroupsPoint &point, std::size_t) { return TCell::Number(At(point.ne, ne)); }});
    const TGroupsResult *study = result.get();
    // The size is read through `study`, as `result` may already have been moved from within this
    // call.
    return MakeResultTable(std::move(columns), study->curve.size(),
                           [study](std::size_t i) -> const TGroupsPoint & { return study->curve[i]; },
                           std::move(result));
}

} // namespace Studies
