// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The export steps of every shown result, charts and tables alike: the
// kinds of file offered, the name suggested, the size of a picture, and a
// write that replaces a file only once it is whole.

#include <QByteArray>
#include <QString>
#include <functional>

#include "ChartDataText.h"
#include "ChartPictures.h"

class QWidget;

namespace Ecoform {
class TDialogs;
}

namespace Chartfrm {

// Where an export's dialogs start and the name they offer, without its
// extension.
struct ExportPlace {
    Ecoform::TDialogs &dialogs;
    QWidget *parent;
    QString folder;
    QString name;
};

// Each asks for the file, a picture also for its size (starting from the
// size shown), and writes it. True when the file was written.
bool ExportPicture(const ExportPlace &place, const QString &title, const PictureSize &shown,
                   const std::function<QByteArray(PictureFormat, const PictureSize &)> &picture);
bool ExportTable(const ExportPlace &place, const QString &title, const std::function<QByteArray(DataFormat)> &text);

// Runs a write that throws ChartFileError; a failure is shown in the error
// box, a success remembers the file's folder. True when written.
bool WriteReported(Ecoform::TDialogs &dialogs, QWidget *parent, const QString &name,
                   const std::function<void()> &write);

} // namespace Chartfrm
