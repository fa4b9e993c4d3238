// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultTable.h"

#include "StudyFileFormat.h"

namespace Studies {

// Turns table cells into file text, one at a time or as a whole table. Both ways go through
// AppendCell, so a single cell's text follows the same rules as the cell in a written table. NA is
// tested before the kind, since an NA cell still has a kind and would otherwise be written as its
// placeholder zero or empty text.
void AppendCell(FileFormat::TRows &row, const TCell &cell)
{
    if (cell.na) {
        row.Plain("NA");
        return;
    }
    switch (cell.kind) {
    case TCellKind::Number: row.Number(cell.number); break;
    case TCellKind::Count: row.Count(cell.count); break;
    case TCellKind::Flag: row.Plain(FileFormat::Flag(cell.flag)); break;
    case TCellKind::Text: row.Cell(cell.text); break;
    }
}

std::string CellText(const TCell &cell)
{
    FileFormat::TRows row;
    AppendCell(row, cell);
    return row.Take();
}

std::vector<std::string> TResultTable::ColumnNames() const
{
    std::vector<std::string> names;
    for (const TColumnHead &column : columns)
        names.push_back(column.name);
    return names;
}

void WriteTableRows(std::ostream &out, const TResultTable &table)
{
    FileFormat::WriteRow(out, table.ColumnNames());
    FileFormat::TRows row(&out);
    for (std::size_t i = 0; i < table.rows; ++i) {
        for (std::size_t column = 0; column < table.columns.size(); ++column)
            AppendCell(row, table.cell(i, column));
        row.End();
    }
    row.Flush();
}

} // namespace Studies
