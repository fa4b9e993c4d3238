// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "StudyFileError.h"
#include "StudyForm.h"
#include "StudyOptionNames.h"

// The cells and '#' lines that every study file is made of, written and read
// by the same rules so that a file read back writes the same bytes.
namespace Studies::FileFormat {

constexpr std::string_view Program = "quillmere-study";

// "# quillmere-study ": what every study file's first line begins with,
// before the version.
std::string Signature();
bool StartsAsStudyFile(std::string_view text);

// The shortest text that reads back to the same double; Inf, -Inf, NA.
std::string Number(double value);
std::string_view Flag(bool value); // TRUE, FALSE: what R and pandas read as logical
std::string_view BoxText(bool checked); // "checked", "clear": a box of the form
// A text as a cell: no tab or line end, which would break the table, no
// '#', which R and pandas take for the start of a comment anywhere in a
// line, no '"', which they take for a quote.
std::string Cell(std::string_view text);
// A text as the rest of a '#' line.
std::string CommentText(std::string_view text);
// A word of a command as a shell takes it back.
std::string ShellWord(std::string_view word);
// Appends " OPTION VALUE" to a command line.
void AddOption(std::string &command, std::string_view option, std::string_view value);

void WriteRow(std::ostream &out, const std::vector<std::string> &cells);

// Rows built in place and written in blocks, for the tables that may have
// a million of them.
class TRows {
public:
    explicit TRows(std::ostream *out = nullptr) : m_out(out) {}
    // Without a stream, into buffer, whose room is kept for reuse.
    explicit TRows(std::string &&buffer) : m_out(nullptr), m_text(std::move(buffer)) { m_text.clear(); }

    TRows &Cell(std::string_view text);     // made safe as Cell() makes it
    TRows &Number(double value);            // as Number() writes it
    TRows &Plain(std::string_view cell);    // a cell known to be safe
    TRows &Count(unsigned long long value);
    // Ends the row; with a stream, the rows go out once a block of them has
    // gathered, and without one they gather in Text().
    void End();
    // Writes what has gathered.
    void Flush();
    std::string Take() { return std::exchange(m_text, {}); }
    const std::string &Text() const { return m_text; }

private:
    void Separate();

    std::ostream *m_out;
    std::string m_text;
    bool m_empty = true;
};

// What the '#' lines before the header row hold: the program and its
// version, the study command, the base form and the study's settings.
struct THeader {
    std::string command; // after "quillmere-study ", before the options that make the form
    TStudyForm form;
    std::vector<std::pair<std::string, std::string>> settings; // "# KEY: VALUE", in order
};
void WriteHeader(std::ostream &out, const THeader &header);

// A study file taken apart: its header, its column names and its rows of
// cells, each row as long as the header row.
struct TTable {
    THeader header;
    std::string headerText; // every line up to and including the header row
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::size_t firstRowLine = 0; // 1-based line of rows[0], for messages

    // The value of a setting; throws TStudyFileError when there is none.
    const std::string &Setting(std::string_view key) const;
    // Null when there is none: a setting that earlier files did not write.
    const std::string *FindSetting(std::string_view key) const;
    // The study kind: the command's first word.
    std::string Kind() const;
};
// Throws TStudyFileError.
TTable ReadTable(std::string_view text);

// Cell readers; each throws TStudyFileError naming the line.
double ReadNumber(std::string_view cell, std::size_t line);
long long ReadCount(std::string_view cell, std::size_t line, long long low, long long high);
bool ReadFlag(std::string_view cell, std::size_t line);

// Throws TStudyFileError for line (1-based; 0 for none).
[[noreturn]] void Fail(std::size_t line, const std::string &why);

} // namespace Studies::FileFormat
