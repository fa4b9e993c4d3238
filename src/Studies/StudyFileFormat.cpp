// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyFileFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Ecoform/form/DefaultValues.h"
#include "Ecoform/form/QuotedText.h"
#include "Ecoform/report/TableNumbers.h"

namespace Studies::FileFormat {

namespace {

// Writes and reads the parts common to study files: '#' lines, header row and tab-separated cells.
// WriteHeader emits the program line, the command, every edit, every box and then the settings,
// and ReadTable walks the same sequence, so a change of order or spelling on one side must be made
// on the other. TRows gathers rows in a string and may pass them on to a stream in blocks. The
// reading functions report bad input by throwing TStudyFileError, mostly through Fail, which puts
// the line number in front.
constexpr std::string_view CommandKey = "command";
constexpr std::string_view Checked = "checked";
constexpr std::string_view Clear = "clear";

std::string CommentLine(std::string_view key, std::string_view value)
{
    return "# " + std::string(key) + ": " + CommentText(value) + "\n";
}

// The value of "# KEY: VALUE", or nullopt when line is not one for key.
std::optional<std::string_view> CommentValue(std::string_view line, std::string_view key)
{
    // The 4 counts "# " and ": ", so "# command: " is the shortest line that matches "command" and
    // gives an empty value. The size test comes first because substr throws when its start lies
    // past the end.
    if (line.size() < key.size() + 4 || line.substr(0, 2) != "# " || line.substr(2, key.size()) != key
        || line.substr(2 + key.size(), 2) != ": ")
        return std::nullopt;
    return line.substr(key.size() + 4);
}

} // namespace

std::string Signature() { return "# " + std::string(Program) + " "; }

bool StartsAsStudyFile(std::string_view text) { return text.starts_with(Signature()); }

void Fail(std::size_t line, const std::string &why)
{
    throw TStudyFileError(line == 0 ? why : "line " + std::to_string(line) + ": " + why);
}

std::string Number(double value) { return Ecoform::TableNumber(value); }

std::string_view Flag(bool value) { return value ? "TRUE" : "FALSE"; }

std::string_view BoxText(bool checked) { return checked ? Checked : Clear; }

std::string Cell(std::string_view text)
{
    // Goes through a TRows without a stream, so the replacement rules stand in one place; the
    // first cell of a row gets no tab in front.
    return TRows().Cell(text).Text();
}

std::string CommentText(std::string_view text)
{
    std::string comment(text);
    // A line end inside a value would start a new line, which ReadTable would take for another '#'
    // line or for the header row.
    std::replace_if(comment.begin(), comment.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return comment;
}

void AddOption(std::string &command, std::string_view option, std::string_view value)
{
    // The value is appended as it stands; a caller whose value may hold spaces or quotes passes it
    // through ShellWord first.
    command.append(" ").append(option).append(" ").append(value);
}

std::string ShellWord(std::string_view word)
{
    // An empty word is not plain: it becomes '' since a shell would otherwise drop it.
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
               || std::string_view("_.,:=/+@%-").find(c) != std::string_view::npos;
    });
    if (plain)
        return std::string(word);
    // Nothing is special between single quotes except the quote itself, which is written by
    // closing, escaping and reopening: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

void WriteRow(std::ostream &out, const std::vector<std::string> &cells)
{
    // Cells go out unchanged, so the caller must already have made them fit for a table.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out << '\t';
        out << cells[i];
    }
    out << '\n';
}

void TRows::Separate()
{
    // m_empty says that the current row has no cell yet. The text itself cannot tell, as it may
    // hold earlier rows, or a first cell that is empty.
    if (!m_empty)
        m_text += '\t';
    m_empty = false;
}

TRows &TRows::Cell(std::string_view text)
{
    Separate();
    // The text is appended first and repaired in place only if it holds one of the five
    // characters. Starting at this cell leaves the tabs and line ends already written untouched.
    // Each replacement is one character for one: a#b"c becomes a?b'c.
    const std::size_t start = m_text.size();
    m_text += text;
    if (text.find_first_of("\t\n\r#\"") == std::string_view::npos)
        return *this;
    for (std::size_t i = start; i < m_text.size(); ++i) {
        char &c = m_text[i];
        c = c == '\t' || c == '\n' || c == '\r' ? ' ' : c == '#' ? '?' : c == '"' ? '\'' : c;
    }
    return *this;
}

