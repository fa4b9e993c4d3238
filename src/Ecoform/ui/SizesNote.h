// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace Ecoform {

// A line that says what negative or infinite effective sizes mean, with a
// link to the User's Guide section on them; its linkActivated hands over
// the section's name.
QLabel *NewSizesNote(QWidget *parent, const QString &objectName);

// Shows the text and the link, or hides the note when the text is empty.
void SetSizesNote(QLabel &note, const QString &text);

} // namespace Ecoform
