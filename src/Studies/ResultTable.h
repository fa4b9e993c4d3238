// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Statistics.h"

namespace Studies {

namespace FileFormat {
class TRows;
} // namespace FileFormat

// What a column holds, which decides how its cells are written and sorted.
enum class TCellKind { Number, Count, Text, Flag };

// One cell as a study computes it. A cell that is NA holds no figure: a
// refused point's generations, a failed run's effective sizes.
struct TCell {
    TCellKind kind = TCellKind::Text;
    bool na = false;
    double number = 0;
    unsigned long long count = 0;
    bool flag = false;
    std::string text;

    static TCell Number(double value) { return {TCellKind::Number, false, value, 0, false, {}}; }
    static TCell Count(unsigned long long value) { return {TCellKind::Count, false, 0, value, false, {}}; }
    static TCell Flag(bool value) { return {TCellKind::Flag, false, 0, 0, value, {}}; }
    static TCell Text(std::string_view value) { return {TCellKind::Text, false, 0, 0, false, std::string(value)}; }
    static TCell NA(TCellKind kind) { return {kind, true, 0, 0, false, {}}; }
};

// The cell's text in a study file, which a study window shows as it is.
std::string CellText(const TCell &cell);
void AppendCell(FileFormat::TRows &row, const TCell &cell);

// A column of a table of results: its name in the file, its caption for
// people, what it holds and whether a cell may be NA.
struct TColumnHead {
    std::string name;
    std::string caption;
    TCellKind kind = TCellKind::Number;
    bool naAble = false;
};

// A column of rows of type Row: its head and how its cell is computed from
// the row and the row's place in the table (0-based).
template <typename Row>
struct TColumn {
    TColumnHead head;
    std::function<TCell(const Row &row, std::size_t index)> cell;
};

template <typename Row>
using TColumns = std::vector<TColumn<Row>>;

template <typename Row>
void AppendRow(FileFormat::TRows &out, const TColumns<Row> &columns, const Row &row, std::size_t index)
{
    for (const TColumn<Row> &column : columns)
        AppendCell(out, column.cell(row, index));
}

// The summaries of a figure over replicates, in the order every table and
// '#' line gives them: each one's name in a file and its caption.
struct TSummaryName {
    std::string_view name;
    std::string_view caption;
    double TSummaryStatistics::*statistic;
};
inline constexpr TSummaryName SummaryNames[] = {{"mean", "mean", &TSummaryStatistics::mean},
                                                {"median", "median", &TSummaryStatistics::median},
                                                {"q2.5", "2.5 %", &TSummaryStatistics::q2_5},
                                                {"q97.5", "97.5 %", &TSummaryStatistics::q97_5}};

// One table of a study's results, whatever its rows are: the study file's
// writer and the window's table both read their cells from it, so that
// what is saved and what is shown cannot differ. It keeps the result it
// reads alive.
struct TResultTable {
    std::vector<TColumnHead> columns;
    std::size_t rows = 0;
    std::function<TCell(std::size_t row, std::size_t column)> cell;

    std::vector<std::string> ColumnNames() const;
};

// The table of columns over rows(i), i < count, holding keep while it lives.
template <typename Row, typename Rows>
TResultTable MakeResultTable(TColumns<Row> columns, std::size_t count, Rows rows, std::shared_ptr<const void> keep)
{
    TResultTable table;
    for (const TColumn<Row> &column : columns)
        table.columns.push_back(column.head);
    table.rows = count;
    auto shared = std::make_shared<const TColumns<Row>>(std::move(columns));
    table.cell = [shared, rows = std::move(rows), keep = std::move(keep)](std::size_t row, std::size_t column) {
        return (*shared)[column].cell(rows(row), row);
    };
    return table;
}

// The header row and every row, as a study file holds them.
void WriteTableRows(std::ostream &out, const TResultTable &table);

} // namespace Studies
