// SPDX-License-Identifier: GPL-3.0-or-later
// The Python module's native half: each function opens, runs or reads
// through the embedding core and hands back plain columns; quillmere's
// Python half makes DataFrames of them.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "Ecoform/files/TFileSystem.h"
#include "Embedding/QuillmereFiles.h"
#include "Embedding/RecordsTables.h"
#include "Embedding/RunTables.h"
#include "Embedding/StudyTables.h"
#include "Studies/StudyControl.h"

namespace py = pybind11;

namespace {

using Embedding::TParameterRecipe;

// Builds the recipe from an optional file and a list of (name, value) pairs. Pairs keep their
// order and a repeated name is kept twice, so nothing is merged here. Every function that takes
// changes comes through here, and it must run with the interpreter lock held because it reads
// Python objects.
TParameterRecipe Recipe(const std::optional<std::string> &file, const py::list &changes)
{
    TParameterRecipe recipe{file, {}};
    for (const py::handle change : changes) {
        const auto pair = change.cast<py::tuple>();
        const auto name = pair[0].cast<std::string>();
        const py::handle value = pair[1];
        // bool comes before the numbers because Python's bool is a subclass of int: tested later,
        // True would be taken as the number 1 and sent on as text instead of as a box's state. A
        // number goes through a double into text, so a whole number beyond 2^53 may be rounded on
        // the way. None, or a list, falls through to the refusal.
        if (py::isinstance<py::bool_>(value))
            recipe.changes.push_back({name, value.cast<bool>()});
        else if (py::isinstance<py::str>(value))
            recipe.changes.push_back({name, value.cast<std::string>()});
        else if (py::isinstance<py::int_>(value) || py::isinstance<py::float_>(value))
            recipe.changes.push_back({name, Embedding::TypedText(value.cast<double>())});
        else
            throw Embedding::TParameterError("'" + name + "' takes a number, a text or, for a box, True or False");
    }
    return recipe;
}

template <typename Value>
py::array_t<Value> Array(const std::vector<Value> &values)
{
    // Without a base object pybind11 copies the values, so the array owns its memory and may
    // outlive the table it came from.
    return py::array_t<Value>(static_cast<py::ssize_t>(values.size()), values.data());
}

// Turns byte flags into a NumPy bool array, any nonzero byte counting as True: 0, 1, 2 become
// False, True, True. Both the values of a flag column and the missing-cell mask of every kind of
// column go through it.
py::array_t<bool> Flags(const std::vector<char> &values)
{
    py::array_t<bool> flags(static_cast<py::ssize_t>(values.size()));
    auto out = flags.mutable_unchecked<1>();
    for (std::size_t i = 0; i < values.size(); ++i)
        out(static_cast<py::ssize_t>(i)) = values[i] != 0;
    return flags;
}

// [(name, kind, values, na)], kind one of "number", "count", "flag", "text".
py::list Columns(const Embedding::TDataTable &table)
{
    py::list columns;
    for (const Embedding::TDataColumn &column : table.columns) {
        // The mask travels beside the values and nothing here blanks the cells under it, so the
        // receiver has to apply it. Counts use the same numbers array as plain numbers and only
        // the kind word tells them apart. There is no default case: a new cell kind without its
        // own case would drop its columns from the list.
        switch (column.kind) {
        case Studies::TCellKind::Number:
            columns.append(py::make_tuple(column.name, "number", Array(column.numbers), Flags(column.na)));
            break;
        case Studies::TCellKind::Count:
            columns.append(py::make_tuple(column.name, "count", Array(column.numbers), Flags(column.na)));
            break;
        case Studies::TCellKind::Flag:
            columns.append(py::make_tuple(column.name, "flag", Flags(column.flags), Flags(column.na)));
            break;
        case Studies::TCellKind::Text:
            columns.append(py::make_tuple(column.name, "text", py::cast(column.texts), Flags(column.na)));
            break;
        }
    }
    return columns;
}

py::tuple Table(const Embedding::TDataTable &table) { return py::make_tuple(Columns(table), py::cast(table.notes)); }

// Gives (name, table) pairs in a list rather than a dict, which keeps the tables' order and would
// keep two of the same name.
py::list Tables(const Embedding::TNamedTables &tables)
{
    py::list named;
    for (const auto &[name, table] : tables)
        named.append(py::make_tuple(name, Table(table)));
    return named;
}

py::dict ParameterSet(const Embedding::TParameterSet &set)
{
    py::dict texts, checked;
    // The enum values run from 0 to EditCount - 1 and double as indices into the form's texts, so
    // text 0 is stored under the control name of edit 0. The check boxes below follow the same
    // rule with CheckCount.
    for (int edit = 0; edit < Ecoform::EditCount; ++edit)
        texts[py::str(std::string(Ecoform::ControlName(static_cast<Ecoform::TEdit>(edit))))] = set.form.texts[edit];
    for (int check = 0; check < Ecoform::CheckCount; ++check)
        checked[py::str(std::string(Ecoform::ControlName(static_cast<Ecoform::TCheck>(check))))] =
            set.form.checked[check];
    py::dict result;
    result["texts"] = texts;
    result["checked"] = checked;
    result["phi"] = py::cast(set.phi);
    result["run_enabled"] = set.runEnabled;
    result["run_refusal"] = set.runRefusal;
    result["warnings"] = py::cast(set.warnings);
    return result;
}

// The tuple is read by position: generations, summary, warnings, report. A change of order here
// has to be made on the Python side too.
py::tuple Run(const Embedding::TRunTables &run)
{
    return py::make_tuple(Table(run.generations), Table(run.summary), py::cast(run.warnings), py::cast(run.report));
}

// The study with the interpreter let go, Ctrl+C asked after a few times a
// second; the KeyboardInterrupt that stopped it is what the caller sees.
template <typename Study>
py::list Interruptible(unsigned threads, Study study)
{
    // Set by the callback and read in the catch below, it tells a stop by Ctrl+C from a
    // cancellation with any other cause.
    bool interrupted = false;
    Embedding::TNamedTables tables;
    try {
        // The release ends with the try block, also when an exception leaves it, so the lock is
        // held again before the catch runs and before Tables builds Python objects. Between the
        // two the study must not touch a Python object; that is why the result goes into a plain
        // C++ variable declared outside.
        py::gil_scoped_release release;
        tables = study(Embedding::TStudyRun{threads, [&interrupted] {
                                                // The callback is called while the lock is released,
                                                // so it has to take it back before asking Python
                                                // anything.
                                                py::gil_scoped_acquire acquire;
                                                // A nonzero answer means a signal handler raised,
                                                // and its exception is now pending. A handler that
                                                // returns normally gives 0 and the study goes on.
                                                // Python runs signal handlers on its main thread
                                                // only, so from another thread the answer is 0.
                                                interrupted = PyErr_CheckSignals() != 0;
                                                return interrupted;
                                            }});
    } catch (const Studies::TStudyCancelled &) {
        // error_already_set picks up the pending Python exception, which exists only if the
        // callback found one; hence the test of the flag first.
        if (interrupted)
            throw py::error_already_set();
        // With no Python exception pending, the cancellation itself goes on and reaches the caller
        // as CancelledError.
        throw;
    }
    return Tables(tables);
}

} // namespace

