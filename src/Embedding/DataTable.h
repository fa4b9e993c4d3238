// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Studies/ResultTable.h"

namespace Embedding {

// What a column holds, as a study table's cells do, and as R and pandas
// hold it: doubles, whole numbers, texts or logicals.
using Studies::TCellKind;

// One column of a table, any of its cells NA.
struct TDataColumn {
    std::string name;
    TCellKind kind = TCellKind::Number;
    std::vector<double> numbers;    // Number and Count
    std::vector<char> flags;        // Flag
    std::vector<std::string> texts; // Text
    std::vector<char> na;           // one per row, every kind

    std::size_t Rows() const { return na.size(); }
    void AddNumber(double value);
    void AddNA();
};

// A table in columns, as a data frame is made; `notes` are the '#' lines
// that came with it, without their "# ".
struct TDataTable {
    std::vector<TDataColumn> columns;
    std::vector<std::string> notes;

    std::size_t Rows() const { return columns.empty() ? 0 : columns.front().Rows(); }
};

// The tables of one study or file, each under its name.
using TNamedTables = std::vector<std::pair<std::string, TDataTable>>;

// Cells as a tab-separated file holds them, typed column by column the way
// R's read.delim types them: NA and empty cells missing; a column of TRUE
// and FALSE logical, of whole numbers a count, of numbers (Inf and -Inf
// among them) numeric, anything else text with "" kept.
TDataTable TypedTable(const std::vector<std::string> &names, const std::vector<std::vector<std::string>> &rows);

class TTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole tab-separated table: '#' lines, the header row, then the rows.
// Throws TTableError for a row whose cells the header does not name.
TDataTable ReadTabSeparated(std::string_view text);

} // namespace Embedding
