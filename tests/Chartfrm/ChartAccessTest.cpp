// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QChartView>
#include <QMap>
#include <QMdiArea>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "AnsweringDialogs.h"
#include "ChartTesting.h"
#include "Chartfrm/ChartDrawing.h"
#include "Chartfrm/TChart.h"
#include "Chartfrm/TChartControl.h"

using namespace Chartfrm;
using namespace ChartTesting;

namespace {

// The accessibility tree below an interface, one line a node: role, name
// and description, indented by depth, invisible nodes left out.
void Walk(QAccessibleInterface *node, int depth, QStringList &lines, QList<QAccessibleInterface *> &all)
{
    // Returning here leaves out all that lies below an invisible node as well, not just the node.
    if (node == nullptr || node->state().invisible)
        return;
    // Both lists grow in step and a parent comes before its children, so entry i of one describes
    // entry i of the other.
    all << node;
    // The role is printed as its number. Name and description go in with a single arg call, so a
    // percent sign and digit inside a name is not taken for a place to fill.
    lines << QString(depth * 2, u' ') + QStringLiteral("%1 \"%2\" \"%3\"")
                                           .arg(int(node->role()))
                                           .arg(node->text(QAccessible::Name), node->text(QAccessible::Description));
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), depth + 1, lines, all);
}

} // namespace

// One test puts a chart in a window area and reads it through the accessibility tree, the other
// drives a bare control by keyboard. Both need a real window on the screen, as visibility and
// focus depend on it.
class ChartAccessTest : public QObject {
    Q_OBJECT

private slots:
    void aChartWindowTellsScreenReadersWhatItShows();
    void tabReachesEveryToolBarButton();
};

// The tree is walked once, and the interfaces found are then kept and asked again after each
// change. That is how the test shows that names and descriptions follow the chart rather than
// being fixed when it opens.
void ChartAccessTest::aChartWindowTellsScreenReadersWhatItShows()
{
    // Declared before the area, so it is destroyed after the area and the chart inside it.
    TAnsweringDialogs dialogs;
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    auto *chart = new TChart(dialogs);
    area.addSubWindow(chart);
    // The limits are lowest and highest y, then lowest and highest x. The 1e30 is the marker for
    // an infinite Nea and is no part of the highest y, 52.
    Fill(*chart->ChartControl1, {{"NeI", {{0, 0}, {1, 12.5}, {2, 40}}}, {"Nea", {{0, 0}, {1, 1e30f}, {2, 52}}}},
         {0, 52, 0, 2});
    chart->SetCaption("v.ECO -- Effective Sizes");
    chart->show();
    // The walk skips invisible nodes, so the window has to be up before it starts.
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    QStringList lines;
    QList<QAccessibleInterface *> all;
    Walk(QAccessible::queryAccessibleInterface(chart), 0, lines, all);
    const QString tree = lines.join(u'\n');
    const auto withRole = [&all](QAccessible::Role role) {
        QList<QAccessibleInterface *> found;
        for (QAccessibleInterface *node : all)
            if (node->role() == role)
                found << node;
        return found;
    };

    // One chart, named by its caption, described by its series and ranges
    // (the y axis has room above 52 for the infinite-size markers).
    const QList<QAccessibleInterface *> charts = withRole(QAccessible::Chart);
    // Checked before charts[0] is used; on failure the whole tree is printed.
    QVERIFY2(charts.size() == 1, qPrintable(tree));
    QCOMPARE(charts[0]->text(QAccessible::Name), QStringLiteral("v.ECO -- Effective Sizes"));
    const QString description = charts[0]->text(QAccessible::Description);
    // 56.16 is 52 x 1.08: the room is added to the highest finite value, and the 1e30 at
    // generation 1 is told in words instead.
    for (const char *part : {"NeI, Nea", "generations 0 to 2", "y axis from 0 to 56.16", "Nea infinite: Alpha does not change at generation 1."})
        QVERIFY2(description.contains(QLatin1String(part)), qPrintable(description));
    // Nothing unnamed that a reader would stop at.
    for (QAccessibleInterface *node : all)
        QVERIFY2(node->role() == QAccessible::Separator || !node->text(QAccessible::Name).isEmpty(), qPrintable(tree));

    // The tool bar is there and its buttons work from the reader.
    const QList<QAccessibleInterface *> bars = withRole(QAccessible::ToolBar);
    QVERIFY2(bars.size() == 1, qPrintable(tree));
    // Looked up by name, as a screen reader's user would; of children that share a name only the
    // last is kept.
    QMap<QString, QAccessibleInterface *> buttons;
    for (int i = 0; i < bars[0]->childCount(); ++i)
        buttons[bars[0]->child(i)->text(QAccessible::Name)] = bars[0]->child(i);
    for (const char *name : {"Type", "Grid", "Legend", "Log", "Zoom back", "Print", "Save", "Export", "Copy"})
        QVERIFY2(buttons.contains(QLatin1String(name)), qPrintable(tree));
    // Pressed, or toggled as a reader toggles a check box, without a click.
    buttons[QStringLiteral("Grid")]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The grid is on to begin with, so one press turns it off. The setting and the axis are both
    // checked, since either could change without the other.
    QVERIFY(!chart->ChartControl1->Document().settings.grid);
    QVERIFY(!ChartAxis(*chart->ChartControl1->findChild<QChartView *>()->chart(), Qt::Vertical)->isGridLineVisible());
    buttons[QStringLiteral("Legend")]->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!chart->ChartControl1->Document().settings.legend);
    // Again the drawn legend is checked beside the setting.
    QVERIFY(!chart->ChartControl1->findChild<QChartView *>()->chart()->legend()->isVisible());
    buttons[QStringLiteral("Log")]->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The description is asked for anew and must already tell of the changed axis.
    QVERIFY2(charts[0]->text(QAccessible::Description).contains(QStringLiteral("y axis (logarithmic)")),
             qPrintable(charts[0]->text(QAccessible::Description)));

    chart->SetCaption("w.BAS -- Effective Sizes");
    // The interface fetched before the change gives the new caption, so a reader need not look the
    // chart up again.
    QCOMPARE(charts[0]->text(QAccessible::Name), QStringLiteral("w.BAS -- Effective Sizes"));
}

// Starts at the first button and presses Tab again and again, noting the button that has the focus
// before each press.
void ChartAccessTest::tabReachesEveryToolBarButton()
{
    TAnsweringDialogs dialogs;
    TChartControl control(dialogs);
    control.resize(621, 410);
    control.show();
    // Waits for the window to be active, not merely exposed, because only an active window has a
    // focus widget to send keys to.
    QVERIFY(QTest::qWaitForWindowActive(&control));
    auto *toolBar = control.findChild<QToolBar *>();
    toolBar->widgetForAction(toolBar->actions().first())->setFocus();
    QStringList reached;
    // Twelve steps for the ten buttons named below leave room for stops that are not tool buttons;
    // those are passed over and not noted.
    for (int i = 0; i < 12; ++i) {
        if (auto *button = qobject_cast<QToolButton *>(QApplication::focusWidget()))
            reached << button->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Only that each button is reached is asked, not in which order.
    for (const char *name : {"Type", "Grid", "Legend", "Log", "Zoom back", "Print", "Print preview", "Save", "Export", "Copy"})
        QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(u'|')));
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(ChartAccessTest)
#include "ChartAccessTest.moc"
