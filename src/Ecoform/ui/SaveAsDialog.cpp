// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveAsDialog.h"

#include "RememberedSettings.h"
#include "TDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace Ecoform {

// Runs the Save As dialog and hands back the chosen path with the bare mask of the selected type
// filter. The dialog starts in the remembered folder when the initial name has none, and an
// accepted choice becomes the new remembered folder.
QString MaskOfFilter(const QString &filter)
{
    // Searching from the end lets a label hold brackets of its own. In "All Values (*.ECO)" open
    // is 11 and close is 17, so mid(12, 5) gives "*.ECO".
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return "*.*";
    return filter.mid(open + 1, close - open - 1);
}

std::optional<TDocumentUser::TSaveAsAnswer> AskSaveAsName(TDialogs &dialogs, QWidget *parent,
                                                          const QString &initialName)
{
    QFileDialog dialog(parent, "Save As ...");
    dialog.setObjectName("SaveAsDlg");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({"All Values (*.ECO)", "Base Values (*.BAS)", "Tables (*.TAB)", "All Files (*.*)"});
    // A document that has no file yet is saved where the last file was chosen.
    const QString folder = RememberedSettings::LastFolder();
    // An absolute initialName brings its own folder, which selectFile below then shows.
    if (QFileInfo(initialName).isRelative() && !folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.selectFile(initialName);
    if (dialogs.Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString name = dialog.selectedFiles().constFirst();
    RememberedSettings::RememberFolderOf(name);
    return TDocumentUser::TSaveAsAnswer{name.toStdString(), MaskOfFilter(dialog.selectedNameFilter()).toStdString()};
}

} // namespace Ecoform
