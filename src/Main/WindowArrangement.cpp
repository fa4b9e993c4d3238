// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowArrangement.h"

#include <algorithm>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace Main {

void TileHorizontally(QMdiArea &area)
{
    QList<QMdiSubWindow *> open;
    for (QMdiSubWindow *window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized() && !window->isHidden())
            open.append(window);
    }
    const QRect free = area.viewport()->rect();
    int top = free.top();
    for (qsizetype i = 0; i < open.size(); ++i) {
        const int height = (free.bottom() + 1 - top) / static_cast<int>(open.size() - i);
        open[i]->showNormal();
        open[i]->setGeometry(free.left(), top, free.width(), height);
        top += height;
    }
}

QPoint CascadePosition(const QSize &area, const QSize &window, int index, int step)
{
    const int room = std::min(area.width() - window.width(), area.height() - window.height());
    const int places = room < 0 ? 1 : room / step + 1;
    const int offset = (index % places) * step;
    return {offset, offset};
}

void FitInside(QMdiArea &area, QMdiSubWindow &window)
{
    if (window.isMinimized() || window.isMaximized())
        return;
    const QSize room = area.viewport()->size();
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSizeHint()));
    // A window that grew to its contents moves back inside as far as it can.
    const QSize spare = (room - window.size()).expandedTo({0, 0});
    window.move(std::clamp(window.x(), 0, spare.width()), std::clamp(window.y(), 0, spare.height()));
}

void PlaceNewWindow(QMdiArea &area, QMdiSubWindow &window)
{
    const int step = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 1);
    const int index = static_cast<int>(area.subWindowList().indexOf(&window));
    const QSize room = area.viewport()->size();
    // Before the frame is on the screen the area has no size of its own yet.
    if (!area.isVisible()) {
        window.move(CascadePosition(room, window.size(), index, step));
        return;
    }
    const QSize least = window.minimumSizeHint();
    const QSize wanted = window.size().boundedTo(room).expandedTo(least);
    // Where a window of its own size would hide the one before, it gives up
    // to a quarter of its size to stand a step apart.
    const bool tight = std::min(room.width() - wanted.width(), room.height() - wanted.height()) < step;
    const QSize cascaded = tight ? (wanted * 0.75).expandedTo(least).boundedTo(wanted) : wanted;
    const QPoint place = CascadePosition(room, cascaded, index, step);
    window.move(place);
    window.resize(wanted.boundedTo(room - QSize(place.x(), place.y())).expandedTo(least));
}

void ArrangeIcons(QMdiArea &area)
{
    const int areaWidth = area.viewport()->width();
    int x = 0;
    int rowTop = -1;
    for (QMdiSubWindow *window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (rowTop < 0)
            rowTop = area.viewport()->height() - size.height();
        if (x > 0 && x + size.width() > areaWidth) {
            x = 0;
            rowTop -= size.height();
        }
        window->move(x, rowTop);
        x += size.width();
    }
}

} // namespace Main
