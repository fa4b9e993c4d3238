// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace Chartfrm {

// One kind of file a chart writes: its dialog filter and its extension.
struct FileKind {
    QString filter;    // "Chart (*.CHF)"
    QString extension; // "CHF"
};

// The name the save and export dialogs offer: the chart's caption made a
// file name in the folder, with the kind's extension. A caption is no file
// name: "v.ECO -- Effective Sizes" has a dot that is no extension, and a
// caption may hold a slash.
QString SuggestedFileName(const QString &folder, const QString &caption, const QString &extension);

// Which kind a chosen name is: the kind whose extension it ends in (any
// case), or else the kind of the filter chosen.
int KindOfName(const QString &name, const QList<FileKind> &kinds, int chosenFilter);

// The chosen name, ending in the extension of its kind.
QString WithExtension(const QString &name, const QString &extension);

} // namespace Chartfrm