TRows &TRows::Number(double value)
{
    Separate();
    Ecoform::AppendTableNumber(m_text, value);
    return *this;
}

TRows &TRows::Plain(std::string_view cell)
{
    Separate();
    m_text += cell;
    return *this;
}

TRows &TRows::Count(unsigned long long value)
{
    Separate();
    // The largest 64-bit value has 20 digits, so to_chars has room and its error code need not be
    // looked at.
    char digits[24];
    m_text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    return *this;
}

void TRows::End()
{
    m_text += '\n';
    m_empty = true;
    // Rows are handed over once 65536 bytes have gathered, and only at the end of a row. What
    // remains after the last row stays in m_text until the caller calls Flush.
    constexpr std::size_t Block = 1 << 16;
    if (m_out && m_text.size() >= Block)
        Flush();
}

void TRows::Flush()
{
    // Without a stream the gathered text is cleared all the same, so such a caller fetches it with
    // Take or Text instead.
    if (m_out)
        m_out->write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
    m_text.clear();
}

// The options that make a new window's form into this one: the boxes
// checked, the mode boxes first, then each edit that does not hold its
// default text.
std::string FormOptions(const TStudyForm &form)
{
    std::string options;
    for (int check = 0; check < Ecoform::CheckCount; ++check)
        if (form.checked[check])
            AddOption(options, OptionNames::Check, Ecoform::ControlName(static_cast<Ecoform::TCheck>(check)));
    const Ecoform::TEditTexts &defaults = Ecoform::DefaultEditTexts();
    // An edit left out here is one a new form already holds. The whole NAME=TEXT is quoted as one
    // word, so spaces in the text do not split it.
    for (int edit = 0; edit < Ecoform::EditCount; ++edit)
        if (form.texts[edit] != defaults[edit])
            AddOption(options, OptionNames::Set,
                      ShellWord(std::string(Ecoform::ControlName(static_cast<Ecoform::TEdit>(edit))) + "=" + form.texts[edit]));
    return options;
}

void WriteHeader(std::ostream &out, const THeader &header)
{
    // This line must begin with exactly what Signature returns, or StartsAsStudyFile refuses the
    // file.
    out << "# " << Program << ' ' << QUILLMERE_VERSION << '\n';
    // A command that repeats the study as it stands.
    out << CommentLine(CommandKey, std::string(Program) + " " + header.command + FormOptions(header.form));
    // Every edit and box is written, also those at their defaults, since ReadTable expects each by
    // name in enumeration order.
    for (int edit = 0; edit < Ecoform::EditCount; ++edit)
        out << CommentLine(Ecoform::ControlName(static_cast<Ecoform::TEdit>(edit)), header.form.texts[edit]);
    for (int check = 0; check < Ecoform::CheckCount; ++check)
        out << CommentLine(Ecoform::ControlName(static_cast<Ecoform::TCheck>(check)),
                           BoxText(header.form.checked[check]));
    for (const auto &[key, value] : header.settings)
        out << CommentLine(key, value);
}

const std::string *TTable::FindSetting(std::string_view key) const
{
    // Where a key is repeated, the first one counts. The pointer refers into the table and lasts
    // no longer than its settings do.
    for (const auto &[name, value] : header.settings)
        if (name == key)
            return &value;
    return nullptr;
}

const std::string &TTable::Setting(std::string_view key) const
{
    if (const std::string *value = FindSetting(key))
        return *value;
    throw TStudyFileError("the file does not say its " + std::string(key));
}

// A command without a space is its own kind: find gives npos, and substr then takes the whole
// text.
std::string TTable::Kind() const { return header.command.substr(0, header.command.find(' ')); }

