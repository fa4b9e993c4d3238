// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultExport.h"

#include "ChartDialogs.h"
#include "ChartFile.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Ecoform/ui/TDialogs.h"
#include "TPictureSizeDialog.h"

namespace Chartfrm {

namespace {

// Takes an export from the save dialog to the written file. Two tables pair each output format
// with its dialog entry; the index that comes back with the chosen name picks the row the format
// is read from. The caller hands in a function that makes the bytes, called only once the user has
// accepted the dialogs. Both exports end in WriteReported, which turns a failed write into an
// error box and a false result.
struct PictureKind {
    PictureFormat format;
    FileKind file;
};
const PictureKind PictureKinds[] = {
    {PictureFormat::Png, {QStringLiteral("PNG picture (*.png)"), QStringLiteral("png")}},
    {PictureFormat::Svg, {QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("svg")}},
    {PictureFormat::Pdf, {QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf")}},
};

struct TableKind {
    DataFormat format;
    FileKind file;
};
const TableKind TableKinds[] = {
    {DataFormat::Tsv, {QStringLiteral("Tab-separated values (*.tsv)"), QStringLiteral("tsv")}},
    {DataFormat::Csv, {QStringLiteral("Comma-separated values (*.csv)"), QStringLiteral("csv")}},
};

// Keeps the order of the table, so that a kind's index in the dialog's list is also its row: index
// 1 of PictureKinds is SVG.
template <typename Kinds>
QList<FileKind> FilesOf(const Kinds &kinds)
{
    QList<FileKind> files;
    for (const auto &kind : kinds)
        files << kind.file;
    return files;
}

} // namespace

bool ExportPicture(const ExportPlace &place, const QString &title, const PictureSize &shown,
                   const std::function<QByteArray(PictureFormat, const PictureSize &)> &picture)
{
    const auto choice = AskSaveName(place.dialogs, place.parent, QStringLiteral("ExportPictureDlg"), title,
                                    FilesOf(PictureKinds), place.folder, place.name);
    if (!choice)
        return false;
    TPictureSizeDialog sizeDialog(shown, place.parent);
    // Cancelling here drops the name already chosen too; nothing has been drawn or written yet.
    if (place.dialogs.Exec(sizeDialog) != QDialog::Accepted)
        return false;
    return WriteReported(place.dialogs, place.parent, choice->name, [&] {
        WriteWholeFile(choice->name, picture(PictureKinds[choice->kind].format, sizeDialog.Size()));
    });
}

bool ExportTable(const ExportPlace &place, const QString &title, const std::function<QByteArray(DataFormat)> &text)
{
    const auto choice = AskSaveName(place.dialogs, place.parent, QStringLiteral("ExportDataDlg"), title,
                                    FilesOf(TableKinds), place.folder, place.name);
    return choice && WriteReported(place.dialogs, place.parent, choice->name,
                                   [&] { WriteWholeFile(choice->name, text(TableKinds[choice->kind].format)); });
}

bool WriteReported(Ecoform::TDialogs &dialogs, QWidget *parent, const QString &name,
                   const std::function<void()> &write)
{
    // Only ChartFileError becomes a box; another exception passes on to the caller, and the folder
    // is not remembered then either.
    try {
        write();
    } catch (const ChartFileError &error) {
        Ecoform::ShowErrorBox(dialogs, parent, QString::fromStdString(error.what()));
        return false;
    }
    Ecoform::RememberedSettings::RememberFolderOf(name);
    return true;
}

} // namespace Chartfrm
