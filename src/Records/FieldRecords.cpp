// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldRecords.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "Ecoform/form/QuotedText.h"
#include "RecordTable.h"

namespace Records {

namespace {

using Ecoform::QuotedText;

// Reads the breeders and offspring tables into checked records, and collects the rows it refuses
// with their lines and reasons. ReadFieldRecords takes the breeders first, because ReadBreeders
// fills the map of season and id in which ReadOffspring looks up mothers and fathers. TableOf
// parses a text, TColumns finds its columns by name, and the first check a row fails gives the
// reason. A refused row adds nothing to the breeders, offspring or seasons. The problems of each
// file are then put in line order.
std::optional<TSex> SexOf(std::string_view text)
{
    const std::string sex = LowerCase(text);
    if (sex == "f" || sex == "female")
        return TSex::Female;
    if (sex == "m" || sex == "male")
        return TSex::Male;
    return std::nullopt;
}

// The columns a table must have and may have; each row gives its field of
// each, empty for an optional column the header does not name.
class TColumns {
public:
    // Positions count the required columns first, then the optional ones, in the order listed, and
    // Field takes such a position: after four required names the first optional column is 4. Only
    // the first missing required name is reported.
    TColumns(const TRecordTable &table, std::initializer_list<std::string_view> required,
             std::initializer_list<std::string_view> optional, std::string &missing)
    {
        for (const std::string_view name : required) {
            const auto column = table.Column(name);
            if (!column && missing.empty())
                missing = "the header names no column '" + std::string(name) + "'";
            m_columns.push_back(column);
        }
        for (const std::string_view name : optional)
            m_columns.push_back(table.Column(name));
    }

    std::string Field(const TTableRow &row, std::size_t which) const
    {
        const auto &column = m_columns[which];
        // The index is not checked against the row, so a row must have a field for each column the
        // header names.
        return column ? row.fields[*column] : std::string();
    }

