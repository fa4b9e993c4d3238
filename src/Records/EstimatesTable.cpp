// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstimatesTable.h"

#include "Ecoform/form/QuotedText.h"
#include "Ecoform/report/TableNumbers.h"

namespace Records {

namespace {

constexpr const char *NoValue = "NA";

std::string NumberField(const std::optional<double> &value)
{
    return value ? Ecoform::TableNumber(*value) : NoValue;
}

// A text from a records file kept to one field of one line.
std::string TextField(std::string_view text)
{
    std::string field(text);
    for (char &c : field)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return field;
}

void WriteRow(std::ostream &out, const std::vector<std::string> &fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i ? "\t" : "") << fields[i];
    out << '\n';
}

void WriteProvenance(std::ostream &out, const TRecordsImport &import, std::string_view program)
{
    for (const std::string &line : ProvenanceLines(import, program))
        out << "# " << line << '\n';
}

} // namespace

const std::vector<std::string> EstimateColumns = {"parameter", "season", "estimate", "se", "n_obs", "typed", "note"};

std::vector<std::string> EstimateFields(const TEstimateRow &row)
{
    return {std::string(Ecoform::EditSymbol(Parameters[row.parameter])),
            TextField(row.season),
            NumberField(row.estimate),
            NumberField(row.standardError),
            std::to_string(row.observations),
            row.typed.empty() ? NoValue : row.typed,
            TextField(row.note)};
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
    if (import.skippedRows > 0)
        lines.push_back("bad rows left out: " + std::to_string(import.skippedRows));
    lines.push_back("bootstrap: " + std::to_string(import.request.resamples) + " resamples from seed "
                    + std::to_string(import.request.seed)
                    + (import.seasons.size() > 1 ? ": seasons, and groups within each season drawn"
                                                 : ": groups within the season"));
    lines.push_back("form: " + FormState(*import.form));
    return lines;
}

void WriteEstimatesTable(std::ostream &out, const TRecordsImport &import, std::string_view program)
{
    WriteProvenance(out, import, program);
    WriteRow(out, EstimateColumns);
    for (const TEstimateRow &row : import.rows)
        WriteRow(out, EstimateFields(row));
}

void WriteResamplesTable(std::ostream &out, const TRecordsImport &import, std::string_view program)
{
    WriteProvenance(out, import, program);
    WriteRow(out, {"resample", "parameter", "estimate", "typed"});
    for (std::size_t r = 0; r < import.bootstrap.overSeasons.size(); ++r)
        for (std::size_t i = 0; i < ParameterCount; ++i) {
            const std::optional<double> &value = import.bootstrap.overSeasons[r][i];
            WriteRow(out, {std::to_string(r + 1), std::string(Ecoform::EditSymbol(Parameters[i])), NumberField(value),
                           value ? TypedText(*value) : NoValue});
        }
}

} // namespace Records
