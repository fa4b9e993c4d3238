// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardDialogs.h"

#include "RememberedSettings.h"
#include "TDialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace Ecoform {

bool AskPrint(TDialogs &dialogs, QWidget *parent, QPrinter &printer)
{
    // The remembered setup has to be in printer before the dialog is built on it, so that the
    // dialog opens with that choice.
    RememberedSettings::RestorePrintSetup(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog1");
    return dialogs.Exec(dialog) == QDialog::Accepted;
}

void ShowPrintPreview(TDialogs &dialogs, QWidget *parent, QPrinter &printer,
                      const std::function<void(QPrinter &)> &paint)
{
    RememberedSettings::RestorePrintSetup(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName("PrintPreviewDlg");
    // The preview asks for its pages through this signal, and asks again when the page setup
    // changes, so paint must draw the whole text afresh on each call. Capturing paint by reference
    // is enough, since the dialog ends before this function returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&paint](QPrinter *shown) { paint(*shown); });
    dialogs.Exec(dialog);
}

void AskPrinterSetup(TDialogs &dialogs, QWidget *parent, QPrinter &printer)
{
    RememberedSettings::RestorePrintSetup(printer);
    QPageSetupDialog dialog(&printer, parent);
    dialog.setObjectName("PrinterSetupDialog1");
    // A cancelled dialog leaves the remembered setup as it was.
    if (dialogs.Exec(dialog) == QDialog::Accepted)
        RememberedSettings::RememberPrintSetup(printer);
}

std::optional<QFont> AskFont(TDialogs &dialogs, QWidget *parent, const QFont &current)
{
    QFontDialog dialog(current, parent);
    dialog.setObjectName("FontDialog1");
    if (dialogs.Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

std::optional<QString> AskOpenFileName(TDialogs &dialogs, QWidget *parent)
{
    // The dialog starts on the first filter, so the order of this list decides what is listed at
    // first: "*.TAB".
    return AskExistingFile(
        dialogs, parent, "OpenDialog", "Open",
        {"Table (*.TAB)", "Base Values (*.BAS)", "All Values (*.ECO)", "Chart (*.CHF)", "Study (*.tsv)", "All Files (*.*)"});
}

std::optional<QString> AskExistingFile(TDialogs &dialogs, QWidget *parent, const QString &objectName,
                                       const QString &title, const QStringList &filters)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    // An empty folder means that none is remembered; the dialog then keeps its own starting
    // folder.
    if (const QString folder = RememberedSettings::LastFolder(); !folder.isEmpty())
        dialog.setDirectory(folder);
    // The second test keeps constFirst below from being called on an empty list.
    if (dialogs.Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString name = dialog.selectedFiles().constFirst();
    // Reached only with a file chosen, so cancelling keeps the earlier folder.
    RememberedSettings::RememberFolderOf(name);
    return name;
}

} // namespace Ecoform
