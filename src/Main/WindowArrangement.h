// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMdiArea;
class QMdiSubWindow;
class QPoint;
class QSize;

namespace Main {

// Stacks the open child windows one above another, each as wide as the
// area, in the order they were created.
void TileHorizontally(QMdiArea &area);

// Lines the minimized child windows up along the bottom of the area, left
// to right, in the order they were created.
void ArrangeIcons(QMdiArea &area);

// Where the index-th new child window of the given size goes: each one a
// title bar's height below and right of the one before, starting again at
// the top left where the next would not lie wholly inside the area.
QPoint CascadePosition(const QSize &area, const QSize &window, int index, int step);

// Shrinks a child window larger than the area to the area, as far as its
// contents allow, and grows one smaller than its contents to them; what is
// left over the area's scroll bars reach. A window that would stand out
// of the area moves back into it as far as its size lets it. A maximized
// or minimized window is left as the area keeps it.
void FitInside(QMdiArea &area, QMdiSubWindow &window);

// Places a child window that is about to be shown for the first time, as
// the index-th of the area's windows, fitted inside the area once it is shown.
void PlaceNewWindow(QMdiArea &area, QMdiSubWindow &window);

} // namespace Main
