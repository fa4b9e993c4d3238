// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Batch/CommandLineDocument.h"
#include "Ecoform/files/TFileSystem.h"
#include "Studies/StudyForm.h"

namespace Embedding {

// A value the form refuses, or a parameter it has no control for: the
// form's own message, as quillmere-run prints it after its name.
class TParameterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One named value: text typed into an edit (named by its control name or
// its symbol, as --set takes them), or a box checked or cleared (by its
// control name or its symbol: stochastic, cycle_n, ...).
struct TParameterChange {
    std::string name;
    std::variant<std::string, bool> value;
};

// How a parameter set is made, as quillmere-run makes it: the defaults of a
// new window, then the file, then the changes in their order. Kept instead
// of the form it gives, so that each run starts from a window opened the
// same way, with whatever the file left in the engine.
struct TParameterRecipe {
    std::optional<std::string> file;
    std::vector<TParameterChange> changes;
};

// The text a number is typed as: the shortest that reads back to it.
std::string TypedText(double value);

// The parameter set a recipe gives, as a window shows it.
struct TParameterSet {
    TParameterRecipe recipe;
    Studies::TStudyForm form;
    std::array<std::string, 3> phi; // "phi(m) = 0.435", "phi(f) = 0.400", "phi(w) = 0.975"
    bool runEnabled = false;
    std::string runRefusal;            // why Run would not start, empty when it would
    std::vector<std::string> warnings; // what the load showed and went on after
};

// Throws TParameterError with the form's message, or the file's.
TParameterSet OpenParameters(const TParameterRecipe &recipe, Ecoform::TFileSystem &files);

// A document window opened by the recipe, for a run or a study to start
// from. Its messages are kept for the caller.
class TOpenedDocument {
public:
    // Throws TParameterError, also for a results table unless `results`
    // allows one: it holds no parameters, and Run would run the defaults.
    TOpenedDocument(const TParameterRecipe &recipe, Ecoform::TFileSystem &files, bool results = false);

    Ecoform::TEcoDocument &Document() { return m_window.Document(); }
    Ecoform::TProgramState &Program() { return m_window.Program(); }
    const std::vector<std::string> &Warnings() const { return m_warnings; }
    // The messages shown since the document was opened or this was last
    // called, one per line.
    std::vector<std::string> TakeMessages();

private:
    std::ostringstream m_messages;
    Batch::TCommandLineDocument m_window;
    std::vector<std::string> m_warnings;
};

} // namespace Embedding
