// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyMenu.h"

#include "Ecoform/ui/Hint.h"
#include "Ecoform/ui/TDialogs.h"
#include "Ecoform/ui/TEcoChild.h"
#include "Studies/PointRunner.h"
#include "Studies/StudyForm.h"
#include "TGroupsDialog.h"
#include "TReplicatesDialog.h"
#include "TStudyWindowHost.h"
#include "TSweepDialog.h"
#include "TUncertaintyDialog.h"

#include <QAction>
#include <QMenu>

namespace StudyWindow {

namespace {

// Fills a document's Study menu and turns each of its items into a request to start a study. The
// constructor builds five items, and FollowRun enables or disables them together whenever the
// document reports a refresh. A chosen item first has the document confirm it is ready, then takes
// a StudyForm from it, lets a dialog turn that into settings (sensitivity needs none), and hands
// the caption and settings to the host. Leaving at any earlier step starts nothing.
QString CaptionOf(Ecoform::TEcoChild &document)
{
    return QString::fromStdString(document.Document().Caption());
}

// Asked of the form as the study will run it: cyclic change draws no
// random numbers, and a variance of 0 varies nothing.
bool Varied(const Studies::TStudyForm &form)
{
    Studies::TPointRunner runner;
    // Prepare returns something that tests true when it fails, hence the negation. The runner is
    // asked Varied only once prepared, so a form that cannot be prepared counts as not varied.
    return !runner.Prepare(form) && runner.Varied();
}

} // namespace

// This object and its menu are both children of the document and are deleted with it, so
// m_document stays valid for as long as the items can fire. The dialogs and host are only
// referenced and must outlive it; imported may be null.
TStudyMenu::TStudyMenu(Ecoform::TEcoChild &document, Ecoform::TDialogs &dialogs, TStudyWindowHost &host,
                       std::shared_ptr<const Studies::TRecordsResamples> imported)
    : QObject(&document), m_document(document), m_dialogs(dialogs), m_host(host), m_imported(std::move(imported)),
      m_menu(new QMenu("&Study", &document))
{
    m_menu->setObjectName("Study1Menu");
    m_menu->menuAction()->setObjectName("Study1");
    Ecoform::SetHint(m_menu->menuAction(), "Studies of many runs of this parameter set");
    // Using this as the connection's context means the item stops calling start once this object
    // is gone.
    const auto item = [this](const char *name, const char *caption, const char *hint, void (TStudyMenu::*start)()) {
        auto *action = m_menu->addAction(caption);
        action->setObjectName(name);
        Ecoform::SetHint(action, hint);
        connect(action, &QAction::triggered, this, start);
        return action;
    };
    m_replicates = item("Replicates1", "&Replicates...", "Run this parameter set many times and show the range of results",
                      &TStudyMenu::StartReplicates);
    m_sweep = item("ParameterSweep1", "&Parameter Sweep...", "Run over a range of values of one or two edits",
                 &TStudyMenu::StartSweep);
    m_sensitivity = item("Sensitivity1", "&Sensitivity", "Show which base value moves the effective sizes most",
                       &TStudyMenu::StartSensitivity);
    m_groups = item("GroupsNeeded1", "&Groups Needed for Ne...", "Find the number of groups that reaches a target Ne",
                  &TStudyMenu::StartGroupsNeeded);
    m_uncertainty = item("Uncertainty1", "&Uncertainty...",
                         "Draw the estimated base values from their uncertainty and show how sure the effective sizes are",
                         &TStudyMenu::StartUncertainty);
    connect(&document, &Ecoform::TEcoChild::Refreshed, this, &TStudyMenu::FollowRun);
    // Refreshed reports only later changes, so the first state is set by hand. This must follow
    // the creation of all five items, whose pointers have no value before that.
    FollowRun();
}

void TStudyMenu::FollowRun()
{
    const bool runEnabled = m_document.Document().Enabled(Ecoform::TCommand::BitBtn1);
    for (QAction *action : {m_replicates, m_sweep, m_sensitivity, m_groups, m_uncertainty})
        action->setEnabled(runEnabled);
}

void TStudyMenu::StartReplicates()
{
    if (!m_document.ReadyToRun())
        return;
    // One copy of the form serves both Varied and the dialog, so the two cannot disagree.
    const Studies::TStudyForm form = Studies::StudyFormOf(m_document.Document());
    TReplicatesDialog dialog(form, Varied(form), m_dialogs, &m_document);
    if (m_dialogs.Exec(dialog) != QDialog::Accepted)
        return;
    // Checked again: an answer may come without the dialog's own OK.
    if (auto settings = dialog.Settings())
        m_host.StartStudy(CaptionOf(m_document), std::move(*settings));
}

void TStudyMenu::StartSweep()
{
    // Read before the checks and the dialog, which takes the focus itself. With no edit focused,
    // the dialog is given GroupSize.
    const std::optional<Ecoform::TEdit> focused = m_document.FocusedEdit();
    if (!m_document.ReadyToRun())
        return;
    const Studies::TStudyForm form = Studies::StudyFormOf(m_document.Document());
    TSweepDialog dialog(form, focused.value_or(Ecoform::TEdit::GroupSize), m_dialogs, &m_document);
    if (m_dialogs.Exec(dialog) != QDialog::Accepted)
        return;
    // Checked again: an answer may come without the dialog's own OK.
    auto settings = dialog.Settings();
    // The answer is a variant; if it holds anything other than sweep settings, get_if gives null
    // and no study starts.
    if (auto *sweepSettings = std::get_if<Studies::TSweepSettings>(&settings))
        m_host.StartStudy(CaptionOf(m_document), std::move(*sweepSettings));
}

void TStudyMenu::StartSensitivity()
{
    if (!m_document.ReadyToRun())
        return;
    Studies::TSensitivitySettings settings;
    // Only the form is filled in; any other setting keeps its default, as there is no dialog to
    // change it.
    settings.form = Studies::StudyFormOf(m_document.Document());
    m_host.StartStudy(CaptionOf(m_document), settings);
}

void TStudyMenu::StartGroupsNeeded()
{
    if (!m_document.ReadyToRun())
        return;
    // The dialog borrows the resamples as a plain pointer, null when the document came without
    // any; m_imported keeps them alive meanwhile.
    TGroupsDialog dialog(Studies::StudyFormOf(m_document.Document()), m_dialogs, &m_document, m_imported.get());
    if (m_dialogs.Exec(dialog) != QDialog::Accepted)
        return;
    if (auto settings = dialog.Settings())
        m_host.StartStudy(CaptionOf(m_document), std::move(*settings));
}

void TStudyMenu::StartUncertainty()
{
    if (!m_document.ReadyToRun())
        return;
    TUncertaintyDialog dialog(Studies::StudyFormOf(m_document.Document()), m_dialogs, &m_document, m_imported.get());
    if (m_dialogs.Exec(dialog) != QDialog::Accepted)
        return;
    // Checked again: an answer may come without the dialog's own OK.
    auto settings = dialog.Settings();
    // As with the sweep, any other alternative in the variant starts nothing.
    if (auto *uncertainty = std::get_if<Studies::TUncertaintySettings>(&settings))
        m_host.StartStudy(CaptionOf(m_document), std::move(*uncertainty));
}

} // namespace StudyWindow
