// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Main {

// Tries the installed folder first and the source tree second, and returns the first hit with
// links and ".." resolved.
QString HelpFilePath(const QString &fileName)
{
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath("../share/quillmere/help/" + fileName);
    // This folder is fixed at compile time.
    const QString inSourceTree = QDir(QUILLMERE_SOURCE_HELP_DIR).filePath(fileName);
    for (const QString &candidate : {installed, inSourceTree}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

} // namespace Main
