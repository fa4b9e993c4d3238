/*
 * Drives the main MDI frame and its child windows through Qt Test, checking captions, menus,
 * status text, window layout, dialogs and help. Each test body builds its own TUiFixture, whose
 * frame starts with one document open, so no test depends on what another left behind. Tests act
 * by triggering named actions, sending events or calling the frame's click handlers, then read
 * widget state back. Tests that close a child and go on to inspect the remaining state call Settle
 * first. Modal dialogs are answered through ui.dialogs.answer and recorded in ui.dialogs.seen.
 */
#include "UiFixture.h"

#include "Chartfrm/TChart.h"
#include "Chartfrm/TChartWindowHost.h"
#include "Main/THelpViewer.h"

#include <QAction>
#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

using Ecoform::TEcoChild;

namespace {

// Titles come back in menu bar order, so a position in this list is also the index to use with
// actions().at().
QStringList MenuTitles(Main::TMainForm &frame)
{
    QStringList titles;
    for (QAction *menu : frame.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// Looks only at the frame's direct children because a document has actions with the same names,
// such as FileNewItem. Returns null if the frame has no such action, which
// helpCommandsOpenTheirGuide uses to choose between an action and a button.
QAction *FrameItem(Main::TMainForm &frame, const char *name)
{
    return frame.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

// Creates the chart through the frame's chart host, so it counts as an MDI child and, once
// visible, becomes the active one.
QMdiSubWindow *AddChart(Main::TMainForm &frame)
{
    auto *chart = dynamic_cast<Chartfrm::TChart *>(frame.ChartHost().CreateChartWindow());
    chart->MakeVisible();
    return chart;
}

QStringList Captions(const QList<QMdiSubWindow *> &windows)
{
    QStringList captions;
    for (QMdiSubWindow *window : windows)
        captions << window->windowTitle();
    return captions;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name.
class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithOneDocumentHoldingTheDefaults()
    {
        TUiFixture ui;
        QCOMPARE(ui.frame->windowTitle(), QString("Quillmere"));
        QCOMPARE(Captions(ui.Children()), QStringList{"Breeding Group Data -- 1"});
        QCOMPARE(ui.Children().constFirst()->size(), TEcoChild::FormSize);
        TEcoChild *document = ui.Document();
        QCOMPARE(ControlOf<QLineEdit>(document, "GroupSize")->text(), QString("20.830"));
        QCOMPARE(ControlOf<QLineEdit>(document, "FemaleDispersal")->text(), QString("0.020"));
        QCOMPARE(ControlOf<QLabel>(document, "phimPanel")->text(), QString("phi(m) = 0.435"));
        QCOMPARE(ControlOf<QLabel>(document, "phiwPanel")->text(), QString("phi(w) = 0.975"));
        QVERIFY(!ControlOf<QCheckBox>(document, "CyclesCheckBox")->isChecked());
        // isHidden() reports the widget's own hidden state, so the check does not pass merely
        // because a parent is not shown.
        QVERIFY(ControlOf<QWidget>(document, "CyclePanel")->isHidden());
        QVERIFY(ControlOf<QWidget>(document, "GenerationTime")->isHidden());
        QVERIFY(ControlOf<QWidget>(document, "BitBtn1")->isEnabled());
        QVERIFY(!ControlOf<QWidget>(document, "SaveBtn")->isEnabled());
        QVERIFY(ControlOf<QLabel>(ui.frame.get(), "StatusLine")->text().isEmpty());
        QCOMPARE(ControlOf<QWidget>(ui.frame.get(), "Panel2")->width(), 61);
    }

    void activeDocumentMenusReplaceTheFramesFileAndEdit()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        QCOMPARE(MenuTitles(*ui.frame), (QStringList{"&File", "&Edit", "Chart", "&Window", "&Help"}));
        // Both the frame and the document have a menu titled "&File", so only comparing the action
        // pointers proves whose menu is in the bar.
        QCOMPARE(ui.frame->menuBar()->actions().at(0), document->Menus().file->menuAction());
        QCOMPARE(ui.frame->menuBar()->actions().at(1), document->Menus().edit->menuAction());

        QMdiSubWindow *chart = AddChart(*ui.frame);
        QCOMPARE(MenuTitles(*ui.frame), (QStringList{"&File", "&Edit", "&Window", "&Help"}));
        // This pointer is kept because the frame's Edit menu leaves the bar when the document is
        // active again, yet its enabled state is still checked then.
        QAction *frameEdit = ui.frame->menuBar()->actions().at(1);
        QCOMPARE(frameEdit->objectName(), QString("Edit1"));
        QVERIFY(!frameEdit->isEnabled());
        QVERIFY(!ui.frame->menuBar()->actions().at(0)->menu()->findChild<QAction *>("Print1"));

        ui.frame->MdiArea()->setActiveSubWindow(ui.Children().constFirst());
        QCOMPARE(ui.frame->menuBar()->actions().at(0), document->Menus().file->menuAction());
        QVERIFY(frameEdit->isEnabled());

        chart->close();
        ui.Children().constFirst()->close();
        TUiFixture::Settle();
        QCOMPARE(MenuTitles(*ui.frame), (QStringList{"&File", "&Edit", "&Window", "&Help"}));
        QVERIFY(ui.frame->menuBar()->actions().at(1)->isEnabled());
    }

    void withoutChildrenOnlyNewOpenExitAndHelpAreAvailable()
    {
        TUiFixture ui;
        // Confirms these items start enabled, so finding them disabled later shows that closing
        // the last child caused it.
        for (const char *name : {"FileCloseItem", "FileSaveItem", "WindowTileItem"})
            QVERIFY2(FrameItem(*ui.frame, name)->isEnabled(), name);
        ui.Children().constFirst()->close();
        TUiFixture::Settle();
        for (const char *name : {"FileCloseItem", "FileSaveItem", "FileSaveAsItem", "CutItem", "CopyItem",
                                 "PasteItem", "WindowCascadeItem", "WindowTileItem", "WindowArrangeItem",
                                 "WindowMinimizeItem"})
            QVERIFY2(!FrameItem(*ui.frame, name)->isEnabled(), name);
        for (const char *name : {"FileNewItem", "FileOpenItem", "FileExitItem", "UsersGuide1", "StudyGuide1",
                                 "HelpAboutItem"})
            QVERIFY2(FrameItem(*ui.frame, name)->isEnabled(), name);
    }

    // The caption number is the count of open children plus one, charts included: one document and
    // one chart make the new document number 3.
    void fileNewCountsEveryChildWindow()
    {
        TUiFixture ui;
        AddChart(*ui.frame);
        FrameItem(*ui.frame, "FileNewItem")->trigger();
        QCOMPARE(ui.Document()->windowTitle(), QString("Breeding Group Data -- 3"));
    }

    // Numbers are not unique. With documents 1 and 2 open, closing 1 leaves one child, so the next
    // document is again 1 + 1 = 2.
    void fileNewAfterACloseReusesTheCount()
    {
        TUiFixture ui;
        ControlOf<QAction>(ui.Document(), "FileNewItem")->trigger();
        QCOMPARE(ui.Document()->windowTitle(), QString("Breeding Group Data -- 2"));
        ui.Children().constFirst()->close();
        TUiFixture::Settle();
        ControlOf<QAction>(ui.Document(), "FileNewItem")->trigger();
        QCOMPARE(Captions(ui.Children()), (QStringList{"Breeding Group Data -- 2", "Breeding Group Data -- 2"}));
    }

    void statusLineShowsTheHintUnderThePointer()
    {
        TUiFixture ui;
        auto *statusLine = ControlOf<QLabel>(ui.frame.get(), "StatusLine");
        auto *groupSize = ControlOf<QLineEdit>(ui.Document(), "GroupSize");
        // The enter and leave events are sent straight to the field, so the result does not depend
        // on where the real pointer is.
        QEnterEvent enter(QPointF(5, 5), groupSize->mapToGlobal(QPointF(5, 5)), groupSize->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(groupSize, &enter);
        QCOMPARE(statusLine->text(), QString("Number of Groups"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(groupSize, &leave);
        QCOMPARE(statusLine->text(), QString());

        // Sends the action's status tip to the menu bar, as hovering over the menu item would.
        ControlOf<QAction>(ui.Document(), "Print1")->showStatusText(ui.frame->menuBar());
        QCOMPARE(statusLine->text(), QString("Print Current Results"));
    }

    void windowMenuListsTheChildren()
    {
        TUiFixture ui;
        ui.frame->FileNewItemClick();
        // With a document active the bar holds File, Edit, Chart, Window and Help, so index 3 is
        // Window.
        QMenu *windowMenu = ui.frame->menuBar()->actions().at(3)->menu();
        // Emitted twice to prove that reopening the menu does not list the children a second time.
        emit windowMenu->aboutToShow();
        emit windowMenu->aboutToShow();
        QStringList entries;
        QStringList checked;
        for (QAction *item : windowMenu->actions()) {
            entries << item->text();
            if (item->isChecked())
                checked << item->text();
        }
        QCOMPARE(entries, (QStringList{"&Cascade", "&Tile", "&Arrange Icons", "&Minimize All", "",
                                       "&1 Breeding Group Data -- 1", "&2 Breeding Group Data -- 2"}));
        QCOMPARE(checked, QStringList{"&2 Breeding Group Data -- 2"});
        // Four commands take indexes 0 to 3 and the separator, whose text is empty, takes 4, so
        // the first child is at 5.
        windowMenu->actions().at(5)->trigger();
        QCOMPARE(ui.Document()->windowTitle(), QString("Breeding Group Data -- 1"));
    }

    void windowCommandsArrangeTheChildren()
    {
        TUiFixture ui;
        ui.frame->FileNewItemClick();
        ui.frame->FileNewItemClick();
        ui.frame->WindowTileItemClick();
        const QList<QMdiSubWindow *> windows = ui.Children();
        const QRect area = ui.frame->MdiArea()->viewport()->rect();
        for (int i = 0; i < windows.size(); ++i) {
            QCOMPARE(windows[i]->width(), area.width());
            // QRect::bottom() is the last row inside the rectangle, hence the + 1: a window at y 0
            // with height 100 has bottom 99, and the next starts at 100.
            QCOMPARE(windows[i]->y(), i == 0 ? 0 : windows[i - 1]->geometry().bottom() + 1);
        }
        QCOMPARE(windows.last()->geometry().bottom(), area.bottom());

        ui.frame->WindowMinimizeItemClick();
        for (QMdiSubWindow *window : windows)
            QVERIFY(window->isMinimized());
        // Arranging is checked on minimized windows: they must sit on the bottom edge, side by
        // side from left to right in child order.
        ui.frame->WindowArrangeItemClick();
        const int bottom = ui.frame->MdiArea()->viewport()->height();
        for (int i = 0; i < windows.size(); ++i) {
            QCOMPARE(windows[i]->geometry().bottom() + 1, bottom);
            if (i > 0)
                QCOMPARE(windows[i]->x(), windows[i - 1]->geometry().right() + 1);
        }
    }

    void closingTheFrameAsksTheChildrenLastFirst()
    {
        TUiFixture ui;
        ui.frame->FileNewItemClick();
        // Marking each document modified makes closing the frame ask about it. Answering No lets
        // the close go ahead without saving.
        for (QMdiSubWindow *window : ui.Children())
            qobject_cast<TEcoChild *>(window->widget())->Document().SetModified(true);
        ui.dialogs.answer = [](QDialog &) { return QMessageBox::No; };
        QVERIFY(ui.frame->close());
        QCOMPARE(ui.dialogs.Texts(), (QStringList{"Save the File Breeding Group Data -- 2",
                                                  "Save the File Breeding Group Data -- 1"}));
    }

    void aboutBoxNamesTheProgramAndVersion()
    {
        TUiFixture ui;
        QStringList labels;
        // The labels are read inside the callback, while the dialog is still open and its widgets
        // can be found.
        ui.dialogs.answer = [&labels](QDialog &dialog) {
            labels << ControlOf<QLabel>(&dialog, "ProductName")->text() << ControlOf<QLabel>(&dialog, "Version")->text()
                   << ControlOf<QAbstractButton>(&dialog, "OKButton")->text();
            return QDialog::Accepted;
        };
        FrameItem(*ui.frame, "HelpAboutItem")->trigger();
        QCOMPARE(ui.dialogs.seen.size(), 1);
        QCOMPARE(ui.dialogs.seen.constFirst().title, QString("About"));
        QCOMPARE(labels, (QStringList{"Quillmere", "Version: 1.0", "OK"}));
    }

    void helpCommandsOpenTheirGuide_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("guide");
        QTest::newRow("User's Guide") << "UsersGuide1" << "UsersGuide.html";
        QTest::newRow("Study Guide") << "StudyGuide1" << "StudyGuide.html";
        QTest::newRow("Help button") << "BitBtn3" << "UsersGuide.html";
    }

    void helpCommandsOpenTheirGuide()
    {
        QFETCH(QString, command);
        QFETCH(QString, guide);
        TUiFixture ui;
        // BitBtn3 is a button in the document rather than an action of the frame, so that row gets
        // null here and is clicked instead.
        if (QAction *item = FrameItem(*ui.frame, command.toUtf8()))
            item->trigger();
        else
            QTest::mouseClick(ControlOf<QWidget>(ui.Document(), command.toUtf8()), Qt::LeftButton);
        QVERIFY(ui.dialogs.seen.isEmpty());
        Main::THelpViewer *viewer = ui.frame->HelpViewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->Browser()->source().fileName(), guide);
        // The source name alone would not show that the guide was loaded, so the page must also
        // contain text.
        QVERIFY(!viewer->Browser()->toPlainText().isEmpty());
    }

    void keyboardShortcutsReachTheActiveDocumentsCommands()
    {
        TUiFixture ui;
        // The keys go to the frame itself, not to a field in the document, so the commands have to
        // be reached as shortcuts.
        QTest::keyClick(ui.frame.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(ui.Children().size(), 2);
        QCOMPARE(ui.Document()->windowTitle(), QString("Breeding Group Data -- 2"));
        QTest::keyClick(ui.frame.get(), Qt::Key_F1);
        QVERIFY(ui.frame->HelpViewer() && ui.frame->HelpViewer()->isVisible());
    }
};

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(FrameTest)
#include "FrameTest.moc"
