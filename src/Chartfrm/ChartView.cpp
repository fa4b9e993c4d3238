#include "ChartView.h"

#include <QContextMenuEvent>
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
    m_toolBar->setParent(this);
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
    QChartView::resizeEvent(event);
    PlaceToolBar();
}

void ChartView::PlaceToolBar()
{
    // Narrower than its buttons, the bar offers the rest behind its extension button.
    const QSize wanted = m_toolBar->sizeHint();
    const int shown = std::max(0, std::min(wanted.width(), width() - 2 * ToolBarInset));
    m_toolBar->setGeometry(width() - shown - ToolBarInset, ToolBarInset, shown, wanted.height());
}

} // namespace Chartfrm
