// SPDX-License-Identifier: GPL-3.0-or-later
// The R package's native half: each function opens, runs or reads through
// the embedding core and hands back lists and data frames.
#include <Rcpp.h>
#include <R_ext/Utils.h>

#include <cmath>

#include "Ecoform/files/TFileSystem.h"
#include "Embedding/QuillmereFiles.h"
#include "Embedding/RecordsTables.h"
#include "Embedding/RunTables.h"
#include "Embedding/StudyTables.h"
#include "Studies/StudyControl.h"

namespace {

using Embedding::TParameterRecipe;

// One file system shared by all the exported functions, made on first use.
Ecoform::TPosixFileSystem &Files()
{
    static Ecoform::TPosixFileSystem files;
    return files;
}

// Builds the recipe from a file name or NULL and a named list of single values. It reads R
// objects, so the studies call it before any work starts on other threads.
TParameterRecipe Recipe(Rcpp::Nullable<Rcpp::String> file, Rcpp::List values)
{
    TParameterRecipe recipe;
    if (file.isNotNull())
        recipe.file = std::string(Rcpp::String(file.get()).get_cstring());
    // An empty list() has no names attribute, so it returns before the names are read.
    if (values.size() == 0)
        return recipe;
    const Rcpp::CharacterVector names = values.names();
    for (R_xlen_t i = 0; i < values.size(); ++i) {
        const std::string name(names[i]);
        const SEXP value = values[i];
        // R's scalars are vectors of length one, so the length is checked before any first element
        // is read: NULL has length 0 and c(1, 2) is refused with "takes one value, not 2".
        if (Rf_length(value) != 1)
            throw Embedding::TParameterError("'" + name + "' takes one value, not " + std::to_string(Rf_length(value)));
        // Missing values fail their own branch and end in the refusal: a bare NA is logical,
        // NA_character_ is a string, and NA_integer_ turns into a missing double in Rf_asReal, so
        // one test covers both number types. A factor is refused as well, since Rf_isInteger is
        // false for it and its codes are not mistaken for numbers.
        if (Rf_isLogical(value) && LOGICAL(value)[0] != NA_LOGICAL)
            recipe.changes.push_back({name, LOGICAL(value)[0] != 0});
        else if (Rf_isString(value) && STRING_ELT(value, 0) != NA_STRING)
            recipe.changes.push_back({name, std::string(CHAR(STRING_ELT(value, 0)))});
        else if ((Rf_isReal(value) || Rf_isInteger(value)) && !Rcpp::NumericVector::is_na(Rf_asReal(value)))
            recipe.changes.push_back({name, Embedding::TypedText(Rf_asReal(value))});
        else
            throw Embedding::TParameterError("'" + name + "' takes a number, a text or, for a box, TRUE or FALSE");
    }
    return recipe;
}

// Makes an R vector of the type that suits the column and writes the missing cells as that type's
// own NA, so no separate mask is handed over.
SEXP Column(const Embedding::TDataColumn &column)
{
    const R_xlen_t rows = static_cast<R_xlen_t>(column.Rows());
    switch (column.kind) {
    case Studies::TCellKind::Number: {
        Rcpp::NumericVector values(rows);
        for (R_xlen_t i = 0; i < rows; ++i)
            values[i] = column.na[i] ? NA_REAL : column.numbers[i];
        return values;
    }
    case Studies::TCellKind::Count: {
        Rcpp::IntegerVector values(rows);
        // R's integers are 32 bits wide with the lowest value set aside for NA, so a count has to
        // lie within 2147483647 either way; 12.0 becomes 12L.
        for (R_xlen_t i = 0; i < rows; ++i)
            values[i] = column.na[i] ? NA_INTEGER : static_cast<int>(column.numbers[i]);
        return values;
    }
    // R keeps logicals as ints because they have a third state, NA; a bool could not hold it.
    case Studies::TCellKind::Flag: {
        Rcpp::LogicalVector values(rows);
        for (R_xlen_t i = 0; i < rows; ++i)
            values[i] = column.na[i] ? NA_LOGICAL : static_cast<int>(column.flags[i]);
        return values;
    }
    case Studies::TCellKind::Text:
        break;
    }
    // Text columns leave the switch by break and are built here, which gives every path a return
    // value. Both arms below are wrapped in Rcpp::String because the conditional needs one common
    // type.
    Rcpp::CharacterVector values(rows);
    for (R_xlen_t i = 0; i < rows; ++i)
        values[i] = column.na[i] ? Rcpp::String(NA_STRING) : Rcpp::String(column.texts[i]);
    return values;
}

// Puts the data frame together by hand as a list with names, row.names and class, so column names
// and text stay as given. R expects every column to be as long as the row names say.
Rcpp::DataFrame Frame(const Embedding::TDataTable &table)
{
    Rcpp::List columns(table.columns.size());
    Rcpp::CharacterVector names(table.columns.size());
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        columns[i] = Column(table.columns[i]);
        names[i] = table.columns[i].name;
    }
    columns.attr("names") = names;
    // R's compact form of automatic row names, NA followed by minus the row count: a table of 3
    // rows gets c(NA, -3) and shows rows 1 to 3.
    columns.attr("row.names") = Rcpp::IntegerVector::create(NA_INTEGER, -static_cast<int>(table.Rows()));
    columns.attr("class") = "data.frame";
    // The notes belong to the whole table, so they travel as an attribute and not as a column.
    columns.attr("notes") = Rcpp::wrap(table.notes);
    return columns;
}

