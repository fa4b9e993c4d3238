// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterSet.h"

#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/form/QuotedText.h"
#include "Ecoform/report/TableNumbers.h"

namespace Embedding {

namespace {

// Opens a document window from a recipe and reports what came of it. TOpenedDocument turns the
// named changes into form changes, opens the window with them and sorts its printed messages into
// warnings and a refusal; OpenParameters copies the form, the captions and the warnings into a
// TParameterSet.
constexpr std::string_view WarningKind = "warning: ";

Batch::TFormChange FormChange(const TParameterChange &change)
{
    const std::string quoted = Ecoform::QuotedText(change.name);
    // Edits are looked up before boxes, so a name that fits both is taken as an edit.
    if (const auto edit = Ecoform::EditNamedOrSymbol(change.name)) {
        if (const auto *text = std::get_if<std::string>(&change.value))
            return Batch::TSetEdit{*edit, *text};
        throw TParameterError(quoted + " is an edit: give it a number or a text, not TRUE or FALSE");
    }
    if (const auto check = Ecoform::CheckNamedOrSymbol(change.name)) {
        // Only a bool sets a box; the text "TRUE" is refused.
        if (const bool *checked = std::get_if<bool>(&change.value))
            return Batch::TSetCheck{*check, *checked};
        throw TParameterError(quoted + " is a box: give it TRUE or FALSE");
    }
    throw TParameterError("no edit or box is named " + quoted);
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

std::string TypedText(double value) { return Ecoform::TableNumber(value); }

TOpenedDocument::TOpenedDocument(const TParameterRecipe &recipe, Ecoform::TFileSystem &files, bool results)
    : m_window("", files, m_messages)
{
    if (!results && recipe.file && Ecoform::KindOf(*recipe.file) == Ecoform::DocumentKind::ResultsTable)
        throw TParameterError(Ecoform::QuotedText(*recipe.file)
                              + " is a results table, which holds no parameters; give a .BAS or .ECO document");
    // Every change is translated before the window opens, so an unknown name throws before Open is
    // called.
    std::vector<Batch::TFormChange> changes;
    for (const TParameterChange &change : recipe.changes)
        changes.push_back(FormChange(change));
    const int opened = m_window.Open(recipe.file, changes);
    std::string refusal;
    // "warning: x" is kept as "x"; other lines join into the refusal, which is used only when Open
    // did not succeed.
    for (const std::string &line : TakeMessages()) {
        if (line.starts_with(WarningKind))
            m_warnings.push_back(line.substr(WarningKind.size()));
        else
            refusal += (refusal.empty() ? "" : "\n") + line;
    }
    if (opened != Batch::Success)
        throw TParameterError(refusal.empty() ? "the parameters could not be opened" : refusal);
}

std::vector<std::string> TOpenedDocument::TakeMessages()
{
    const std::vector<std::string> lines = Lines(m_messages.str());
    // Emptying the stream makes the next call return only newer messages, so those of the opening
    // do not turn up again after a run.
    m_messages.str({});
    return lines;
}

TParameterSet OpenParameters(const TParameterRecipe &recipe, Ecoform::TFileSystem &files)
{
    TOpenedDocument opened(recipe, files);
    Ecoform::TEcoDocument &document = opened.Document();
    TParameterSet set;
    set.recipe = recipe;
    set.form = Studies::StudyFormOf(document);
    for (int panel = 0; panel < 3; ++panel) {
        // A caption may start with a tab, which is dropped so that the text starts with its first
        // word.
        std::string caption = document.PhiCaption(static_cast<Ecoform::TPhiPanel>(panel));
        if (caption.starts_with('\t'))
            caption.erase(0, 1);
        set.phi[panel] = caption;
    }
    set.runEnabled = !set.form.runRefusal;
    set.runRefusal = set.form.runRefusal.value_or("");
    set.warnings = opened.Warnings();
    return set;
}

} // namespace Embedding
