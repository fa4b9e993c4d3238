#include "WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace Main {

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