// Gives a list in the order of the tables, each frame under its table's name.
Rcpp::List Frames(const Embedding::TNamedTables &tables)
{
    Rcpp::List frames(tables.size());
    Rcpp::CharacterVector names(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        frames[i] = Frame(tables[i].second);
        names[i] = tables[i].first;
    }
    frames.attr("names") = names;
    return frames;
}

Rcpp::List ParameterSet(const Embedding::TParameterSet &set)
{
    Rcpp::CharacterVector texts(Ecoform::EditCount), editNames(Ecoform::EditCount);
    // As the enum values run from 0 to EditCount - 1, they serve as index into the form's texts
    // and, by the cast, as the control to name. Texts and names are filled side by side so that
    // the names attribute matches position by position.
    for (int edit = 0; edit < Ecoform::EditCount; ++edit) {
        texts[edit] = set.form.texts[edit];
        editNames[edit] = std::string(Ecoform::ControlName(static_cast<Ecoform::TEdit>(edit)));
    }
    texts.attr("names") = editNames;
    Rcpp::LogicalVector checked(Ecoform::CheckCount);
    Rcpp::CharacterVector checkNames(Ecoform::CheckCount);
    for (int check = 0; check < Ecoform::CheckCount; ++check) {
        checked[check] = set.form.checked[check];
        checkNames[check] = std::string(Ecoform::ControlName(static_cast<Ecoform::TCheck>(check)));
    }
    checked.attr("names") = checkNames;
    // phi is copied into a vector of strings first, a type Rcpp::wrap can turn into a character
    // vector.
    return Rcpp::List::create(Rcpp::Named("texts") = texts, Rcpp::Named("checked") = checked,
                              Rcpp::Named("phi") = Rcpp::wrap(std::vector<std::string>(set.phi.begin(), set.phi.end())),
                              Rcpp::Named("run_enabled") = set.runEnabled,
                              Rcpp::Named("run_refusal") = set.runRefusal,
                              Rcpp::Named("warnings") = Rcpp::wrap(set.warnings));
}

Rcpp::List Run(const Embedding::TRunTables &run)
{
    return Rcpp::List::create(Rcpp::Named("generations") = Frame(run.generations),
                              Rcpp::Named("summary") = Frame(run.summary), Rcpp::Named("report") = Rcpp::wrap(run.report),
                              Rcpp::Named("warnings") = Rcpp::wrap(run.warnings));
}

// R_CheckUserInterrupt leaves by a long jump when the user has interrupted, which would skip C++
// destructors. It is therefore called only through R_ToplevelExec, which stops the jump and needs
// a function of this signature.
void CheckInterrupt(void *) { R_CheckUserInterrupt(); }

