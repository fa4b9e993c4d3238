// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Records {

// A line of a records file that is refused, and why.
struct TLineProblem {
    int line = 0;
    std::string reason;
};

struct TTableRow {
    int line = 0;
    std::vector<std::string> fields; // trimmed, one per column of the header
};

// A table as field workers keep them: a header row naming the columns in
// any order, then one row per record. A TAB in the header makes it a TSV
// file, otherwise it is CSV (fields may be quoted, "" inside quotes is a
// quote). Blank lines and lines that start with # are skipped.
struct TRecordTable {
    int headerLine = 0;
    std::vector<std::string> columns; // as the header names them, in lower case
    std::vector<TTableRow> rows;
    std::vector<TLineProblem> badRows; // rows that are not rows of this table

    // The position of a column, case-insensitively; nothing when the header has none of that name.
    std::optional<std::size_t> Column(std::string_view name) const;
};

// The text with its ASCII letters in lower case: how the tables' column
// names and sexes are compared.
std::string LowerCase(std::string_view text);

// A table, or why the file as a whole is no table (nothing but comments,
// a header naming a column twice): the line of the header and the reason.
std::variant<TRecordTable, TLineProblem> ReadRecordTable(std::string_view text);

} // namespace Records
