// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QPrinter;

namespace Ecoform {

// What the program remembers between starts, in the user's settings file
// (QSettings of the application's organisation and name). Each value has
// one key, here; the windows read it when they need it, so a change made in
// one window holds at once in every other. A settings file that is a
// device, a FIFO or a socket is neither read nor replaced: the session
// then remembers for itself only.
namespace RememberedSettings {

inline constexpr int RecentFileLimit = 8;

// The files opened or saved last, the newest first; full names only.
QStringList RecentFiles();
void AddRecentFile(const QString &fileName);
void ForgetRecentFile(const QString &fileName);

// The folder of the file last chosen in an Open or Save dialog.
QString LastFolder();
void RememberFolderOf(const QString &fileName);

// The breeders and offspring files of the last import of field records, in
// that order; full names, empty before the first.
QStringList LastRecordsFiles();
void RememberRecordsFiles(const QString &breeders, const QString &offspring);

QByteArray FrameGeometry();
void RememberFrameGeometry(const QByteArray &geometry);

// The choice of Print Setup, for every window's next print.
void RestorePrintSetup(QPrinter &printer);
void RememberPrintSetup(const QPrinter &printer);

// From here on the settings live in folder, and only there: nothing of the
// user's settings is read, and nothing is written to them.
void KeepSettingsIn(const QString &folder);

} // namespace RememberedSettings

} // namespace Ecoform
