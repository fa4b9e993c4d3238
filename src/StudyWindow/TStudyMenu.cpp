// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyMenu.h"

#include "Ecoform/ui/Hint.h"
#include "Ecoform/ui/TDialogs.h"
#include "Ecoform/ui/TEcoChild.h"
#include "Studies/StudyForm.h"
#include "TGroupsDialog.h"
#include "TReplicatesDialog.h"
#include "TStudyWindowHost.h"
#include "TSweepDialog.h"

#include <QAction>
#include <QMenu>

namespace StudyWindow {

namespace {

QString CaptionOf(Ecoform::TEcoChild &document)
{
    return QString::fromStdString(document.Document().Caption());
}

bool Varied(const Studies::TStudyForm &form)
{
    return form.checked[static_cast<int>(Ecoform::TCheck::CyclesCheckBox)] ||
           form.checked[static_cast<int>(Ecoform::TCheck::StochasticCheckBox)];
}

} // namespace

TStudyMenu::TStudyMenu(Ecoform::TEcoChild &document, Ecoform::TDialogs &dialogs, TStudyWindowHost &host)
    : QObject(&document), document(document), dialogs(dialogs), host(host), menu(new QMenu("&Study", &document))
{
    menu->setObjectName("Study1Menu");
    menu->menuAction()->setObjectName("Study1");
    Ecoform::SetHint(menu->menuAction(), "Studies of many runs of this parameter set");
    const auto item = [this](const char *name, const char *caption, const char *hint, void (TStudyMenu::*start)()) {
        auto *action = menu->addAction(caption);
        action->setObjectName(name);
        Ecoform::SetHint(action, hint);
        connect(action, &QAction::triggered, this, start);
        return action;
    };
    replicates = item("Replicates1", "&Replicates...", "Run this parameter set many times and show the range of results",
                      &TStudyMenu::StartReplicates);
    sweep = item("ParameterSweep1", "&Parameter Sweep...", "Run over a range of values of one or two edits",
                 &TStudyMenu::StartSweep);
    sensitivity = item("Sensitivity1", "&Sensitivity", "Show which base value moves the effective sizes most",
                       &TStudyMenu::StartSensitivity);
    groups = item("GroupsNeeded1", "&Groups Needed for Ne...", "Find the number of groups that reaches a target Ne",
                  &TStudyMenu::StartGroupsNeeded);
    connect(&document, &Ecoform::TEcoChild::Refreshed, this, &TStudyMenu::FollowRun);
    FollowRun();
}

void TStudyMenu::FollowRun()
{
    const bool runEnabled = document.Document().Enabled(Ecoform::TCommand::BitBtn1);
    for (QAction *action : {replicates, sweep, sensitivity, groups})
        action->setEnabled(runEnabled);
}

void TStudyMenu::StartReplicates()
{
    if (!document.ReadyToRun())
        return;
    const Studies::TStudyForm form = Studies::StudyFormOf(document.Document());
    TReplicatesDialog dialog(form, Varied(form), &document);
    if (dialogs.Exec(dialog) == QDialog::Accepted)
        host.StartStudy(CaptionOf(document), dialog.Settings());
}

void TStudyMenu::StartSweep()
{
    const std::optional<Ecoform::TEdit> focused = document.FocusedEdit();
    if (!document.ReadyToRun())
        return;
    const Studies::TStudyForm form = Studies::StudyFormOf(document.Document());
    TSweepDialog dialog(form, focused.value_or(Ecoform::TEdit::GroupSize), &document);
    if (dialogs.Exec(dialog) != QDialog::Accepted)
        return;
    // Checked again: an answer may come without the dialog's own OK.
    auto settings = dialog.Settings();
    if (auto *sweepSettings = std::get_if<Studies::TSweepSettings>(&settings))
        host.StartStudy(CaptionOf(document), std::move(*sweepSettings));
}

void TStudyMenu::StartSensitivity()
{
    if (!document.ReadyToRun())
        return;
    Studies::TSensitivitySettings settings;
    settings.form = Studies::StudyFormOf(document.Document());
    host.StartStudy(CaptionOf(document), settings);
}

void TStudyMenu::StartGroupsNeeded()
{
    if (!document.ReadyToRun())
        return;
    TGroupsDialog dialog(Studies::StudyFormOf(document.Document()), &document);
    if (dialogs.Exec(dialog) == QDialog::Accepted)
        host.StartStudy(CaptionOf(document), dialog.Settings());
}

} // namespace StudyWindow
