#include "ChartView.h"

#include "ChartAccessibility.h"
#include "ChartDrawing.h"

#include <QContextMenuEvent>
#include <QResizeEvent>
#include <QMouseEvent>
#include <algorithm>

namespace Chartfrm {

namespace {
constexpr int ToolBarInset = 4;
}

ChartView::ChartView(QChart *chart, QWidget *toolBar, QWidget *parent) : QChartView(chart, parent), m_toolBar(toolBar)
{
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setFrameShape(QFrame::NoFrame);
    InstallChartAccessibility();
    // A sibling, not a child: a scroll area shows screen readers only its
    // viewport, and the bar must be reachable.
    m_toolBar->setParent(parent);
    m_toolBar->raise();
}

// The view would zoom out on a right click; that button opens the menu here.
void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        QChartView::mouseReleaseEvent(event);
}

void ChartView::contextMenuEvent(QContextMenuEvent *event)
{
    emit MenuRequested(event->globalPos());
    event->accept();
}

void ChartView::resizeEvent(QResizeEvent *event)
{
    FitChartToSize(*chart(), event->size());
    QChartView::resizeEvent(event);
    PlaceToolBar();
}

void ChartView::PlaceToolBar()
{
    // Narrower than its buttons, the bar offers the rest behind its extension button.
    const QSize wanted = m_toolBar->sizeHint();
    const int shown = std::max(0, std::min(wanted.width(), width() - 2 * ToolBarInset));
    m_toolBar->setGeometry(x() + width() - shown - ToolBarInset, y() + ToolBarInset, shown, wanted.height());
    m_toolBar->raise();
}

} // namespace Chartfrm
