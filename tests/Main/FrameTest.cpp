// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"

#include "Chartfrm/TChart.h"
#include "Chartfrm/TChartWindowHost.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Main/THelpViewer.h"

#include <QAction>
#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBrowser>

using Ecoform::TEcoChild;

namespace {

// The titles keep their ampersands and the order of the menu bar, so a comparison checks the Alt
// letters and the places of the menus as well as their words.
QStringList MenuTitles(Main::TMainForm &frame)
{
    QStringList titles;
    for (QAction *menu : frame.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// Looks among the frame's direct children only, because a document has items of the same names,
// such as FileSaveItem, and a search through the whole tree could return one of those. The result
// is null when the frame has no such item, and helpCommandsOpenTheirGuide relies on that.
QAction *FrameItem(Main::TMainForm &frame, const char *name)
{
    return frame.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

// Makes the chart through the frame's own chart host. The tests count on the new chart being the
// active window when this returns.
QMdiSubWindow *AddChart(Main::TMainForm &frame)
{
    auto *chart = dynamic_cast<Chartfrm::TChart *>(frame.ChartHost().CreateChartWindow());
    chart->MakeVisible();
    return chart;
}

// Every key sequence that something in the frame answers while window is
// active, with what answers it: the menus of the menu bar, the window's own
// actions and shortcuts.
QMultiMap<QString, QObject *> LiveShortcuts(Main::TMainForm &frame, QMdiSubWindow *window)
{
    // A multimap keeps two objects under the same key, so the number of values of a key is the
    // number of things that would answer it.
    QMultiMap<QString, QObject *> keys;
    const auto addAction = [&keys](QAction *action) {
        for (const QKeySequence &key : action->shortcuts())
            keys.insert(key.toString(), action);
    };
    // A queue of menus still to be read. It starts with the menus the bar shows now, which depend
    // on the active window, so the window has to be active before this is called.
    QList<QMenu *> menus;
    for (QAction *item : frame.menuBar()->actions())
        if (item->menu())
            menus << item->menu();
    // Takes a menu from the front and puts its submenus at the back, so nested menus are reached
    // to any depth without recursion.
    while (!menus.isEmpty()) {
        for (QAction *item : menus.takeFirst()->actions()) {
            addAction(item);
            if (item->menu())
                menus << item->menu();
        }
    }
    for (QAction *action : window->actions())
        addAction(action);
    // The widgets inside the window may carry an action that a menu or the window already gave.
    // Such an action is left out here, or it would count as its own rival and be reported as a
    // clash.
    for (QWidget *widget : window->findChildren<QWidget *>())
        for (QAction *action : widget->actions())
            if (!keys.values().contains(action))
                addAction(action);
    // QShortcut objects are no actions and appear in no widget's list of actions, so they are
    // gathered separately.
    for (QShortcut *shortcut : window->findChildren<QShortcut *>())
        for (const QKeySequence &key : shortcut->keys())
            keys.insert(key.toString(), shortcut);
    return keys;
}

// If Ctrl+W were held by a menu item and by a QShortcut of the window, its key would have two
// values and the check would fail. A failing QVERIFY2 marks the test as failed but returns only
// from this function: the first clash ends the check of this window, and the caller goes on to its
// next one.
void ExpectNoClash(Main::TMainForm &frame, QMdiSubWindow *window)
{
    const QMultiMap<QString, QObject *> keys = LiveShortcuts(frame, window);
    for (const QString &key : keys.uniqueKeys())
        QVERIFY2(keys.values(key).size() == 1, qPrintable(key + " answered twice in " + window->windowTitle()));
}

// Keeps the order of the list it is given, so the tests can compare the order of the windows too.
QStringList Captions(const QList<QMdiSubWindow *> &windows)
{
    QStringList captions;
    for (QMdiSubWindow *window : windows)
        captions << window->windowTitle();
    return captions;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: they fill a table for
// the slot of the same name, which then runs once for each row. The tests build their own frame,
// nearly always through a local TUiFixture, so the windows one test opens or closes do not reach
// the next. Dialogs are answered by the function set in ui.dialogs.answer, which has to be set
// before the command that opens the dialog.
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
        // The fields are compared as text, so the three decimals shown are part of what is
        // checked.
        QCOMPARE(ControlOf<QLineEdit>(document, "GroupSize")->text(), QString("20.830"));
        QCOMPARE(ControlOf<QLineEdit>(document, "FemaleDispersal")->text(), QString("0.020"));
        QCOMPARE(ControlOf<QLabel>(document, "phimPanel")->text(), QString("phi(m) = 0.435"));
        QCOMPARE(ControlOf<QLabel>(document, "phiwPanel")->text(), QString("phi(w) = 0.975"));
        QVERIFY(!ControlOf<QCheckBox>(document, "CyclesCheckBox")->isChecked());
        QVERIFY(ControlOf<QWidget>(document, "CyclePanel")->isHidden());
        QVERIFY(ControlOf<QWidget>(document, "GenerationTime")->isHidden());
        // BitBtn1 is the button the later tests click to run the calculation. It has to work on
        // the defaults alone, with nothing typed first.
        QVERIFY(ControlOf<QWidget>(document, "BitBtn1")->isEnabled());
        QVERIFY(!ControlOf<QWidget>(document, "SaveBtn")->isEnabled());
        QVERIFY(ControlOf<QLabel>(ui.frame.get(), "StatusLine")->text().isEmpty());
        QCOMPARE(ControlOf<QWidget>(ui.frame.get(), "Panel2")->width(), 61);
    }

    void activeDocumentMenusReplaceTheFramesFileAndEdit()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        QCOMPARE(MenuTitles(*ui.frame), (QStringList{"&File", "&Edit", "&Chart", "&Study", "&Window", "&Help"}));
        // The frame's File and Edit have the same titles as the document's, so titles cannot tell
        // them apart. Comparing the actions themselves shows whose menu stands in the bar.
        QCOMPARE(ui.frame->menuBar()->actions().at(0), document->Menus().file->menuAction());
        QCOMPARE(ui.frame->menuBar()->actions().at(1), document->Menus().edit->menuAction());

        QMdiSubWindow *chart = AddChart(*ui.frame);
        QCOMPARE(MenuTitles(*ui.frame), (QStringList{"&File", "&Edit", "&Window", "&Help"}));
        QAction *frameEdit = ui.frame->menuBar()->actions().at(1);
        QCOMPARE(frameEdit->objectName(), QString("Edit1"));
        QVERIFY(!frameEdit->isEnabled());
        // Print1 belongs to a document. Finding it here would mean that the document's File menu
        // had stayed in the bar.
        QVERIFY(!ui.frame->menuBar()->actions().at(0)->menu()->findChild<QAction *>("Print1"));

        ui.frame->MdiArea()->setActiveSubWindow(ui.Children().constFirst());
        QCOMPARE(ui.frame->menuBar()->actions().at(0), document->Menus().file->menuAction());
        // This is still the frame's Edit, although the document's now stands in its place. It was
        // disabled for the chart and has to be enabled again as soon as the chart is no longer
        // active.
        QVERIFY(frameEdit->isEnabled());

        chart->close();
        ui.Children().constFirst()->close();
        // Settle stands between closing a window and looking at what the frame made of it, here
        // and in the tests below.
        TUiFixture::Settle();
        QCOMPARE(MenuTitles(*ui.frame), (QStringList{"&File", "&Edit", "&Window", "&Help"}));
        QVERIFY(ui.frame->menuBar()->actions().at(1)->isEnabled());
    }

    // While a chart window is active its File menu is the frame's: Save and
    // Save As keep the chart, as its own Save tool does.
    void saveOnAChartWindowWritesItsChartFile()
    {
        TUiFixture ui;
        QTemporaryDir folder;
        for (const char *item : {"FileSaveItem", "FileSaveAsItem"}) {
            // A new chart in each round becomes the active window and has no file yet, so Save has
            // to ask for a name just as Save As does. The file exists afterwards only if the
            // command reached the chart and used the path from the dialog.
            AddChart(*ui.frame);
            const QString path = folder.filePath(QString(item) + ".CHF");
            ui.dialogs.answer = ChooseFile(path);
            FrameItem(*ui.frame, item)->trigger();
            QVERIFY2(QFileInfo::exists(path), item);
        }
    }

    void withoutChildrenOnlyNewOpenExitAndHelpAreAvailable()
    {
        TUiFixture ui;
        // These items are checked while a document is open as well. Without this, items that are
        // disabled at all times would pass the checks that follow.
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

    // The number in a caption is the count of child windows of any kind plus one. One document and
    // one chart are open here, so the new document gets 3, although it is only the second
    // document.
    void fileNewCountsEveryChildWindow()
    {
        TUiFixture ui;
        AddChart(*ui.frame);
        FrameItem(*ui.frame, "FileNewItem")->trigger();
        QCOMPARE(ui.Document()->windowTitle(), QString("Breeding Group Data -- 3"));
    }

    // The number comes from the windows open now and is no running serial. With 1 and 2 open,
    // closing 1 leaves one window, so the next document is again 2 and two windows share a
    // caption.
    void fileNewAfterACloseReusesTheCount()
    {
        TUiFixture ui;
        MenuItemOf(ui.Document(), "FileNewItem")->trigger();
        QCOMPARE(ui.Document()->windowTitle(), QString("Breeding Group Data -- 2"));
        ui.Children().constFirst()->close();
        TUiFixture::Settle();
        MenuItemOf(ui.Document(), "FileNewItem")->trigger();
        QCOMPARE(Captions(ui.Children()), (QStringList{"Breeding Group Data -- 2", "Breeding Group Data -- 2"}));
    }

    // New, Open, Reopen, Close and Exit are the frame's, made once: every
    // File menu shows the same items, and a document's File New leaves it
    // without a file name, so that its next Save asks for one.
    void everyFileMenuShowsTheFramesOwnFileItems()
    {
        TUiFixture ui;
        TEcoChild *first = ui.Document();
        // The document is given a name first, so that the empty name found after File New shows
        // that the command cleared it.
        first->Document().SetFileName("first.BAS");
        MenuItemOf(first, "FileNewItem")->trigger();
        QVERIFY(first->Document().FileName().empty());
        AddChart(*ui.frame);
        for (const char *name : {"FileNewItem", "FileOpenItem", "FileCloseItem", "FileExitItem"}) {
            // findChildren searches the whole tree under the frame, documents included. A count of
            // one therefore shows that no document made an item of its own under this name.
            QCOMPARE(ui.frame->findChildren<QAction *>(name).size(), 1);
            // The first two children are the documents. The chart, added last, is left out.
            for (QMdiSubWindow *document : ui.Children().mid(0, 2))
                QCOMPARE(MenuItemOf(document->widget(), name), FrameItem(*ui.frame, name));
        }
        QCOMPARE(ui.frame->findChildren<QMenu *>("ReopenItemMenu").size(), 1);
    }

    void statusLineShowsTheHintUnderThePointer()
    {
        TUiFixture ui;
        auto *statusLine = ControlOf<QLabel>(ui.frame.get(), "StatusLine");
        auto *groupSize = ControlOf<QLineEdit>(ui.Document(), "GroupSize");
        // The events are made by hand and sent straight to the field, so the test does not depend
        // on where the real pointer is. Entering has to show the field's hint and leaving has to
        // clear it.
        QEnterEvent enter(QPointF(5, 5), groupSize->mapToGlobal(QPointF(5, 5)), groupSize->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(groupSize, &enter);
        QCOMPARE(statusLine->text(), QString("Number of Groups"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(groupSize, &leave);
        QCOMPARE(statusLine->text(), QString());

        // Sends the item's tip to the menu bar as a status tip event, which then has to find its
        // way to the frame's status line.
        ControlOf<QAction>(ui.Document(), "Print1")->showStatusText(ui.frame->menuBar());
        QCOMPARE(statusLine->text(), QString("Print Current Results"));

        // A hint longer than the frame is wide (a file's whole path on
        // Reopen) is cut by the frame's edge, not made room for.
        const QRect frame = ui.frame->geometry();
        QStatusTipEvent longTip("/data/" + QString(3000, u'x') + ".BAS");
        QCoreApplication::sendEvent(ui.frame.get(), &longTip);
        QCoreApplication::processEvents();
        // 6 characters of "/data/", 3000 of x and 4 of ".BAS" make 3010: the label keeps the whole
        // text, and only its display is cut.
        QCOMPARE(statusLine->text().size(), 3010);
        QCOMPARE(ui.frame->geometry(), frame);
        // The size alone could stay the same for now while the layout already asks for more room.
        // The least width of the contents has to stay within the frame too, or a later layout
        // could widen it.
        const int needs = ui.frame->centralWidget()->minimumSizeHint().width();
        QVERIFY2(needs <= frame.width(), qPrintable(QString::number(needs)));
    }

    void windowMenuListsTheChildren()
    {
        TUiFixture ui;
        ui.frame->FileNewItemClick();
        QMenu *windowMenu = ControlOf<QAction>(ui.frame.get(), "Window1")->menu();
        emit windowMenu->aboutToShow();
        // The menu is filled when it is about to show. The second signal stands for opening it
        // again: the entries of the first time have to be replaced, or both windows would be
        // listed twice.
        emit windowMenu->aboutToShow();
        QStringList entries;
        QStringList checked;
        for (QAction *item : windowMenu->actions()) {
            entries << item->text();
            if (item->isChecked())
                checked << item->text();
        }
        // The empty text is the separator between the four commands and the windows.
        QCOMPARE(entries, (QStringList{"&Cascade", "&Tile", "&Arrange Icons", "&Minimize All", "",
                                       "&1 Breeding Group Data -- 1", "&2 Breeding Group Data -- 2"}));
        QCOMPARE(checked, QStringList{"&2 Breeding Group Data -- 2"});
        // Items 0 to 3 are the commands and 4 is the separator, so 5 is the entry of the first
        // window. Choosing it has to make that window active.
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
            // QRect::bottom() is the last row inside the rectangle, y + height - 1. A window at 0
            // with a height of 200 has its bottom at 199, and the next one has to start at 200,
            // with neither gap nor overlap.
            QCOMPARE(windows[i]->y(), i == 0 ? 0 : windows[i - 1]->geometry().bottom() + 1);
        }
        // The last window reaches the end of the area, so no rows are left over when the height
        // does not divide evenly.
        QCOMPARE(windows.last()->geometry().bottom(), area.bottom());

        ui.frame->WindowMinimizeItemClick();
        for (QMdiSubWindow *window : windows)
            QVERIFY(window->isMinimized());
        // The minimized windows have to stand in one row on the lower edge, each starting in the
        // column after the one before it.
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
        for (QMdiSubWindow *window : ui.Children())
            qobject_cast<TEcoChild *>(window->widget())->Document().SetModified(true);
        // Answering No drops the changes and lets the closing go on, so both documents are asked
        // and close() returns true.
        ui.dialogs.answer = [](QDialog &) { return QMessageBox::No; };
        QVERIFY(ui.frame->close());
        // The texts are in the order in which the questions came: the document opened last is
        // asked about first.
        QCOMPARE(ui.dialogs.Texts(), (QStringList{"Save the File Breeding Group Data -- 2",
                                                  "Save the File Breeding Group Data -- 1"}));
    }

    void aboutBoxNamesTheProgramAndVersion()
    {
        TUiFixture ui;
        QStringList labels;
        // The labels are read inside the answer because the box is open then. After the item's
        // trigger returns, the test no longer has the dialog to look into.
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
        // BitBtn3 is a button on the document, while the other two commands are menu items of the
        // frame.
        QTest::newRow("Help button") << "BitBtn3" << "UsersGuide.html";
    }

    void helpCommandsOpenTheirGuide()
    {
        QFETCH(QString, command);
        QFETCH(QString, guide);
        TUiFixture ui;
        // A null result means that the command is no item of the frame, so it is looked up as a
        // button of the active document and clicked.
        if (QAction *item = FrameItem(*ui.frame, command.toUtf8()))
            item->trigger();
        else
            QTest::mouseClick(ControlOf<QWidget>(ui.Document(), command.toUtf8()), Qt::LeftButton);
        // The guides open in the frame's help viewer. A dialog seen here would mean that help went
        // through the dialogs instead.
        QVERIFY(ui.dialogs.seen.isEmpty());
        Main::THelpViewer *viewer = ui.frame->HelpViewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->Browser()->source().fileName(), guide);
        // The source is only a name. Some text in the browser shows that the page behind it was
        // loaded.
        QVERIFY(!viewer->Browser()->toPlainText().isEmpty());
    }

    // A run whose sizes are no number of animals says what they mean under
    // its summaries, and the note's link opens the User's Guide there.
    void aNoteUnderTheSummariesLinksToWhatUnusualSizesMean()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        auto *note = ControlOf<QLabel>(document, "SizesNote");
        const auto run = [document] { QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn1"), Qt::LeftButton); };
        // The first run uses the defaults and has to leave the note hidden, so the note seen later
        // comes from the two dispersals of 0.
        run();
        QVERIFY(note->isHidden());
        TypeInto(document, "MaleDispersal", "0");
        FocusOn(document, "FemaleDispersal");
        TypeInto(document, "FemaleDispersal", "0");
        run();
        QVERIFY(!note->isHidden());
        QVERIFY2(note->text().startsWith("An infinite Nea means that Alpha did not change"), qPrintable(note->text()));
        QVERIFY(note->text().contains("href=\"unusual-sizes\""));

        emit note->linkActivated("unusual-sizes");
        Main::THelpViewer *viewer = ui.frame->HelpViewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->Browser()->source().fileName(), QString("UsersGuide.html"));
        // Above 0, the page has been scrolled down to the section. A link whose section is not
        // found would leave it at the top.
        QVERIFY(viewer->Browser()->verticalScrollBar()->value() > 0);

        ControlOf<QPushButton>(document, "BitBtn2")->click(); // Reset
        QVERIFY(note->isHidden());
    }

    // The chart of a varied run whose Net falls below 0 in some generations
    // opens the same section from its tool.
    void aChartOfNegativeSizesLinksToWhatTheyMean()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        ControlOf<QCheckBox>(document, "StochasticCheckBox")->click();
        // After each value the focus moves on to another field, as it does for a user at the
        // keyboard, before the next step.
        TypeInto(document, "StochasticVariance", "10");
        FocusOn(document, "GenerationTime");
        ControlOf<QCheckBox>(document, "StochasticNCheck")->click();
        TypeInto(document, "GenerationTime", "250");
        FocusOn(document, "StochasticVariance");
        QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn1"), Qt::LeftButton);
        MenuItemOf(document, "EffectiveSizes1")->trigger();
        // The menu item opens the chart and makes it the active window. The cast gives null if the
        // document is still active, and the next line catches that.
        auto *chart = qobject_cast<Chartfrm::TChart *>(ui.frame->MdiArea()->activeSubWindow());
        QVERIFY(chart != nullptr);
        QVERIFY2(chart->windowTitle().endsWith(" -- Effective Sizes"), qPrintable(chart->windowTitle()));
        QAction *guide = chart->ChartControl1->Actions().sizesGuide;
        // The tool is visible here because this run has negative sizes. Its tip has to speak of
        // them, and not of the infinite sizes of the test before.
        QVERIFY(guide->isVisible());
        QVERIFY2(guide->statusTip().startsWith("A negative effective size"), qPrintable(guide->statusTip()));

        guide->trigger();
        Main::THelpViewer *viewer = ui.frame->HelpViewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->Browser()->source().fileName(), QString("UsersGuide.html"));
        QVERIFY(viewer->Browser()->verticalScrollBar()->value() > 0);
    }

    void helpWindowClosesWithTheKeyboard_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }

