// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenu;
class QString;
class QWidget;

namespace Ecoform {

// A hint is shown both as the tool tip and in the frame's status line, so
// screen readers and the status line read the same text.
void SetHint(QWidget *control, const QString &hint);
void SetHint(QAction *item, const QString &hint);

// A menu shows the hints of its enabled items only; this shows those of its
// disabled items under the pointer as well, as disabled tool buttons do.
void ShowHintsOfDisabledItems(QMenu *menu);

} // namespace Ecoform
