// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDialogs.h"

#include <QDialog>

namespace Ecoform {

int TModalDialogs::Exec(QDialog &dialog)
{
    return dialog.exec();
}

} // namespace Ecoform
