// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart window's modal dialogs, each shown through TDialogs so that a
// test can answer it.

#include <QList>
#include <QString>
#include <optional>

#include "ChartFileNames.h"

class QPrinter;
class QWidget;

namespace Ecoform {
class TDialogs;
}

namespace Chartfrm {

struct SaveChoice {
    QString name; // ends in the extension of its kind
    int kind;     // index into the kinds offered
};

// A save dialog that starts at the suggested name of the first kind. A name
// that exists is replaced only after "Replace existing " is answered Yes.
std::optional<SaveChoice> AskSaveName(Ecoform::TDialogs &dialogs, QWidget *parent, const QString &objectName,
                                      const QString &title, const QList<FileKind> &kinds, const QString &folder,
                                      const QString &caption);

// The printer dialog; true when the user chose to print.
bool AskPrinter(Ecoform::TDialogs &dialogs, QWidget *parent, QPrinter &printer);

} // namespace Chartfrm
