// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Ecoform/form/QuotedText.h"
#include "StudyFileKinds.h"
#include "StudyKinds.h"
#include "StudyTables.h"

namespace Studies {

namespace FileFormat {

namespace {

// Writes a sensitivity result as a header and a table, and reads such a table back into a result.
// The two directions depend on each other's exact text: the setting keys, the wording of the base
// summary, the column names and the notes must match on both sides. Text that does not fit is
// reported as an error rather than replaced by a default.
const double DefaultStep = TSensitivitySettings{}.step;
constexpr double NA = std::numeric_limits<double>::quiet_NaN();

// Compared as a whole, names and order alike, so an edit here would stop files with this layout
// from being read.
const std::vector<std::string> ColumnsWithoutSlopes = {
    "parameter", "value", "minus", "plus", "NeI_elasticity", "Net_elasticity", "Nea_elasticity", "note"};

// Undoes Note of the tables: the kind's name, then ": " and the message if there is one. An empty
// note leaves the defaults, Central and no message.
void ReadNote(const std::string &note, std::size_t line, TElasticity &elasticity)
{
    if (note.empty())
        return;
    // Without a ": " find gives npos and the whole note is the name. Only the first ": " splits,
    // so a message may contain more of them.
    const std::string name = note.substr(0, note.find(": "));
    int kind = 0;
    // Relies on the kinds being numbered from 0 without gaps and on Failed being the last; a kind
    // placed after it would not be recognised.
    while (kind <= static_cast<int>(TElasticityKind::Failed) && ElasticityKindName(static_cast<TElasticityKind>(kind)) != name)
        ++kind;
    if (kind > static_cast<int>(TElasticityKind::Failed))
        Fail(line, "no elasticity is formed as " + Ecoform::QuotedText(name));
    elasticity.kind = static_cast<TElasticityKind>(kind);
    if (name.size() < note.size())
        elasticity.message = note.substr(name.size() + 2);
}

// Reads the line SensitivityHeader composes. In "NeI 12.5, Net 10, Nea 9" the first word ends at 4
// and the comma is at 8, so "12.5" is read and the next pass expects ", Net " from 8 on.
TNeValues ReadBase(const std::string &text)
{
    TNeValues base{};
    std::size_t at = 0;
    for (TNe ne : AllNe) {
        const std::string word = (ne == TNe::NeI ? "" : ", ") + std::string(NeName(ne)) + " ";
        // A missing comma leaves `at` at npos, and compare would then throw std::out_of_range; the
        // size test comes first so that the file error is thrown instead.
        if (at > text.size() || text.compare(at, word.size(), word) != 0)
            throw TStudyFileError("its summary at the base is not 'NeI X, Net X, Nea X'");
        at += word.size();
        const std::size_t end = ne == TNe::Nea ? text.size() : text.find(',', at);
        At(base, ne) = ReadNumber(std::string_view(text).substr(at, end - at), 0);
        at = end;
    }
    return base;
}

} // namespace

THeader SensitivityHeader(const TSensitivityResult &result)
{
    const TSensitivitySettings &settings = result.settings;
    THeader header{std::string(KindRow(TStudyKind::Sensitivity).word), settings.form, {}};
    // The command names only what differs from the defaults, while the settings lines below carry
    // step and replicates in either case.
    if (settings.step != DefaultStep)
        AddOption(header.command, OptionNames::Step, Number(settings.step));
    if (settings.replicates != 1)
        AddOption(header.command, OptionNames::Replicates, std::to_string(settings.replicates));
    std::string base;
    for (TNe ne : AllNe)
        base += (base.empty() ? "" : ", ") + std::string(NeName(ne)) + " " + Number(At(result.base, ne));
    header.settings = {{"step", Number(settings.step)},
                       ReplicatesLine(settings.replicates),
                       {"summary at the base", base}};
    AddSummaryFrom(header, settings.summaryFrom);
    return header;
}

TSensitivityResult ReadSensitivity(const TTable &table)
{
    TSensitivityResult result;
    result.settings.form = table.header.form;
    result.settings.step = ReadNumber(table.Setting("step"), 0);
    if (!(result.settings.step > 0 && result.settings.step < 1))
        throw TStudyFileError("its step is not between 0 and 1");
    result.settings.replicates = ReadReplicatesLine(table);
    result.settings.summaryFrom = ReadSummaryFrom(table);
    result.base = ReadBase(table.Setting("summary at the base"));
    // Files written before the slopes had columns of their own give the
    // slope at x = 0 as its elasticity.
    const bool withSlopes = table.columns == ElasticityTable(Borrowed(result)).ColumnNames();
    // The expected names come from a table built over the result while it still has no rows. The
    // line reported is the one just above the first row.
    if (!withSlopes && table.columns != ColumnsWithoutSlopes)
        Fail(table.firstRowLine - 1, "not the columns of a sensitivity study");
    // A name that is not found would give an index past the end of the row; the column check above
    // rules that out, and the slope names are looked up only when withSlopes is true.
    const auto column = [&table](const std::string &name) {
        return static_cast<std::size_t>(std::ranges::find(table.columns, name) - table.columns.begin());
    };
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const std::vector<std::string> &row = table.rows[i];
        const std::size_t line = table.firstRowLine + i;
        TElasticity &elasticity = result.values.emplace_back();
        const std::string &parameter = row[column("parameter")];
        const auto edit = Ecoform::EditNamedOrSymbol(parameter);
        // The lookup takes control names as well as symbols; comparing the symbol again lets only
        // the symbol through, the form ElasticityFrom stores.
        if (!edit || Ecoform::EditSymbol(*edit) != parameter)
            Fail(line, "no base value is called " + Ecoform::QuotedText(parameter));
        elasticity.edit = *edit;
        elasticity.parameter = parameter;
        elasticity.value = row[column("value")];
        elasticity.minus = row[column("minus")];
        elasticity.plus = row[column("plus")];
        ReadNote(row[column("note")], line, elasticity);
        for (TNe ne : AllNe) {
            const std::string name(NeName(ne));
            At(elasticity.elasticity, ne) = ReadNumber(row[column(name + "_elasticity")], line);
            At(elasticity.slope, ne) =
                withSlopes ? ReadNumber(row[column(name + "_slope_per_unit")], line) : NA;
        }
        // Needs the kind, so ReadNote has to run before it. A row at zero with 0.4 under
        // NeI_elasticity ends with slope 0.4 and elasticity NaN, as a newly computed one would.
        if (!withSlopes && elasticity.kind == TElasticityKind::AtZero)
            std::swap(elasticity.elasticity, elasticity.slope);
    }
    return result;
}

} // namespace FileFormat

using namespace FileFormat;

void WriteSensitivity(std::ostream &out, const TSensitivityResult &result)
{
    WriteHeader(out, SensitivityHeader(result));
    WriteTableRows(out, ElasticityTable(Borrowed(result)));
}

} // namespace Studies
