// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTable.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace Embedding {

namespace {

// Turns tab-separated text into typed columns. ReadTabSeparated splits the text into '#' notes,
// names and rows of cells; TypedTable then hands each column to TypedColumn, which picks the first
// kind that every non-missing cell passes and converts the cells. The kind is settled over the
// whole column before a cell is stored, since AddNA pads the vector that belongs to that kind.
// Cells are indexed without a bounds check, so each row needs at least as many cells as there are
// names; ReadTabSeparated checks this before typing.
bool Missing(std::string_view cell) { return cell.empty() || cell == "NA"; }

std::optional<double> NumberOf(std::string_view cell)
{
    if (cell == "Inf")
        return std::numeric_limits<double>::infinity();
    if (cell == "-Inf")
        return -std::numeric_limits<double>::infinity();
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be the cell's end:
    // "12kg" would otherwise read as 12.
    if (error != std::errc() || end != cell.data() + cell.size())
        return std::nullopt;
    return value;
}

// R reads a whole number as integer while it fits into 32 bits.
bool IsCount(std::string_view cell)
{
    // 2147483647 still passes; 2147483648 is out of range here, and its column falls through to
    // Number.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size();
}

bool IsFlag(std::string_view cell) { return cell == "TRUE" || cell == "FALSE"; }

template <typename Test>
bool All(const std::vector<std::vector<std::string>> &rows, std::size_t column, Test test)
{
    for (const auto &row : rows)
        if (!Missing(row[column]) && !test(row[column]))
            return false;
    return true;
}

TDataColumn TypedColumn(const std::string &name, const std::vector<std::vector<std::string>> &rows, std::size_t at)
{
    // The tests run from narrow to wide, because a whole number also passes as a number: the cells
    // 1, NA, 2.5 fail IsFlag at 1 and IsCount at 2.5, and so make a Number column.
    TDataColumn column;
    column.name = name;
    // A column with nothing in it is logical NA in R.
    if (All(rows, at, IsFlag))
        column.kind = TCellKind::Flag;
    else if (All(rows, at, IsCount))
        column.kind = TCellKind::Count;
    else if (All(rows, at, [](std::string_view cell) { return NumberOf(cell).has_value(); }))
        column.kind = TCellKind::Number;
    else
        column.kind = TCellKind::Text;
    for (const auto &row : rows) {
        const std::string &cell = row[at];
        if (column.kind == TCellKind::Text) {
            // Only here do empty and NA differ: both store an empty text, and the na entry tells
            // them apart.
            column.texts.push_back(cell == "NA" ? std::string() : cell);
            column.na.push_back(cell == "NA");
        } else if (Missing(cell)) {
            column.AddNA();
        } else if (column.kind == TCellKind::Flag) {
            column.flags.push_back(cell == "TRUE");
            column.na.push_back(false);
        } else {
            // The optional holds a value, as every non-missing cell of a Count or Number column
            // passed its test above.
            column.AddNumber(*NumberOf(cell));
        }
    }
    return column;
}

std::vector<std::string> Cells(std::string_view line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

} // namespace

void TDataColumn::AddNumber(double value)
{
    numbers.push_back(value);
    na.push_back(false);
}

void TDataColumn::AddNA()
{
    // The filler keeps the value vector as long as na, so one row index serves both.
    if (kind == TCellKind::Text)
        texts.emplace_back();
    else if (kind == TCellKind::Flag)
        flags.push_back(false);
    else
        numbers.push_back(std::numeric_limits<double>::quiet_NaN());
    na.push_back(true);
}

TDataTable TypedTable(const std::vector<std::string> &names, const std::vector<std::vector<std::string>> &rows)
{
    TDataTable table;
    for (std::size_t column = 0; column < names.size(); ++column)
        table.columns.push_back(TypedColumn(names[column], rows, column));
    return table;
}

TDataTable ReadTabSeparated(std::string_view text)
{
    std::vector<std::string> notes;
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    bool header = false;
    std::size_t start = 0;
    std::size_t lineNumber = 0;
    // A line break at the very end leaves start at text.size(), so it adds no empty last line.
    while (start < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Notes are taken wherever they stand, even between rows, and still count in lineNumber,
        // so that an error names the line of the text.
        if (line.starts_with('#')) {
            line.remove_prefix(line.starts_with("# ") ? 2 : 1);
            notes.emplace_back(line);
        } else if (!header) {
            names = Cells(line);
            header = true;
        } else if (!line.empty()) {
            rows.push_back(Cells(line));
            if (rows.back().size() != names.size())
                throw TTableError("line " + std::to_string(lineNumber) + ": " + std::to_string(rows.back().size())
                                  + " cells where the header row names " + std::to_string(names.size()));
        }
    }
    if (!header)
        throw TTableError("no header row: the file holds no table");
    TDataTable table = TypedTable(names, rows);
    table.notes = std::move(notes);
    return table;
}

} // namespace Embedding
