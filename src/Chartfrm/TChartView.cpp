// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartView.h"

#include "ChartAccessibility.h"
#include "ChartDrawing.h"

#include <QContextMenuEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <QMouseEvent>
#include <algorithm>

namespace Chartfrm {

namespace {
constexpr int ToolBarInset = 4;
const QSize SmallestView(160, 60);

// The button a tool bar shows for what does not fit is the one tool button
// of its own that stands for none of its actions.
const QToolButton *ExtensionButton(const QToolBar &toolBar)
{
    const QList<QAction *> actions = toolBar.actions();
    for (const QToolButton *button : toolBar.findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (std::none_of(actions.begin(), actions.end(),
                         [&](QAction *action) { return toolBar.widgetForAction(action) == button; }))
            return button;
    }
    return nullptr;
}

} // namespace

TChartView::TChartView(QChart *chart, QToolBar *toolBar, QWidget *parent) : QChartView(chart, parent), m_toolBar(toolBar)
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
void TChartView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        QChartView::mouseReleaseEvent(event);
}

void TChartView::contextMenuEvent(QContextMenuEvent *event)
{
    emit MenuRequested(event->globalPos());
    event->accept();
}

void TChartView::resizeEvent(QResizeEvent *event)
{
    FitChartToSize(*chart(), event->size());
    QChartView::resizeEvent(event);
    // The base class holds the view at the chart's minimum, which it takes
    // at the size before: a chart fitted to a smaller window needs less.
    setMinimumSize(SmallestView);
    PlaceToolBar();
}

void TChartView::PlaceToolBar()
{
    // Narrower than its buttons, the bar offers the rest behind its extension
    // button; a compact chart shows only that button.
    const QSize wanted = m_toolBar->sizeHint();
    int widest = wanted.width();
    if (IsCompactChart(size())) {
        const QToolButton *extension = ExtensionButton(*m_toolBar);
        widest = extension != nullptr ? extension->sizeHint().width() + 2 * m_toolBar->layout()->contentsMargins().left()
                                      : m_toolBar->minimumSizeHint().width();
    }
    const int shown = std::max(0, std::min(widest, width() - 2 * ToolBarInset));
    m_toolBar->setGeometry(x() + width() - shown - ToolBarInset, y() + ToolBarInset, shown, wanted.height());
    m_toolBar->raise();
}

} // namespace Chartfrm