// The study on worker threads while R's own thread asks a few times a
// second whether the user pressed Ctrl+C or Esc; such a stop reaches R as
// its interrupt.
template <typename Study>
Rcpp::List Interruptible(int threads, Study study)
{
    // Checked before the cast to unsigned, where -1 would turn into 4294967295 threads.
    if (threads < 0)
        throw Embedding::TParameterError("threads must be 0 (one per core) or more, not " + std::to_string(threads));
    bool interrupted = false;
    try {
        return Frames(study(Embedding::TStudyRun{static_cast<unsigned>(threads), [&interrupted] {
            // FALSE means the check jumped out, that is, the user interrupted. The flag keeps that
            // answer for the catch below, after the study has unwound as ordinary C++. R's
            // functions may be called from R's own thread only, so the callback must be too.
            interrupted = R_ToplevelExec(CheckInterrupt, nullptr) == FALSE;
            return interrupted;
        }}));
    } catch (const Studies::TStudyCancelled &) {
        // Rcpp's generated wrapper turns this exception into R's interrupt once the C++ objects
        // are gone. A cancellation with another cause is rethrown and ends as an R error.
        if (interrupted)
            throw Rcpp::internal::InterruptedException();
        throw;
    }
}

} // namespace

// [[Rcpp::export]]
Rcpp::List qm_open(Rcpp::Nullable<Rcpp::String> file, Rcpp::List values)
{
    return ParameterSet(Embedding::OpenParameters(Recipe(file, values), Files()));
}

// [[Rcpp::export]]
Rcpp::List qm_run(Rcpp::Nullable<Rcpp::String> file, Rcpp::List values, int runs)
{
    // Runs without Interruptible, so nothing here asks for an interrupt until the runs have
    // returned.
    return Run(Embedding::RunParameters(Recipe(file, values), runs, Files()));
}

// [[Rcpp::export]]
Rcpp::List qm_replicates(Rcpp::Nullable<Rcpp::String> file, Rcpp::List values, int n, int threads)
{
    // Finished before the study starts, so that the workers see C++ values and no R objects.
    const TParameterRecipe recipe = Recipe(file, values);
    return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
        return Embedding::Replicates(recipe, n, run, Files());
    });
}

// [[Rcpp::export]]
Rcpp::List qm_sweep(Rcpp::Nullable<Rcpp::String> file, Rcpp::List values, Rcpp::List edits, int replicates,
                    int threads)
{
    const TParameterRecipe recipe = Recipe(file, values);
    std::vector<Embedding::TSweptEdit> swept;
    const Rcpp::CharacterVector names = edits.names();
    for (R_xlen_t i = 0; i < edits.size(); ++i) {
        const SEXP given = edits[i];
        // A single text goes on as typed, such as "10:30:10", while a numeric vector is first
        // written out by ValueList. Several texts for one edit are refused.
        if (Rf_isString(given) && Rf_length(given) == 1)
            swept.push_back({std::string(names[i]), Rcpp::as<std::string>(given)});
        else if (Rf_isNumeric(given) && !Rf_isLogical(given))
            swept.push_back({std::string(names[i]), Embedding::ValueList(Rcpp::as<std::vector<double>>(given))});
        else
            throw Embedding::TParameterError("'" + std::string(names[i])
                                             + "' is swept over numbers, or one text such as \"10:30:10\"");
    }
    return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
        return Embedding::Sweep(recipe, swept, replicates, run, Files());
    });
}

// [[Rcpp::export]]
Rcpp::List qm_sensitivity(Rcpp::Nullable<Rcpp::String> file, Rcpp::List values, double step, int replicates,
                          int threads)
{
    const TParameterRecipe recipe = Recipe(file, values);
    return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
        return Embedding::Sensitivity(recipe, step, replicates, run, Files());
    });
}

