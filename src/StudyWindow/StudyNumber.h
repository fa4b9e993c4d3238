// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <string_view>

namespace StudyWindow {

// Counts as the window shows them to the person who asked for them: grouped
// in threes by the user's separator, as the document's report groups figures.
QLocale CountLocale();
QString CountText(unsigned long long count);

// The studies' names and messages, which are UTF-8.
inline QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace StudyWindow