    void helpWindowClosesWithTheKeyboard()
    {
        QFETCH(QKeySequence, key);
        TUiFixture ui;
        FrameItem(*ui.frame, "UsersGuide1")->trigger();
        Main::THelpViewer *viewer = ui.frame->HelpViewer();
        QApplication::setActiveWindow(viewer);
        // The key below can only act as the viewer's shortcut while the viewer is the active
        // window. Checking this first tells a failed activation from a key that does nothing.
        QCOMPARE(QApplication::activeWindow(), viewer);
        // The key goes to the browser inside the viewer, where the focus of a reader would be, and
        // has to close the window around it.
        QTest::keySequence(viewer->Browser(), key);
        QVERIFY(!viewer->isVisible());
        QVERIFY(ui.frame->isVisible());
    }

    void closeKeysCloseTheActiveWindow_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<bool>("chart");
        QTest::newRow("Ctrl+W, document") << QKeySequence(Qt::CTRL | Qt::Key_W) << false;
        QTest::newRow("Ctrl+F4, document") << QKeySequence(Qt::CTRL | Qt::Key_F4) << false;
        QTest::newRow("Ctrl+W, chart") << QKeySequence(Qt::CTRL | Qt::Key_W) << true;
        QTest::newRow("Ctrl+F4, chart") << QKeySequence(Qt::CTRL | Qt::Key_F4) << true;
    }

    void closeKeysCloseTheActiveWindow()
    {
        QFETCH(QKeySequence, key);
        QFETCH(bool, chart);
        TUiFixture ui;
        // With a second document open, a key that closed too much or the wrong window would show
        // in the count or in the captions.
        ui.frame->FileNewItemClick();
        if (chart)
            AddChart(*ui.frame);
        const QString closing = ui.frame->MdiArea()->currentSubWindow()->windowTitle();
        const qsizetype before = ui.Children().size();
        // Keys go to the widget that has the focus, as real ones do. When nothing has it,
        // focusWidget() is null and the frame takes the key.
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : ui.frame.get(), key);
        TUiFixture::Settle();
        QCOMPARE(ui.Children().size(), before - 1);
        // The captions here are all different, so a missing one shows that the window that was
        // active is the one that closed.
        QVERIFY(!Captions(ui.Children()).contains(closing));
    }

    void noKeyIsAnsweredTwice()
    {
        TUiFixture ui;
        ui.frame->FileNewItemClick();
        ExpectNoClash(*ui.frame, ui.frame->MdiArea()->currentSubWindow());
        // AddChart runs before the function it is passed to, so the chart is already active and
        // the menus read are those shown with a chart.
        ExpectNoClash(*ui.frame, AddChart(*ui.frame));
    }

    void separatorsHaveNoCaption()
    {
        TUiFixture ui;
        // With a document (its File and Edit) and without one (the frame's File).
        const auto expectBareSeparators = [&ui] {
            // Without this flag a menu bar with no separators at all would pass without anything
            // having been checked.
            bool seen = false;
            for (QAction *bar : ui.frame->menuBar()->actions())
                for (QAction *item : bar->menu()->actions())
                    if (item->isSeparator()) {
                        seen = true;
                        QVERIFY2(item->text().isEmpty(), qPrintable(bar->text() + ": " + item->text()));
                    }
            QVERIFY(seen);
        };
        expectBareSeparators();
        ui.Children().constFirst()->close();
        TUiFixture::Settle();
        expectBareSeparators();
    }

    // Alt and a letter opens each menu; the letter then chooses its item at
    // once, unless two items share it.
    void everyMenuHasALetterAndNoItemSharesOne()
    {
        TUiFixture ui;
        const auto expectOneEach = [](const QList<QAction *> &items, const QString &where) {
            // There is a new map for each list of items, so a letter may come again in another
            // menu but not twice in the same one.
            QMap<QKeySequence, QString> letters;
            for (QAction *item : items) {
                // For "&File" this is Alt+F. A text without a marked letter, such as a separator's
                // empty one, gives an empty sequence and is skipped.
                const QKeySequence letter = QKeySequence::mnemonic(item->text());
                if (letter.isEmpty())
                    continue;
                QVERIFY2(!letters.contains(letter),
                         qPrintable(where + ": " + letters.value(letter) + " and " + item->text()));
                letters.insert(letter, item->text());
            }
        };
        const auto expectInTheMenuBar = [&ui, &expectOneEach] {
            expectOneEach(ui.frame->menuBar()->actions(), "menu bar");
            for (QAction *menu : ui.frame->menuBar()->actions()) {
                // Without one, Alt and the letter a user tries types it into the field.
                QVERIFY2(!QKeySequence::mnemonic(menu->text()).isEmpty(), qPrintable(menu->text()));
                // The items of a menu are compared with each other only. Submenus are not entered.
                expectOneEach(menu->menu()->actions(), menu->text());
            }
        };
        expectInTheMenuBar();
        ui.Children().constFirst()->close();
        TUiFixture::Settle();
        // Checked again with no document, because the frame's own File and Edit then take the
        // place of the document's.
        expectInTheMenuBar();
    }

    void newWindowsOpenInsideTheArea()
    {
        TUiFixture ui;
        ui.frame->resize(1280, 800);
        QCoreApplication::processEvents();
        const QRect area = ui.frame->MdiArea()->viewport()->rect();
        // With the first document and the chart this makes fourteen windows, so the steps from one
        // to the next are tried far along and still may not lead out of the area.
        for (int i = 0; i < 12; ++i)
            ui.frame->FileNewItemClick();
        AddChart(*ui.frame);
        const QList<QMdiSubWindow *> windows = ui.Children();
        for (QMdiSubWindow *window : windows)
            QVERIFY2(area.contains(window->geometry()), qPrintable(window->windowTitle()));
        QCOMPARE(windows.at(0)->pos(), QPoint(0, 0));
        // Each window is set off from the one before by as much to the right as downwards,
        // starting at the corner.
        QVERIFY(windows.at(1)->x() > 0 && windows.at(1)->x() == windows.at(1)->y());
        QVERIFY(windows.at(2)->x() > windows.at(1)->x());
    }

    // A frame too small for a window's usual size: the windows shrink to it.
    void newWindowsFitASmallFrame()
    {
        TUiFixture ui;
        ui.frame->resize(640, 480);
        QCoreApplication::processEvents();
        const QRect area = ui.frame->MdiArea()->viewport()->rect();
        for (int i = 0; i < 3; ++i)
            ui.frame->FileNewItemClick();
        AddChart(*ui.frame);
        // The first window is left out because it was opened before the frame was made smaller.
        // Three documents and the chart remain.
        const QList<QMdiSubWindow *> windows = ui.Children().mid(1);
        for (QMdiSubWindow *window : windows)
            QVERIFY2(area.contains(window->geometry()), qPrintable(window->windowTitle()));
        // Each stands apart from the one before, as in a larger frame.
        for (qsizetype i = 1; i < windows.size(); ++i)
            QVERIFY2(windows[i]->y() > windows[i - 1]->y(), qPrintable(windows[i]->windowTitle()));
    }

    // The first window is made before the frame has its size on the screen.
    void theFirstWindowFitsTheFrameAtStart()
    {
        TAnsweringDialogs dialogs;
        Ecoform::TProgramState program;
        Ecoform::TPosixFileSystem files;
        {
            // Stands for an earlier run of the program: a small frame whose geometry is remembered
            // and which is gone before the next one is made.
            Main::TMainForm lastTime(dialogs, program, files);
            lastTime.setGeometry(40, 40, 640, 480);
            Ecoform::RememberedSettings::RememberFrameGeometry(lastTime.saveGeometry());
        }
        Main::TMainForm frame(dialogs, program, files);
        // The order matters: the document is opened while the frame does not yet have its
        // remembered size, and its window has to fit once the frame has been shown.
        frame.OpenFirstDocument();
        frame.ShowAsRemembered();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QRect area = frame.MdiArea()->viewport()->rect();
        const QMdiSubWindow *first = frame.MdiArea()->subWindowList().constFirst();
        // If the area were as tall as the usual size of a document, the window would fit without
        // being shrunk and the test would prove nothing.
        QVERIFY2(area.height() < Ecoform::TEcoChild::FormSize.height(), "the screen is too large to show the fault");
        QVERIFY(area.contains(first->geometry()));
    }

    // A window manager takes the room of the frame's decorations only after
    // the frame is shown; a window that fitted the area still fits it then.
    void aWindowThatFitsStaysInsideWhenTheFrameShrinks()
    {
        TUiFixture ui;
        QMdiSubWindow *first = ui.Children().constFirst();
        // The rule holds for a window that fitted before, so this is made certain before the frame
        // shrinks.
        QVERIFY(ui.frame->MdiArea()->viewport()->rect().contains(first->geometry()));
        ui.frame->resize(800, 560);
        QCoreApplication::processEvents();
        const QRect area = ui.frame->MdiArea()->viewport()->rect();
        QVERIFY2(area.height() < Ecoform::TEcoChild::FormSize.height(), "the frame is too large to show the fault");
        QVERIFY(area.contains(first->geometry()));
    }

    void disabledMenuItemsShowTheirHints()
    {
        TUiFixture ui;
        auto *statusLine = ControlOf<QLabel>(ui.frame.get(), "StatusLine");
        QMenu *file = ui.Document()->Menus().file;
        QAction *save = ControlOf<QAction>(ui.Document(), "FileSaveItem");
        QVERIFY(!save->isEnabled());
        // popup() returns at once, where exec() would wait for a choice. The wait below lets the
        // menu appear before the place of its item is asked for.
        file->popup(ui.frame->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        const QPoint over = file->actionGeometry(save).center();
        // A move with no button held is the pointer resting on the item. The hint has to come
        // although the item is disabled and cannot be chosen.
        QMouseEvent move(QEvent::MouseMove, over, file->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(file, &move);
        QCOMPARE(statusLine->text(), QString("Save current file"));
        file->close();
    }

    void keyboardShortcutsReachTheActiveDocumentsCommands()
    {
        TUiFixture ui;
        // The keys are sent to the frame and not to a field of the document, so they reach the
        // commands through the shortcuts alone.
        QTest::keyClick(ui.frame.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(ui.Children().size(), 2);
        QCOMPARE(ui.Document()->windowTitle(), QString("Breeding Group Data -- 2"));
        QTest::keyClick(ui.frame.get(), Qt::Key_F1);
        QVERIFY(ui.frame->HelpViewer() && ui.frame->HelpViewer()->isVisible());
    }
};

// Writes main() with a QApplication around the tests. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(FrameTest)
#include "FrameTest.moc"
