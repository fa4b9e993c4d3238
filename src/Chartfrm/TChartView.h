// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>

class QToolBar;

namespace Chartfrm {

// The drawing area: zooms to a rectangle dragged with the left button, keeps
// the right button for the menu and keeps the tool bar, a sibling widget,
// over its top right corner, in the margin above the title, so pictures of
// the chart leave it out.
class TChartView : public QChartView {
    Q_OBJECT
public:
    TChartView(QChart *chart, QToolBar *toolBar, QWidget *parent);

    // Over the top right corner, as wide as its buttons: again when they change.
    void PlaceToolBar();

signals:
    void MenuRequested(const QPoint &globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolBar *m_toolBar;
};

} // namespace Chartfrm
