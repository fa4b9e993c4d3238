#include "WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
