// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstimatesTable.h"

#include "Ecoform/form/QuotedText.h"
#include "FormTyping.h"

#include <algorithm>
#include <memory>

namespace Records {

namespace {

using Studies::TCell;
using Studies::TCellKind;

// Lays an import out as the table of estimates and the table of resamples, and writes either as
// text below # lines that say what it was made from. Both tables read from shared copies of their
// data, so they do not depend on the import once they are made. A missing value becomes an NA cell
// of its column's kind. StudyResamples hands the same resamples to a study, with texts from the
// same TypedText the table uses.
TCell NumberCell(const std::optional<double> &value)
{
    return value ? TCell::Number(*value) : TCell::NA(TCellKind::Number);
}

// An empty text means that nothing was typed, as for a parameter without a value, and shows as NA
// and not as a blank field.
TCell TypedCell(const std::string &typed) { return typed.empty() ? TCell::NA(TCellKind::Text) : TCell::Text(typed); }

TCell ParameterCell(std::size_t parameter) { return TCell::Text(Ecoform::EditSymbol(Parameters[parameter])); }

void WriteTable(std::ostream &out, const TRecordsImport &import, std::string_view program,
                const Studies::TResultTable &table)
{
    // A provenance line must hold no line break, as only its start gets the # mark.
    for (const std::string &line : ProvenanceLines(import, program))
        out << "# " << line << '\n';
    Studies::WriteTableRows(out, table);
}

} // namespace

Studies::TResultTable EstimatesTable(const TRecordsImport &import)
{
    using TRow = TEstimateRow;
    Studies::TColumns<TRow> columns = {
        {{"parameter", "Parameter", TCellKind::Text}, [](const TRow &row, std::size_t) { return ParameterCell(row.parameter); }},
        {{"season", "Season", TCellKind::Text}, [](const TRow &row, std::size_t) { return TCell::Text(row.season); }},
        {{"estimate", "Estimate", TCellKind::Number, true},
         [](const TRow &row, std::size_t) { return NumberCell(row.estimate); }},
        {{"se", "Standard error", TCellKind::Number, true},
         [](const TRow &row, std::size_t) { return NumberCell(row.standardError); }},
        {{"n_obs", "Observations", TCellKind::Count},
         [](const TRow &row, std::size_t) { return TCell::Count(static_cast<unsigned long long>(row.observations)); }},
        {{"typed", "Typed into the form", TCellKind::Text, true},
         [](const TRow &row, std::size_t) { return TypedCell(row.typed); }},
        {{"note", "Note", TCellKind::Text}, [](const TRow &row, std::size_t) { return TCell::Text(row.note); }},
    };
    // The row function below shares this copy and hands out references into it, which stay valid
    // as long as something holds the shared pointer.
    auto rows = std::make_shared<const std::vector<TRow>>(import.rows);
    return Studies::MakeResultTable(std::move(columns), rows->size(),
                                    [rows](std::size_t i) -> const TRow & { return (*rows)[i]; }, rows);
}

Studies::TResultTable ResamplesTable(const TRecordsImport &import)
{
    struct TRow {
        std::size_t resample;
        std::size_t parameter;
        std::optional<double> value;
    };
    Studies::TColumns<TRow> columns = {
        {{"resample", "Resample", TCellKind::Count},
         [](const TRow &row, std::size_t) { return TCell::Count(row.resample + 1); }},
        {{"parameter", "Parameter", TCellKind::Text}, [](const TRow &row, std::size_t) { return ParameterCell(row.parameter); }},
        {{"estimate", "Estimate", TCellKind::Number, true}, [](const TRow &row, std::size_t) { return NumberCell(row.value); }},
        {{"typed", "Typed into the form", TCellKind::Text, true},
         [](const TRow &row, std::size_t) { return TypedCell(row.value ? TypedText(*row.value) : std::string()); }},
    };
    auto resamples = std::make_shared<const std::vector<TValues>>(import.bootstrap.overSeasons);
    return Studies::MakeResultTable(
        std::move(columns), resamples->size() * ParameterCount,
        [resamples](std::size_t i) {
            // The parameter runs fastest: with 11 parameters, i = 25 is resample 2 and parameter
            // 3, which the table shows as resample 3. The row is made here and so returned by
            // value.
            const std::size_t resample = i / ParameterCount, parameter = i % ParameterCount;
            return TRow{resample, parameter, (*resamples)[resample][parameter]};
        },
        resamples);
}

Studies::TRecordsResamples StudyResamples(const TRecordsImport &import, std::string name)
{
    Studies::TRecordsResamples resamples{std::move(name), {}};
    for (const TValues &values : import.bootstrap.overSeasons) {
        // Each resample gets a set, even one without any value, so a set's position is its
        // resample's index.
        std::vector<Studies::TTypedValue> &set = resamples.sets.emplace_back();
        for (std::size_t parameter = 0; parameter < ParameterCount; ++parameter)
            if (values[parameter])
                set.push_back({Parameters[parameter], TypedText(*values[parameter])});
        // Sorted by edit, so that the order does not hang on that of Parameters.
        std::ranges::sort(set, {}, &Studies::TTypedValue::edit);
    }
    return resamples;
}

std::vector<std::string> ProvenanceLines(const TRecordsImport &import, std::string_view program)
{
    std::vector<std::string> lines;
    lines.push_back(std::string(program));
    lines.push_back("breeders: " + Ecoform::QuotedText(import.breeders.name) + " sha256 " + import.breeders.sha256);
    lines.push_back("offspring: " + Ecoform::QuotedText(import.offspring.name) + " sha256 "
                    + import.offspring.sha256);
    std::string seasons;
    for (const std::string &season : import.seasons)
        seasons += (seasons.empty() ? "" : ", ") + Ecoform::QuotedText(season);
    lines.push_back("seasons: " + seasons);
    // Absent when no row was skipped, so a reader of these lines cannot count on a fixed number of
    // them.
    if (import.skippedRows > 0)
        lines.push_back("bad rows left out: " + std::to_string(import.skippedRows));
    // The wording follows the draw: with several seasons the seasons are drawn too, with one only
    // its groups.
    lines.push_back("bootstrap: " + std::to_string(import.request.resamples) + " resamples from seed "
                    + std::to_string(import.request.seed)
                    + (import.seasons.size() > 1 ? ": seasons, and groups within each season drawn"
                                                 : ": groups within the season"));
    // The form is dereferenced without a check, so an import must hold one before its provenance
    // is asked for.
    lines.push_back("form: " + FormState(*import.form));
    return lines;
}

void WriteEstimatesTable(std::ostream &out, const TRecordsImport &import, std::string_view program)
{
    WriteTable(out, import, program, EstimatesTable(import));
}

void WriteResamplesTable(std::ostream &out, const TRecordsImport &import, std::string_view program)
{
    WriteTable(out, import, program, ResamplesTable(import));
}

} // namespace Records
