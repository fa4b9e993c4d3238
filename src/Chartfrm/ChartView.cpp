#include "ChartView.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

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
    m_toolBar->hide();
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

void ChartView::enterEvent(QEnterEvent *event)
{
    QChartView::enterEvent(event);
    PlaceToolBar();
    m_toolBar->show();
    m_toolBar->raise();
}

void ChartView::leaveEvent(QEvent *event)
{
    QChartView::leaveEvent(event);
    m_toolBar->hide();
}

void ChartView::PlaceToolBar()
{
    m_toolBar->adjustSize();
    m_toolBar->move(width() - m_toolBar->width() - ToolBarInset, ToolBarInset);
}

} // namespace Chartfrm
