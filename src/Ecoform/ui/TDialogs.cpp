// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDialogs.h"

#include <QDialog>

namespace Ecoform {

int TModalDialogs::Exec(QDialog &dialog)
{
    const int result = dialog.exec();
    // The window the dialog was shown over takes the keys back. A window
    // manager would see to that; without one (a virtual display, a kiosk)
    // the keys would go nowhere until the user clicked.
    if (QWidget *over = dialog.parentWidget(); over && over->window()->isVisible())
        over->window()->activateWindow();
    return result;
}

} // namespace Ecoform
