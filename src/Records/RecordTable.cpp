// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordTable.h"

#include <algorithm>

#include "Ecoform/form/QuotedText.h"

namespace Records {

namespace {

// Turns the text of a records file into a header and rows of trimmed fields, or into one problem
// that refuses the file. ReadRecordTable takes the lines in turn: each is checked as UTF-8 first,
// blank and # lines are passed over, and the first line left is the header, which fixes the
// separator and the number of fields a row must have. A fault up to and including the header ends
// the reading, while a later one only adds its line to badRows. Line numbers count skipped lines
// too, so they match what a text editor shows.
std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether the bytes are UTF-8 as a text file holds it: no overlong forms, no
// surrogates, nothing past U+10FFFF, no NUL.
bool IsUtf8Text(std::string_view text)
{
    // The loop has no step of its own: each pass moves i past one whole character.
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0)
            return false;
        if (byte < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        if ((byte & 0xE0) == 0xC0) {
            length = 2;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            code = byte & 0x07;
        } else {
            return false;
        }
        // A character cut off by the end of the line is refused here, before the loop below would
        // read past the text.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: C3 A9 starts as 0x03, becomes 0xC0 when shifted,
            // and ends as 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, so the first two entries only fill places. C0 AF decodes to 0x2F,
        // below the 0x80 that two bytes must reach, and is refused as overlong.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The fields of one line, or the reason it cannot be split.
std::variant<std::vector<std::string>, std::string> SplitLine(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    if (separator == '\t') {
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find('\t', start);
            // At the last field end is npos, and substr cuts the oversized count to the rest of
            // the line. Quotes mean nothing here, and two TABs in a row give an empty field.
            fields.emplace_back(Trimmed(line.substr(start, end - start)));
            if (end == std::string_view::npos)
                return fields;
            start = end + 1;
        }
    }
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        std::string field;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                if (i >= line.size())
                    return std::string("a quoted field is not closed on its line");
                if (line[i] == '"') {
                    // A doubled quote is tested before a closing one, so "a ""b""" reads as a "b".
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            // The \r of a CRLF line end stays on the line and must pass here, or a quoted last
            // field would be refused.
            while (i < line.size() && (line[i] == ' ' || line[i] == '\r'))
                ++i;
            if (i < line.size() && line[i] != ',')
                return std::string("text after the closing quote of a field");
        } else {
            const std::size_t end = std::min(line.find(',', i), line.size());
            field = Trimmed(line.substr(i, end - i));
            i = end;
        }
        fields.push_back(std::move(field));
        // Only a field that ends at a comma goes on to another, so "a," gives two fields, the
        // second empty.
        if (i >= line.size())
            return fields;
        ++i; // the comma
    }
}

bool Skipped(std::string_view line)
{
    // Trimming first lets an indented # count as a comment, and the empty test keeps front() off
    // an empty view.
    const std::string_view text = Trimmed(line);
    return text.empty() || text.front() == '#';
}

} // namespace

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::optional<std::size_t> TRecordTable::Column(std::string_view name) const
{
    // Works because ReadRecordTable stores the names already in lower case.
    const auto found = std::ranges::find(columns, LowerCase(name));
    if (found == columns.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - columns.begin());
}

std::variant<TRecordTable, TLineProblem> ReadRecordTable(std::string_view text)
{
    // Left in place, a byte order mark would become part of the first column's name and no lookup
    // would find it.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    TRecordTable table;
    char separator = ',';
    bool header = false;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack its newline; start then passes the size and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // This comes before the skipping, so bad bytes in a comment count too: above the header
        // they refuse the whole file.
        if (!IsUtf8Text(line)) {
            if (!header)
                return TLineProblem{number, "not UTF-8 text"};
            table.badRows.push_back({number, "not UTF-8 text"});
            continue;
        }
        if (Skipped(line))
            continue;
        if (!header) {
            header = true;
            table.headerLine = number;
            separator = line.find('\t') != std::string_view::npos ? '\t' : ',';
            auto names = SplitLine(line, separator);
            if (const auto *reason = std::get_if<std::string>(&names))
                return TLineProblem{number, *reason};
            for (const std::string &name : std::get<std::vector<std::string>>(names)) {
                std::string column = LowerCase(name);
                if (column.empty())
                    return TLineProblem{number, "a column of the header has no name"};
                // Compared in lower case, so a header "ID,id" is refused as naming a column twice.
                if (std::ranges::find(table.columns, column) != table.columns.end())
                    return TLineProblem{number, "the header names the column " + Ecoform::QuotedText(name) + " twice"};
                table.columns.push_back(std::move(column));
            }
            continue;
        }
        auto fields = SplitLine(line, separator);
        if (const auto *reason = std::get_if<std::string>(&fields)) {
            table.badRows.push_back({number, *reason});
            continue;
        }
        auto &values = std::get<std::vector<std::string>>(fields);
        if (values.size() != table.columns.size()) {
            table.badRows.push_back({number, std::to_string(values.size()) + " fields where the header names "
                                                 + std::to_string(table.columns.size()) + " columns"});
            continue;
        }
        table.rows.push_back({number, std::move(values)});
    }
    if (!header)
        return TLineProblem{std::max(number, 1), "no header line: the file holds no table"};
    return table;
}

} // namespace Records
