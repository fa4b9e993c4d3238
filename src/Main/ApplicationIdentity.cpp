// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationIdentity.h"

#include <QGuiApplication>
#include <QIcon>

namespace Main {

void SetApplicationIdentity()
{
    // On X11 the application name is the window class; the desktop matches
    // it against StartupWMClass. The error boxes keep the program's title.
    QCoreApplication::setApplicationName(DesktopId);
    QCoreApplication::setOrganizationName(DesktopId);
    QCoreApplication::setApplicationVersion(QUILLMERE_VERSION);
    // Wayland's application id, and the name of startup notification.
    QGuiApplication::setDesktopFileName(DesktopId);
    QGuiApplication::setWindowIcon(QIcon(":/quillmere.svg"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
        QIcon::setThemeName("Adwaita");
}

} // namespace Main