TTable ReadTable(std::string_view text)
{
    if (text.empty())
        throw TStudyFileError("the file is empty");
    // Every line, the last included, must end in '\n'. The splitting below relies on it: find
    // always succeeds, and no empty line is added at the end.
    if (text.back() != '\n')
        throw TStudyFileError("the last line has no line end; the file may be cut short");
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }

    TTable table;
    if (!StartsAsStudyFile(text))
        Fail(1, "not a study file of " + std::string(Program));
    std::size_t at = 1;
    const auto next = [&](std::string_view key) -> std::string_view {
        const auto value = at < lines.size() ? CommentValue(lines[at], key) : std::nullopt;
        if (!value)
            Fail(at + 1, "expected the line '# " + std::string(key) + ": ...'");
        ++at;
        return *value;
    };
    const std::string_view command = next(CommandKey);
    const std::string commandStart = std::string(Program) + " ";
    // next has already moved on, so at is now the 1-based number of the line just read; the
    // messages inside next need at + 1.
    if (command.substr(0, commandStart.size()) != commandStart)
        Fail(at, "the command is not one of " + std::string(Program));
    table.header.command = command.substr(commandStart.size());
    for (int edit = 0; edit < Ecoform::EditCount; ++edit)
        table.header.form.texts[edit] = next(Ecoform::ControlName(static_cast<Ecoform::TEdit>(edit)));
    for (int check = 0; check < Ecoform::CheckCount; ++check) {
        const std::string_view state = next(Ecoform::ControlName(static_cast<Ecoform::TCheck>(check)));
        if (state != Checked && state != Clear)
            Fail(at, "a box is either checked or clear");
        table.header.form.checked[check] = state == Checked;
    }
    for (; at < lines.size() && lines[at].substr(0, 2) == "# "; ++at) {
        const std::string_view line = lines[at].substr(2);
        // The first ": " divides key from value, so a value may contain ": " but a key may not.
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos)
            Fail(at + 1, "expected '# KEY: VALUE'");
        table.header.settings.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    }
    if (at == lines.size())
        Fail(at, "the header row is missing");

    for (std::size_t start = 0;;) {
        // At the last column tab is npos, and substr cuts the oversized length down to the rest of
        // the line. An empty line gives one empty cell.
        const std::size_t tab = lines[at].find('\t', start);
        table.columns.emplace_back(lines[at].substr(start, tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    ++at;
    // The lines are views into text, so pointer differences give the offset just past the header
    // row; the + 1 takes in its line end.
    table.headerText = text.substr(0, static_cast<std::size_t>(lines[at - 1].data() + lines[at - 1].size() + 1 - text.data()));
    table.firstRowLine = at + 1;
    for (; at < lines.size(); ++at) {
        std::vector<std::string> &row = table.rows.emplace_back();
        for (std::size_t start = 0;;) {
            const std::size_t tab = lines[at].find('\t', start);
            row.emplace_back(lines[at].substr(start, tab - start));
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        // Readers can index a row by column without a check of their own because rows of another
        // length stop here.
        if (row.size() != table.columns.size())
            Fail(at + 1, std::to_string(row.size()) + " cells where the header has " + std::to_string(table.columns.size()));
    }
    return table;
}

double ReadNumber(std::string_view cell, std::size_t line)
{
    if (cell == "NA")
        return std::numeric_limits<double>::quiet_NaN();
    if (cell == "Inf" || cell == "-Inf")
        return cell[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    double value = 0;
    const char *end = cell.data() + cell.size();
    // from_chars also accepts spellings such as "inf" and "nan". The first character rules these
    // out, and isfinite catches them after a minus sign, so Inf, -Inf and NA remain the only
    // special spellings.
    const bool numeric = !cell.empty() && (std::isdigit(static_cast<unsigned char>(cell[0])) || cell[0] == '-' || cell[0] == '.');
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    // stop != end refuses trailing text, as in "1.5x"; a value too large for a double comes back
    // as an error code.
    if (!numeric || error != std::errc() || stop != end || !std::isfinite(value))
        Fail(line, Ecoform::QuotedText(cell) + " is not a number");
    return value;
}

long long ReadCount(std::string_view cell, std::size_t line, long long low, long long high)
{
    const auto value = Ecoform::ReadWholeNumber(cell, low, high);
    if (!value)
        Fail(line, Ecoform::QuotedText(cell) + " is not a whole number from " + std::to_string(low) + " to "
                       + std::to_string(high));
    return *value;
}

bool ReadFlag(std::string_view cell, std::size_t line)
{
    if (cell != "TRUE" && cell != "FALSE")
        Fail(line, Ecoform::QuotedText(cell) + " is neither TRUE nor FALSE");
    return cell == "TRUE";
}

} // namespace Studies::FileFormat