    // An optional field, empty when unknown: left blank, or NA as R and
    // pandas write a missing value, which is no group's or animal's name.
    std::string Known(const TTableRow &row, std::size_t which) const
    {
        std::string field = Field(row, which);
        return field == "NA" ? std::string() : field;
    }

private:
    std::vector<std::optional<std::size_t>> m_columns;
};

// A table, or nothing after its problem was noted as a bad row of the file.
std::optional<TRecordTable> TableOf(std::string_view text, const std::string &name, std::vector<TBadRow> &bad)
{
    auto read = ReadRecordTable(text);
    if (const auto *problem = std::get_if<TLineProblem>(&read)) {
        bad.push_back({name, problem->line, problem->reason, true});
        return std::nullopt;
    }
    TRecordTable table = std::move(std::get<TRecordTable>(read));
    // Rows the parser refused are only noted; the table's other rows are still used.
    for (const TLineProblem &problem : table.badRows)
        bad.push_back({name, problem.line, problem.reason});
    return table;
}

using TBreederKey = std::pair<std::string, std::string>; // season, id

// What a check knows of a breeder: its sex, and the line that named it.
struct TKnownBreeder {
    TSex sex;
    int line;
};

// A breeder's key is its season and id without the group, so an id listed in two groups of one
// season is refused the second time, while the same id in another season is a new breeder.
void ReadBreeders(const TRecordTable &table, const std::string &name, TFieldRecords &records,
                  std::map<TBreederKey, TKnownBreeder> &known, std::vector<std::pair<int, TBadRow>> &bad)
{
    std::string missing;
    const TColumns columns(table, {"season", "group", "id", "sex"}, {"natal_group"}, missing);
    if (!missing.empty()) {
        // The sort key 0 puts this before the problems of single rows, while the message still
        // names the header's line.
        bad.push_back({0, {name, table.headerLine, missing, true}});
        return;
    }
    for (const TTableRow &row : table.rows) {
        TBreeder breeder{columns.Field(row, 0), columns.Field(row, 1), columns.Field(row, 2), TSex::Female, {}};
        const std::string sexText = columns.Field(row, 3);
        const auto sex = SexOf(sexText);
        std::string reason;
        if (breeder.season.empty())
            reason = "no season";
        else if (breeder.group.empty())
            reason = "no group";
        else if (breeder.id.empty())
            reason = "no id";
        else if (!sex)
            reason = "sex " + QuotedText(sexText) + " is neither F nor M (female, male)";
        else if (const auto seen = known.find({breeder.season, breeder.id}); seen != known.end())
            reason = "id " + QuotedText(breeder.id) + " is a breeder of season " + QuotedText(breeder.season)
                     + " already, on line " + std::to_string(seen->second.line);
        if (!reason.empty()) {
            bad.push_back({row.line, {name, row.line, reason}});
            continue;
        }
        breeder.sex = *sex;
        if (std::string natal = columns.Known(row, 4); !natal.empty())
            breeder.natalGroup = std::move(natal);
        // Only an accepted row enters the map, so a later row may still use the id of a refused
        // one. A season likewise is listed only through an accepted row.
        known.emplace(TBreederKey{breeder.season, breeder.id}, TKnownBreeder{*sex, row.line});
        if (std::ranges::find(records.seasons, breeder.season) == records.seasons.end())
            records.seasons.push_back(breeder.season);
        // The breeder is moved from here, so whatever reads its season or id must come before.
        records.breeders.push_back(std::move(breeder));
    }
}

void ReadOffspring(const TRecordTable &table, const std::string &name, TFieldRecords &records,
                   const std::map<TBreederKey, TKnownBreeder> &known, std::vector<std::pair<int, TBadRow>> &bad)
{
    std::string missing;
    const TColumns columns(table, {"season", "mother"}, {"id", "father"}, missing);
    if (!missing.empty()) {
        bad.push_back({0, {name, table.headerLine, missing, true}});
        return;
    }
    std::map<TBreederKey, int> ids; // an offspring's id, where the file gives one, and its line
    for (const TTableRow &row : table.rows) {
        TOffspring offspring{columns.Field(row, 0), columns.Field(row, 1), {}};
        const std::string id = columns.Known(row, 2);
        const std::string father = columns.Known(row, 3);
        const auto mother = known.find({offspring.season, offspring.mother});
        // Looked up even when the father is unknown; the result is used only where father is not
        // empty.
        const auto sire = known.find({offspring.season, father});
        // The order of the checks matters: mother->second and sire->second are read only after the
        // tests against known.end() before them have ruled out a failed search.
        std::string reason;
        if (offspring.season.empty())
            reason = "no season";
        else if (offspring.mother.empty())
            reason = "no mother";
        else if (mother == known.end())
            reason = "mother " + QuotedText(offspring.mother) + " is no breeder of season "
                     + QuotedText(offspring.season);
        else if (mother->second.sex != TSex::Female)
            reason = "mother " + QuotedText(offspring.mother) + " is a male";
        else if (!father.empty() && sire == known.end())
            reason = "father " + QuotedText(father) + " is in no group of season " + QuotedText(offspring.season);
        else if (!father.empty() && sire->second.sex != TSex::Male)
            reason = "father " + QuotedText(father) + " is a female";
        else if (const auto seen = ids.find({offspring.season, id}); !id.empty() && seen != ids.end())
            reason = "offspring " + QuotedText(id) + " of season " + QuotedText(offspring.season)
                     + " is counted already, on line " + std::to_string(seen->second);
        if (!reason.empty()) {
            bad.push_back({row.line, {name, row.line, reason}});
            continue;
        }
        // Offspring without an id are never compared, so two rows with the same mother and no id
        // both count.
        if (!id.empty())
            ids.emplace(TBreederKey{offspring.season, id}, row.line);
        // An unknown father is no ground for refusal and leaves the field empty; a named one must
        // be a male breeder of the same season.
        if (!father.empty())
            offspring.father = father;
        records.offspring.push_back(std::move(offspring));
    }
}

// Bad rows of one file in the order of their lines, the file's own problems first.
void AppendInOrder(std::vector<std::pair<int, TBadRow>> &bad, std::vector<TBadRow> &out)
{
    // Stable, so that problems with the same key stay in the order they were found.
    std::ranges::stable_sort(bad, {}, &std::pair<int, TBadRow>::first);
    for (auto &[line, row] : bad)
        out.push_back(std::move(row));
}

} // namespace

std::string BadRowMessage(const TBadRow &row)
{
    // A name as the shell gives it unless it holds what would reach a
    // terminal as a command.
    const bool plain = std::ranges::none_of(row.file, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    return (plain ? row.file : QuotedText(row.file)) + ":" + std::to_string(row.line) + ": " + row.reason;
}

std::vector<std::string> SeasonsNamed(std::string_view breeders)
{
    // Only the breeders decide the seasons, so the offspring text is a bare header with the two
    // columns it must have. The empty file names can reach only the bad rows, which are dropped
    // here.
    return ReadFieldRecords(breeders, {}, "season,mother\n", {}).seasons;
}

std::string BadRowsText(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " bad row" : " bad rows");
}

bool AnyWholeFile(const std::vector<TBadRow> &rows)
{
    return std::ranges::any_of(rows, &TBadRow::wholeFile);
}

TFieldRecords ReadFieldRecords(std::string_view breeders, const std::string &breedersName,
                               std::string_view offspring, const std::string &offspringName)
{
    TFieldRecords records;
    std::map<TBreederKey, TKnownBreeder> known;
    for (const auto &[text, name, isBreeders] :
         {std::tuple{breeders, &breedersName, true}, std::tuple{offspring, &offspringName, false}}) {
        // Without its breeders no offspring row can be checked.
        if (!isBreeders && AnyWholeFile(records.badRows))
            break;
        std::vector<TBadRow> fileProblems;
        std::vector<std::pair<int, TBadRow>> bad;
        if (const auto table = TableOf(text, *name, fileProblems)) {
            for (TBadRow &row : fileProblems)
                bad.push_back({row.line, std::move(row)});
            if (isBreeders)
                ReadBreeders(*table, *name, records, known, bad);
            else
                ReadOffspring(*table, *name, records, known, bad);
        } else {
            for (TBadRow &row : fileProblems)
                bad.push_back({row.line, std::move(row)});
        }
        AppendInOrder(bad, records.badRows);
    }
    return records;
}

} // namespace Records
