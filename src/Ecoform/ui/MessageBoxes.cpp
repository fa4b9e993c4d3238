// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include "TDialogs.h"

#include <QMessageBox>

namespace Ecoform {

namespace {

// The program's title, which is not the name the desktop knows it by.
constexpr char ApplicationTitle[] = "Tessaline";

} // namespace

void ShowRangeBox(TDialogs &dialogs, QWidget *parent, const QString &message)
{
    // No standard button is asked for, so the one added below is the only one; the result of Exec
    // is dropped because there is nothing to choose.
    QMessageBox box(QMessageBox::Question, "Confirm", message, QMessageBox::NoButton, parent);
    box.setObjectName("RangeMessage");
    box.addButton("&Retry", QMessageBox::AcceptRole);
    dialogs.Exec(box);
}

void ShowErrorBox(TDialogs &dialogs, QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, message, QMessageBox::Ok, parent);
    box.setObjectName("ErrorMessage");
    dialogs.Exec(box);
}

bool AskYesNoBox(TDialogs &dialogs, QWidget *parent, TDocumentUser::TQuestion kind, const QString &question)
{
    // A kind other than Warning gets the Information icon and title.
    const bool warning = kind == TDocumentUser::TQuestion::Warning;
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, warning ? "Warning" : "Information",
                    question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName("Question");
    box.setDefaultButton(QMessageBox::Yes);
    // Anything but Yes gives false. Escape counts as No, since Qt takes the single button with the
    // No role as the escape button, while Enter starts out on Yes.
    return dialogs.Exec(box) == QMessageBox::Yes;
}

} // namespace Ecoform
