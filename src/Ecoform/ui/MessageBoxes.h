// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ecoform/form/TDocumentUser.h"

class QString;
class QWidget;

namespace Ecoform {

class TDialogs;

// The "Confirm" box of a value outside its range: question icon, one "&Retry".
void ShowRangeBox(TDialogs &dialogs, QWidget *parent, const QString &message);

// The standard error box: the application title, a stop icon and OK.
void ShowErrorBox(TDialogs &dialogs, QWidget *parent, const QString &message);

// "Information" or "Warning" with Yes and No; true for Yes.
bool AskYesNoBox(TDialogs &dialogs, QWidget *parent, TDocumentUser::TQuestion kind, const QString &question);

} // namespace Ecoform
