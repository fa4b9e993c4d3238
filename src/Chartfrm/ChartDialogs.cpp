// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>

#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/TDialogs.h"

namespace Chartfrm {

// Asks the user where to save or on which printer to print, running each dialog through TDialogs
// and reporting a cancelled one as no choice. A save name gets its extension after the dialog
// closes, and only then is an existing file asked about.
std::optional<SaveChoice> AskSaveName(Ecoform::TDialogs &dialogs, QWidget *parent, const QString &objectName,
                                      const QString &title, const QList<FileKind> &kinds, const QString &folder,
                                      const QString &caption)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The extension is added after the dialog, so the dialog cannot know
    // which file would be replaced: the question comes afterwards.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    for (const FileKind &kind : kinds)
        filters << kind.filter;
    dialog.setNameFilters(filters);
    // Takes the first kind, so the list of kinds must not be empty.
    const QString suggested = SuggestedFileName(folder, caption, kinds.first().extension);
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.selectFile(suggested);
    if (dialogs.Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    // The filters were added in the order of the kinds, so a filter's position is also its kind's
    // index. A filter that is not found gives -1, which is raised to 0, the first kind.
    const int kind = KindOfName(chosen, kinds, std::max<int>(0, filters.indexOf(dialog.selectedNameFilter())));
    const QString name = WithExtension(chosen, kinds[kind].extension);
    // Tests the completed name, as that is the file that would be replaced. Answering No gives up
    // the save; the dialog is not shown again.
    if (QFileInfo::exists(name) &&
        !Ecoform::AskYesNoBox(dialogs, parent, Ecoform::TDocumentUser::TQuestion::Information,
                              QStringLiteral("Replace existing ") + name))
        return std::nullopt;
    return SaveChoice{name, kind};
}

bool AskPrinter(Ecoform::TDialogs &dialogs, QWidget *parent, QPrinter &printer)
{
    // The dialog works on the caller's printer, so the accepted settings are in it on return.
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    return dialogs.Exec(dialog) == QDialog::Accepted;
}

} // namespace Chartfrm
