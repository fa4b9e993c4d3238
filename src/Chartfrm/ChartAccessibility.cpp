// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "TChartView.h"

namespace Chartfrm {

namespace {

// The chart is a picture: what it shows is in its description, and the
// widgets that draw it are no parts a reader can use.
class ChartViewAccessible : public QAccessibleWidget {
public:
    explicit ChartViewAccessible(QWidget *view) : QAccessibleWidget(view, QAccessible::Chart) {}
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface *ChartInterfaces(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr)
        return nullptr;
    // Asked for each class up from the widget's own: every chart view, the
    // study windows' too, meets QChartView on the way.
    if (className == QLatin1String(QChartView::staticMetaObject.className()))
        return new ChartViewAccessible(widget);
    if (className == u"QToolBarSeparator")
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

} // namespace

void InstallChartAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ChartInterfaces);
        return true;
    }();
    (void)installed;
}

} // namespace Chartfrm