PYBIND11_MODULE(_core, m)
{
    m.doc() = "The native half of quillmere; use the functions of quillmere itself.";
    // Being static, it can be used by the lambdas below without a capture, and it outlives each
    // call made through them.
    static Ecoform::TPosixFileSystem files;
    // The base classes let a caller catch these without knowing the module: a refused parameter is
    // also a ValueError, a file error also an OSError.
    py::register_exception<Embedding::TParameterError>(m, "RefusedError", PyExc_ValueError);
    py::register_exception<Embedding::TRunError>(m, "RunError", PyExc_RuntimeError);
    py::register_exception<Embedding::TFileAccessError>(m, "FileError", PyExc_OSError);
    py::register_exception<Studies::TStudyCancelled>(m, "CancelledError", PyExc_RuntimeError);

    m.def("open_parameters", [](std::optional<std::string> file, py::list changes) {
        return ParameterSet(Embedding::OpenParameters(Recipe(file, changes), files));
    });
    // Unlike the studies, it keeps the interpreter lock throughout, so Python acts on a Ctrl+C
    // only after the runs have returned.
    m.def("run", [](std::optional<std::string> file, py::list changes, int runs) {
        return Run(Embedding::RunParameters(Recipe(file, changes), runs, files));
    });
    m.def("replicates", [](std::optional<std::string> file, py::list changes, int n, unsigned threads) {
        // The recipe is finished while the lock is still held; the study then sees only C++
        // values. Capturing by reference is enough because Interruptible returns before these
        // locals end. The other studies follow the same pattern.
        const TParameterRecipe recipe = Recipe(file, changes);
        return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
            return Embedding::Replicates(recipe, n, run, files);
        });
    });
    m.def("sweep", [](std::optional<std::string> file, py::list changes, std::vector<std::pair<std::string, std::string>> edits,
                      int replicates, unsigned threads) {
        const TParameterRecipe recipe = Recipe(file, changes);
        std::vector<Embedding::TSweptEdit> swept;
        for (auto &[name, values] : edits)
            swept.push_back({name, values});
        return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
            return Embedding::Sweep(recipe, swept, replicates, run, files);
        });
    });
    m.def("sensitivity", [](std::optional<std::string> file, py::list changes, double step, int replicates,
                            unsigned threads) {
        const TParameterRecipe recipe = Recipe(file, changes);
        return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
            return Embedding::Sensitivity(recipe, step, replicates, run, files);
        });
    });
    m.def("groups", [](std::optional<std::string> file, py::list changes, double target, std::string summary,
                       int replicates, unsigned threads) {
        const TParameterRecipe recipe = Recipe(file, changes);
        return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
            return Embedding::Groups(recipe, target, summary, replicates, run, files);
        });
    });
    // The seed is taken as an unsigned 64-bit integer, so pybind11 itself turns away a negative or
    // larger one with a TypeError.
    m.def("uncertainty", [](std::optional<std::string> file, py::list changes, std::vector<std::string> laws,
                            int draws, std::uint64_t seed, int replicates, unsigned threads) {
        const TParameterRecipe recipe = Recipe(file, changes);
        return Interruptible(threads, [&](const Embedding::TStudyRun &run) {
            return Embedding::Uncertainty(recipe, laws, draws, seed, replicates, run, files);
        });
    });
    m.def("records", [](std::string breeders, std::string offspring, std::vector<std::string> seasons, int resamples,
                        std::uint64_t seed, bool skipBadRows, bool withResamples) {
        const Embedding::TRecordsTables records = Embedding::RecordsEstimates(
            {breeders, offspring, seasons, resamples, seed, skipBadRows}, withResamples, files);
        // Stays None when the records give no parameters; otherwise it becomes a pair of the
        // changes and the parameter set they open into.
        py::object parameters = py::none();
        if (records.parameters) {
            py::list changes;
            // Relies on each change from the records being a text: std::get would throw on one
            // that holds a box's state.
            for (const auto &change : records.parameters->changes)
                changes.append(py::make_tuple(change.name, std::get<std::string>(change.value)));
            parameters = py::make_tuple(changes, ParameterSet(Embedding::OpenParameters(*records.parameters, files)));
        }
        return py::make_tuple(Tables(records.tables), parameters, py::cast(records.warnings));
    });
    // The first item of the tuple names the kind of file and so tells the caller how to read the
    // second.
    m.def("read", [](std::string file) -> py::tuple {
        const Embedding::TQuillmereFile read = Embedding::ReadQuillmereFile(file, files);
        if (const auto *set = std::get_if<Embedding::TParameterSet>(&read))
            return py::make_tuple("parameters", ParameterSet(*set));
        if (const auto *run = std::get_if<Embedding::TRunTables>(&read))
            return py::make_tuple("run", Run(*run));
        return py::make_tuple("tables", Tables(std::get<Embedding::TNamedTables>(read)));
    });
    m.def("write_bas", [](std::optional<std::string> file, py::list changes, std::string name, bool replace) {
        Embedding::WriteBaseValues(Recipe(file, changes), name, replace, files);
    });
    m.def("value_list", &Embedding::ValueList);
}