// [[Rcpp::export]]
Rcpp::List qm_groups(Rcpp::Nullable<Rcpp::String> file, Rcpp::List values, double target, std::string summary,
                     int replicates, int threads)
{
    const TParameterRecipe recipe = Recipe(file, values);
    return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
        return Embedding::Groups(recipe, target, summary, replicates, run, Files());
    });
}

// [[Rcpp::export]]
Rcpp::List qm_uncertainty(Rcpp::Nullable<Rcpp::String> file, Rcpp::List values, std::vector<std::string> laws,
                          int draws, double seed, int replicates, int threads)
{
    const TParameterRecipe recipe = Recipe(file, values);
    // R has no 64-bit integer, so the seed comes as a double, and 2^53 is the end of the range in
    // which doubles hold every whole number. The range test is negated so that NaN, for which each
    // comparison is false, is refused too; 2.5 fails against its floor of 2. All this comes before
    // the cast, which is undefined for a negative or too large double.
    if (!(seed >= 0 && seed <= 9007199254740992.0) || seed != std::floor(seed))
        throw Embedding::TParameterError("seed must be a whole number from 0 to 2^53, not " + Embedding::TypedText(seed));
    return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
        return Embedding::Uncertainty(recipe, laws, draws, static_cast<std::uint64_t>(seed), replicates, run, Files());
    });
}

// [[Rcpp::export]]
Rcpp::List qm_records(std::string breeders, std::string offspring, std::vector<std::string> seasons, int resamples,
                      double seed, bool skipBadRows, bool withResamples)
{
    // The same rule for the seed as in qm_uncertainty, applied before any record is read.
    if (!(seed >= 0 && seed <= 9007199254740992.0) || seed != std::floor(seed))
        throw Embedding::TParameterError("seed must be a whole number from 0 to 2^53, not " + Embedding::TypedText(seed));
    const Embedding::TRecordsTables records = Embedding::RecordsEstimates(
        {breeders, offspring, seasons, resamples, static_cast<std::uint64_t>(seed), skipBadRows}, withResamples,
        Files());
    // Stays an empty list when the records give no parameters, so the caller can test its length.
    Rcpp::List parameters;
    if (records.parameters) {
        Rcpp::List values;
        // Assigning by name appends a new entry, or replaces one already there. Each change must
        // hold a text, as std::get throws on any other kind of value.
        for (const auto &change : records.parameters->changes)
            values[change.name] = std::get<std::string>(change.value);
        // "values" has the form Recipe takes, a named list of single texts, so it can be passed
        // back as the values of another call; "opened" is what those changes open into.
        parameters = Rcpp::List::create(Rcpp::Named("values") = values,
                                        Rcpp::Named("opened") =
                                            ParameterSet(Embedding::OpenParameters(*records.parameters, Files())));
    }
    return Rcpp::List::create(Rcpp::Named("tables") = Frames(records.tables), Rcpp::Named("parameters") = parameters,
                              Rcpp::Named("warnings") = Rcpp::wrap(records.warnings));
}

// [[Rcpp::export]]
Rcpp::List qm_read(std::string file)
{
    const Embedding::TQuillmereFile read = Embedding::ReadQuillmereFile(file, Files());
    // The kind tells the caller which shape the content has: a parameter set, a run's list or a
    // list of data frames.
    if (const auto *set = std::get_if<Embedding::TParameterSet>(&read))
        return Rcpp::List::create(Rcpp::Named("kind") = "parameters", Rcpp::Named("content") = ParameterSet(*set));
    if (const auto *run = std::get_if<Embedding::TRunTables>(&read))
        return Rcpp::List::create(Rcpp::Named("kind") = "run", Rcpp::Named("content") = Run(*run));
    return Rcpp::List::create(Rcpp::Named("kind") = "tables",
                              Rcpp::Named("content") = Frames(std::get<Embedding::TNamedTables>(read)));
}

// [[Rcpp::export]]
void qm_write_bas(Rcpp::Nullable<Rcpp::String> file, Rcpp::List values, std::string name, bool replace)
{
    Embedding::WriteBaseValues(Recipe(file, values), name, replace, Files());
}
