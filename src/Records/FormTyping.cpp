// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormTyping.h"

#include <cstdio>

#include "Ecoform/files/DocumentFormats.h"
#include "Ecoform/files/SaveFileSafely.h"
#include "Ecoform/files/FileError.h"

namespace Records {

// Types estimates into a form without a window and gives back its state, its base values or a
// saved file. TypeEstimates enters the texts one by one and has the form check them, while
// TQuietUser answers the form's questions and keeps its last message. The constructor does the
// typing, so later calls find the form filled in. BaseValuesText and SaveBaseValues return a
// problem's text, or nothing when they succeed.
std::string TypedText(double value)
{
    // Room for the largest double, whose 309 digits with sign, point, three decimals and the
    // closing null take 315 characters. A value of 2.3456 gives 2.346.
    char text[400];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

TTyping TypeEstimates(Ecoform::TEcoDocument &document, const TValues &values)
{
    TTyping typing;
    for (std::size_t i = 0; i < ParameterCount; ++i) {
        if (!values[i])
            continue;
        typing.typed[i] = TypedText(*values[i]);
        document.EnterText(Parameters[i], typing.typed[i]);
        // After the first refusal later values are still entered but no longer checked, so the
        // index kept is that of the first.
        if (!typing.refused && document.sValue1Change(Parameters[i]) != Ecoform::TExitCheck::Accepted)
            typing.refused = i;
    }
    return typing;
}

// Keeps the message the form would show in a box.
class TEstimatesForm::TQuietUser : public Ecoform::TDocumentUser {
public:
    void ShowRangeMessage(Ecoform::TEdit, const std::string &message) override { shown = message; }
    void ShowError(const std::string &message) override { shown = message; }
    void FocusEdit(Ecoform::TEdit) override {}
    void SetBusyCursor(bool) override {}
    bool AskYesNo(TQuestion, const std::string &) override { return false; }
    std::optional<TSaveAsAnswer> AskSaveAsName(const std::string &) override { return std::nullopt; }

    std::string shown;
};

TEstimatesForm::TEstimatesForm(Ecoform::TFileSystem &files, const TValues &values)
    : m_user(std::make_unique<TQuietUser>()), m_document(*m_user, m_program, files)
{
    m_document.Ecofrom1OnCreate();
    m_document.FormActivate();
    m_typing = TypeEstimates(m_document, values);
    if (m_typing.refused)
        m_refusal = m_user->shown;
}

// Defined here, where TQuietUser is complete, as the unique_ptr must be able to delete it.
TEstimatesForm::~TEstimatesForm() = default;

const std::string &TEstimatesForm::FormText(std::size_t parameter) const
{
    return m_document.Text(Parameters[parameter]);
}

bool TEstimatesForm::RunEnabled() const { return m_document.Enabled(Ecoform::TCommand::BitBtn1); }

std::string TEstimatesForm::PhiValues() const { return m_document.PhiValues(); }

Studies::TStudyForm TEstimatesForm::StudyForm() const { return Studies::StudyFormOf(m_document); }

std::optional<std::string> TEstimatesForm::BaseValuesText(std::string &text)
{
    if (m_typing.refused)
        return "the form refuses " + std::string(Ecoform::EditSymbol(Parameters[*m_typing.refused]));
    if (!RunEnabled())
        return m_document.RunDisabledMessage();
    // A window saves only after a run, and its document then records the
    // generations the run took, which the form shows again when it is opened.
    if (const Ecoform::TRunResult run = m_document.EcoForm1OK(); run.outcome == Ecoform::TRunOutcome::Failed)
        return run.message;
    // Set only once the checks and the run have passed; on a problem the caller's text stays as it
    // was.
    text = Ecoform::BaseValuesText(m_document.GeneEng1(), m_program.GenerationsRun);
    return std::nullopt;
}

std::optional<std::string> TEstimatesForm::SaveBaseValues(const std::string &name)
{
    std::string text;
    if (auto problem = BaseValuesText(text))
        return problem;
    // Only a FileError becomes a problem's text; other exceptions pass on to the caller.
    try {
        Ecoform::SaveFileSafely(m_document.Files(), name, text);
    } catch (const Ecoform::FileError &error) {
        return error.what();
    }
    return std::nullopt;
}

} // namespace Records
