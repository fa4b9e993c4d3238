// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Ecoform/files/TFileSystem.h"
#include "Ecoform/form/ProgramState.h"
#include "Ecoform/form/TEcoDocument.h"
#include "Estimates.h"
#include "Studies/StudyForm.h"

namespace Records {

// An estimate as a user types it into the form: three decimals, the form's grid.
std::string TypedText(double value);

// What typing the estimates into a form came to, by parameter: the text
// typed (empty where there was no value, and the edit keeps its own), and
// the first value the form refused. Values after a refused one are entered
// but not checked: the form checks them when the user leaves them or runs,
// once the refused edit holds a value again.
struct TTyping {
    std::array<std::string, ParameterCount> typed;
    std::optional<std::size_t> refused;
};

// Types the values into the document's form in the form's order, each
// followed by its edit's exit check, as a user fills a new window.
TTyping TypeEstimates(Ecoform::TEcoDocument &document, const TValues &values);

// A new window's form with the estimates typed in, nobody in front of it:
// what the form said is kept, and the document can be saved.
class TEstimatesForm {
public:
    TEstimatesForm(Ecoform::TFileSystem &files, const TValues &values);
    ~TEstimatesForm();
    TEstimatesForm(const TEstimatesForm &) = delete;
    TEstimatesForm &operator=(const TEstimatesForm &) = delete;

    const TTyping &Typing() const { return m_typing; }
    // The form's message for the refused value.
    const std::string &Refusal() const { return m_refusal; }
    // The text the form holds in a parameter's edit now.
    const std::string &FormText(std::size_t parameter) const;
    bool RunEnabled() const;
    // "phi(m) = 0.435, phi(f) = 0.400, phi(w) = 0.975"
    std::string PhiValues() const;
    // The form as a study or a new window takes it.
    Studies::TStudyForm StudyForm() const;

    // Runs the form as Run would and puts the base-values document into
    // text; the message of a failure, or nothing. Not for a form that
    // refuses a value or that Run would not start on.
    std::optional<std::string> BaseValuesText(std::string &text);
    // The same, written to the file name.
    std::optional<std::string> SaveBaseValues(const std::string &name);

private:
    class TQuietUser;

    std::unique_ptr<TQuietUser> m_user;
    Ecoform::TProgramState m_program;
    Ecoform::TEcoDocument m_document;
    TTyping m_typing;
    std::string m_refusal;
};

} // namespace Records
