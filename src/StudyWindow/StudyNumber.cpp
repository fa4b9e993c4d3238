// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyNumber.h"

#include <charconv>
#include <cmath>

namespace StudyWindow {

// Writes figures for two readers: StudyNumber in a notation that is the same in every locale,
// CountText in the user's own.
QString StudyNumber(double value)
{
    if (std::isnan(value))
        return "NA";
    if (std::isinf(value))
        return value > 0 ? "Inf" : "-Inf";
    char text[32];
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, written.ptr - text);
}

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
