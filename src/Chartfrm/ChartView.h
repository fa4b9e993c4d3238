#pragma once

#include <QChartView>

namespace Chartfrm {

// The drawing area: zooms to a rectangle dragged with the left button, keeps
// the right button for the menu and shows the tool bar in its top right
// corner while the mouse is over it.
class ChartView : public QChartView {
    Q_OBJECT
public:
    ChartView(QChart *chart, QWidget *toolBar, QWidget *parent);

signals:
    void MenuRequested(const QPoint &globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void PlaceToolBar();
    QWidget *m_toolBar;
};

} // namespace Chartfrm
