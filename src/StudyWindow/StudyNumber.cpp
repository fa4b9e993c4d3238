// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyNumber.h"

namespace StudyWindow {

QLocale CountLocale()
{
    // The C locale would leave the separator out.
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale;
}

QString CountText(unsigned long long count)
{
    return CountLocale().toString(count);
}

} // namespace StudyWindow
