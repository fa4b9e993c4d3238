// SPDX-License-Identifier: GPL-3.0-or-later
#include "SizesNote.h"

#include "Ecoform/report/UnusualSizes.h"

#include <QLabel>

namespace Ecoform {

QLabel *NewSizesNote(QWidget *parent, const QString &objectName)
{
    auto *note = new QLabel(parent);
    note->setObjectName(objectName);
    note->setWordWrap(true);
    note->setTextFormat(Qt::RichText);
    // The link is reached with Tab and opened with Enter, as with the mouse.
    note->setTextInteractionFlags(Qt::TextBrowserInteraction);
    note->hide();
    return note;
}

void SetSizesNote(QLabel &note, const QString &text)
{
    note.setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    note.setText(text.toHtmlEscaped() +
                 QString(" <a href=\"%1\">%2</a>").arg(UnusualSizesSection, UnusualSizesLink));
    note.setAccessibleName(text);
}

} // namespace Ecoform
