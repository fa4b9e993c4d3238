// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <charconv>

namespace Chartfrm {

// The shortest decimal text that reads back as the same single.
inline QByteArray ShortestNumber(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QByteArray(text, static_cast<qsizetype>(result.ptr - text));
}

} // namespace Chartfrm
