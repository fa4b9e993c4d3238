// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsResamples.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "Ecoform/form/QuotedText.h"
#include "StudyControl.h"

namespace Studies {

namespace {

// More resamples than any bootstrap draws; far fewer than memory would hold.
constexpr long long MostResamples = 10000000;

// Empty cells are kept, so a row ending in a tab has one more, empty, cell. The views point into
// the caller's text and are valid only as long as it is.
std::vector<std::string_view> Cells(std::string_view line)
{
    std::vector<std::string_view> cells;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab the length is huge, and substr cuts it to the rest of the line.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

} // namespace

// Reads the text in one pass, taking the first line that is neither empty nor a comment as the
// header. Rows are grouped by resample number in an ordered map, so a resample's rows need not be
// adjacent and the sets come out by rising number. The numbers themselves are not kept: resamples
// 2 and 7 become sets 0 and 1.
TRecordsResamples ReadRecordsResamples(std::string_view text, std::string name)
{
    const auto fail = [&](std::size_t line, const std::string &why) {
        throw TStudyRefused(Ecoform::QuotedText(name) + (line ? " line " + std::to_string(line) : "") + ": " + why);
    };
    std::map<long long, std::vector<TTypedValue>> byNumber;
    bool header = false;
    std::size_t line = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view row = text.substr(start, end - start);
        // After a last line without a newline this passes the end of the text, which ends the
        // loop.
        start = end + 1;
        ++line;
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        if (row.empty() || row.front() == '#')
            continue;
        const std::vector<std::string_view> cells = Cells(row);
        if (!header) {
            if (cells != std::vector<std::string_view>{"resample", "parameter", "estimate", "typed"})
                fail(line, "not the resamples of field records: the columns are resample, parameter, estimate, typed");
            header = true;
            continue;
        }
        if (cells.size() != 4)
            fail(line, "a row has the four cells resample, parameter, estimate, typed");
        long long number = 0;
        const auto [stop, error] = std::from_chars(cells[0].data(), cells[0].data() + cells[0].size(), number);
        // from_chars stops at the first character it can't use: "12x" reads as 12, and only the
        // comparison of stop with the cell's end refuses it.
        if (error != std::errc() || stop != cells[0].data() + cells[0].size() || number < 1 || number > MostResamples)
            fail(line, "the resample is not a whole number from 1 to " + std::to_string(MostResamples));
        const std::optional<Ecoform::TEdit> edit = Ecoform::EditNamedOrSymbol(cells[1]);
        if (!edit || Ecoform::EditSymbol(*edit).empty())
            fail(line, Ecoform::QuotedText(cells[1]) + " is not one of the eleven base values");
        // Creates the set even when the typed cell turns out to be NA, so a resample with nothing
        // but NA still counts, as an empty set.
        std::vector<TTypedValue> &set = byNumber[number];
        // Compared by edit, not by the cell's text, so two spellings of one edit count as a
        // repeat.
        if (std::ranges::any_of(set, [&](const TTypedValue &typed) { return typed.edit == *edit; }))
            fail(line, "resample " + std::to_string(number) + " gives " + std::string(cells[1]) + " twice");
        // The estimate is not typed, but a cell that is no number is a file broken there.
        double estimate = 0;
        const char *estimateEnd = cells[2].data() + cells[2].size();
        // from_chars also accepts "inf" and "nan", hence the test for a finite value.
        if (const auto read = std::from_chars(cells[2].data(), estimateEnd, estimate);
            cells[2] != "NA" && (read.ec != std::errc() || read.ptr != estimateEnd || !std::isfinite(estimate)))
            fail(line, "the estimate " + Ecoform::QuotedText(cells[2]) + " is not a number");
        if (cells[3] == "NA")
            continue;
        // An exponent or a plus sign is refused, so "1e-3" fails here. The text is stored as
        // written, never converted.
        if (cells[3].empty() || cells[3].find_first_not_of("-0123456789.") != std::string_view::npos)
            fail(line, "the typed value " + Ecoform::QuotedText(cells[3]) + " is not a number");
        set.push_back({*edit, std::string(cells[3])});
    }
    if (!header || byNumber.empty())
        fail(0, "no resamples");
    TRecordsResamples resamples{std::move(name), {}};
    for (auto &[number, set] : byNumber) {
        // Sorting by edit makes the set independent of the order of the rows.
        std::ranges::sort(set, {}, &TTypedValue::edit);
        resamples.sets.push_back(std::move(set));
    }
    return resamples;
}

} // namespace Studies
