// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFont;
class QPrinter;
class QWidget;

namespace Ecoform {

class TDialogs;

// The platform's common dialogs, each shown through dialogs under the name a
// test answers it by.

// PrintDialog1: true when the person chose to print on printer, which
// starts from the choice of the last Print Setup in any window.
bool AskPrint(TDialogs &dialogs, QWidget *parent, QPrinter &printer);

// PrintPreviewDlg: the pages paint draws on printer, which starts from the
// choice of the last Print Setup; printing from the preview prints them.
void ShowPrintPreview(TDialogs &dialogs, QWidget *parent, QPrinter &printer,
                      const std::function<void(QPrinter &)> &paint);

// PrinterSetupDialog1: the choices go into printer, and are remembered for
// every window's next print, in this session and the next.
void AskPrinterSetup(TDialogs &dialogs, QWidget *parent, QPrinter &printer);

// FontDialog1, without size limits: the chosen font, or none when cancelled.
std::optional<QFont> AskFont(TDialogs &dialogs, QWidget *parent, const QFont &current);

// OpenDialog: an existing file of the four kinds, or none when cancelled;
// it opens in the folder of the last file chosen in an Open or Save dialog.
std::optional<QString> AskOpenFileName(TDialogs &dialogs, QWidget *parent);

// A dialog of that object name and title for one existing file of the filters, or
// none when cancelled; it opens in the folder of the last file chosen, and
// the folder of this one is remembered for the next.
std::optional<QString> AskExistingFile(TDialogs &dialogs, QWidget *parent, const QString &objectName,
                                       const QString &title, const QStringList &filters);

} // namespace Ecoform
