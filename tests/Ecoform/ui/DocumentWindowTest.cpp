// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"


#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDialog>
#include <QLabel>
#include <QToolButton>
#include <QScrollArea>

using Ecoform::TEcoChild;

namespace {

// Names of both menu items and tool buttons whose availability has to match the presence of
// results: CheckAvailability expects them disabled before a run and after a reset, and enabled
// after a run.
constexpr const char *ResultCommands[] = {
    "FileSaveItem", "FileSaveAsItem", "Print1", "PrintPreview1", "CutItem", "CopyItem", "PasteItem", "SelectAll1", "Font1",
    "GeneCorrelations1", "FixationIndices1", "EffectiveSizes1", "SaveBtn", "PrintBtn", "CutBtn", "CopyBtn",
    "PasteBtn", "FontBtn", "ChartBtn",
};
// Commands that must stay enabled in both states, so CheckAvailability tests them without looking
// at withResults.
constexpr const char *AlwaysCommands[] = {
    "FileNewItem", "FileOpenItem", "FileCloseItem", "PrintSetup1", "FileExitItem", "OpenBtn", "PrintSetupBtn",
    "ExitBtn", "BitBtn3",
};

// A tool button is a widget and is found directly. A menu item is an action, not a widget, so the
// search returns null for its name and the lookup goes on to MenuItemOf.
bool IsEnabled(TEcoChild *document, const char *name)
{
    if (auto *button = document->findChild<QWidget *>(name))
        return button->isEnabled();
    return MenuItemOf(document, name)->isEnabled();
}

// Compares both command lists with the expected state. The command's name is passed as the failure
// message, because the loops would otherwise not tell which entry differed.
void CheckAvailability(TEcoChild *document, bool withResults)
{
    for (const char *name : ResultCommands)
        QVERIFY2(IsEnabled(document, name) == withResults, name);
    for (const char *name : AlwaysCommands)
        QVERIFY2(IsEnabled(document, name), name);
}

// Starts a run with a real mouse click on BitBtn1 instead of calling a handler. A disabled button
// ignores clicks, so the parameters must be acceptable at this point or no report appears.
void Run(TEcoChild *document)
{
    QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn1"), Qt::LeftButton);
}

} // namespace

// Drives a document window through its controls, which are looked up by object name, and reads the
// outcome from the controls, the document behind them and the dialogs recorded in ui.dialogs. The
// tests build their own TUiFixture, so typed values, reports and recorded dialogs don't carry over
// from one to the next. Slots ending in _data supply the rows for the slot of the same name
// without that ending.
class DocumentWindowTest : public QObject {
    Q_OBJECT
private slots:
    void leavingAnEditChecksIt_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("focusBack");
        QTest::newRow("accepted") << "Females" << "2" << "2.000" << "" << 0 << false;
        // The same "abc" that brings up a message in Females counts as zero here: the edit is
        // rewritten as "0.000" and no dialog appears.
        QTest::newRow("text as zero") << "MaleDispersal" << "abc" << "0.000" << "" << 0 << false;
        // A refused value empties the edit, asks for a retry and brings the focus back to the
        // edit.
        QTest::newRow("rejected") << "GroupSize" << "abc" << ""
                                  << "Not a Valid Number.  Must be >= 1.000 and <= 100.000"
                                  << int(QMessageBox::Question) << true;
        // Unlike a refused value, text that is not a number stays in the edit as typed, and the
        // focus is allowed to move on.
        QTest::newRow("not a number") << "Females" << "abc" << "abc" << "'abc' is not a valid floating point value."
                                      << int(QMessageBox::Critical) << false;
    }

    void leavingAnEditChecksIt()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, textAfter);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(bool, focusBack);
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        // Remembered before typing, to show further down that a value which raised a message did
        // not change the phi.
        const QString phiBefore = ControlOf<QLabel>(document, "phifPanel")->text();

        TypeInto(document, edit.toUtf8(), typed);
        // Moving the focus is what triggers the check. No row edits ProgenyNumber, so going there
        // does leave the edit under test.
        FocusOn(document, "ProgenyNumber");

        QCOMPARE(ControlOf<QLineEdit>(document, edit.toUtf8())->text(), textAfter);
        // Compares the whole list of messages, so a second dialog fails the row just as a missing
        // one does. Rows with an empty message expect no dialog.
        QCOMPARE(ui.dialogs.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            const TAnsweringDialogs::TSeen &box = ui.dialogs.seen.constFirst();
            QCOMPARE(int(box.icon), icon);
            // The icon decides the rest of the box: a question is titled "Confirm" and offers
            // Retry, while the critical box carries the application's title and an OK button. The
            // zero in rows without a message is never compared.
            if (icon == QMessageBox::Question) {
                QCOMPARE(box.title, QString("Confirm"));
                QCOMPARE(box.buttons, QStringList{"&Retry"});
            } else {
                QCOMPARE(box.title, QString("Tessaline"));
                QCOMPARE(box.buttons, QStringList{"OK"});
            }
            QCOMPARE(ControlOf<QLabel>(document, "phifPanel")->text(), phiBefore);
        }
        QCOMPARE(QApplication::focusWidget() == ControlOf<QWidget>(document, edit.toUtf8()), focusBack);
    }

    // With Females at 1.2 the panel shows 7.931, far above the upper limit of 1. The value itself
    // is accepted and displayed, but Run has to be disabled.
    void acceptedValueUpdatesThePhiPanelsAndRun()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        TypeInto(document, "Females", "1.2");
        FocusOn(document, "Males");
        QCOMPARE(ControlOf<QLabel>(document, "phimPanel")->text(), QString("phi(m) = 7.931"));
        QVERIFY(!ControlOf<QWidget>(document, "BitBtn1")->isEnabled());
    }

    // A phi that reads 1.000 while Run stays disabled says why in its hint.
    void aPhiJustOutsideItsRangeSaysSoInItsHint()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        // Chosen together so that phi(m) exceeds 1 by too little to show in the panel's three
        // decimals.
        const std::pair<const char *, const char *> values[] = {
            {"Females", "20"}, {"Males", "1"}, {"ProgenyNumber", "2"}, {"ProgenyVariance", "0"},
            {"MaleProgeny", "2"}, {"MaleProgenyVariance", "0"}, {"FemaleMates", "20"}, {"FemaleMatesVariance", "0"}};
        // Each edit is left before the next is typed into, so the values are checked and taken
        // over one by one. GroupSize is not in the list, so the move there is a real change of
        // focus.
        for (const auto &[edit, text] : values) {
            TypeInto(document, edit, text);
            FocusOn(document, "GroupSize");
        }
        auto *phim = ControlOf<QLabel>(document, "phimPanel");
        QCOMPARE(phim->text(), QString("phi(m) = 1.000"));
        QVERIFY(!ControlOf<QWidget>(document, "BitBtn1")->isEnabled());
        // The hint begins with eight decimals that still read 1.00000000, so the excess is about a
        // hundred-millionth at most. Only the opening is compared, not the digits or words that
        // may follow.
        QVERIFY2(phim->statusTip().startsWith("phi(m) lies just outside [0, 1]: 1.00000000"), qPrintable(phim->statusTip()));
        QCOMPARE(phim->toolTip(), phim->statusTip());
        // The hint belongs to the phi that is out of range; the panel of another phi must stay
        // without one.
        QCOMPARE(ControlOf<QLabel>(document, "phiwPanel")->statusTip(), QString());

        // Going from 20 to 19.999 is enough to bring phi(m) back into its range. Run must become
        // available again and the old hint must go.
        TypeInto(document, "FemaleMates", "19.999");
        FocusOn(document, "GroupSize");
        QVERIFY(ControlOf<QWidget>(document, "BitBtn1")->isEnabled());
        QCOMPARE(phim->statusTip(), QString());
    }

    void runFillsTheReportAndEnablesTheResultCommands()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        CheckAvailability(document, false);
        Run(document);

        const QStringList lines = MemoLines(document);
        // The report opens with an empty line and the column headings, so the generations start at
        // index 2.
        QCOMPARE(lines.at(0), QString());
        QCOMPARE(lines.at(1), QString("t \t F \t Theta \t Alpha \t Fis \t Fit \t Fst \t Inbr. \t Coan. \t Intgrp."));
        QVERIFY(lines.at(2).startsWith("1 \t "));
        // Two opening lines plus one for each generation run: 100 generations would give 102
        // lines.
        QCOMPARE(lines.size(), 2 + document->Document().Program().GenerationsRun);
        QVERIFY(ControlOf<QLabel>(document, "NeIharm")->text().startsWith("Final NeI = "));
        QVERIFY(ControlOf<QLabel>(document, "Neaharm")->text().startsWith("Final Nea = "));
        for (const char *name : {"OutputPanel", "DataOutput", "MeansPanel"})
            QVERIFY2(ControlOf<QWidget>(document, name)->isVisible(), name);
        // Qt returns null here only when every override cursor has been taken back, so a busy
        // cursor left behind by the run fails the test.
        QVERIFY(!QApplication::overrideCursor());
        CheckAvailability(document, true);
    }

    void runShortcutChecksTheEditThatHasTheFocus()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        TypeInto(document, "GroupSize", "500");
        // The key arrives while GroupSize still has the focus. No focus change has checked the
        // 500, so the run command has to do it and stop before it writes a report.
        QTest::keyClick(ControlOf<QLineEdit>(document, "GroupSize"), Qt::Key_F5);
        QCOMPARE(ui.dialogs.Texts(), QStringList{"Not a Valid Number.  Must be >= 1.000 and <= 100.000"});
        QVERIFY(ControlOf<QPlainTextEdit>(document, "DataOutput")->toPlainText().isEmpty());

        TypeInto(document, "GroupSize", "50");
        // Ctrl+R is a second shortcut for Run. The edit is again checked first, which turns "50"
        // into "50.000" although the focus never left it.
        QTest::keyClick(ControlOf<QLineEdit>(document, "GroupSize"), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(ControlOf<QLineEdit>(document, "GroupSize")->text(), QString("50.000"));
        // More than the two opening lines means that at least one generation was reported.
        QVERIFY(MemoLines(document).size() > 2);
    }

    void resetRestoresTheDefaultsAndHidesTheResults()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        TypeInto(document, "Females", "3");
        FocusOn(document, "Males");
        // Ticking the box brings up StochasticPanel, which gives the reset a visible panel and a
        // ticked box to undo.
        ControlOf<QCheckBox>(document, "StochasticCheckBox")->click();
        QVERIFY(ControlOf<QWidget>(document, "StochasticPanel")->isVisible());
        Run(document);

        QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn2"), Qt::LeftButton);
        // The 3 typed above must give way to the default, in the format the edit shows for it.
        QCOMPARE(ControlOf<QLineEdit>(document, "Females")->text(), QString("2.650"));
        QCOMPARE(ControlOf<QLineEdit>(document, "StochasticVariance")->text(), QString("0.0"));
        QVERIFY(!ControlOf<QCheckBox>(document, "StochasticCheckBox")->isChecked());
        // isHidden is true only for a widget that was itself hidden, whereas isVisible is also
        // false when just a parent is not shown.
        QVERIFY(ControlOf<QWidget>(document, "StochasticPanel")->isHidden());
        QVERIFY(ControlOf<QPlainTextEdit>(document, "DataOutput")->toPlainText().isEmpty());
        for (const char *name : {"OutputPanel", "DataOutput", "MeansPanel"})
            QVERIFY2(ControlOf<QWidget>(document, name)->isHidden(), name);
        // The defaults are acceptable parameters, so a run must be possible straight after the
        // reset, even though the result commands are disabled again.
        QVERIFY(ControlOf<QWidget>(document, "BitBtn1")->isEnabled());
        CheckAvailability(document, false);
    }

    void chartButtonOpensTheThreeChartsCorrelationsInFront()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        Run(document);
        QTest::mouseClick(ControlOf<QWidget>(document, "ChartBtn"), Qt::LeftButton);
        QStringList captions;
        for (QMdiSubWindow *window : ui.Children())
            captions << window->windowTitle();
        // The extra parentheses are needed: the preprocessor doesn't treat braces as grouping and
        // would split the list into several macro arguments at its commas.
        QCOMPARE(captions, (QStringList{"Breeding Group Data -- 1", "Breeding Group Data -- 1 -- Effective Sizes",
                                        "Breeding Group Data -- 1 -- Fixation Indices",
                                        "Breeding Group Data -- 1 -- Gene Correlations"}));
        // The chart listed last must also be the active window, so that it lies in front of the
        // other two.
        QCOMPARE(ui.frame->MdiArea()->currentSubWindow(), ui.Children().last());
    }

    void selectAllAndCopyPutTheWholeReportOnTheClipboard()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        Run(document);
        // Copy takes the selection, so selecting everything has to come first.
        ControlOf<QAction>(document, "SelectAll1")->trigger();
        ControlOf<QAction>(document, "CopyItem")->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, ControlOf<QPlainTextEdit>(document, "DataOutput")->toPlainText());
        // Shows that the tabs between the columns survive the copy, and that the comparison above
        // was not between two empty texts.
        QVERIFY(copied.contains(" \t Theta \t "));
    }

    void cutChangesTheDocument()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        Run(document);
        // Clears the flag after the run, so that the modified state seen at the end can only come
        // from the commands below.
        document->Document().SetModified(false);
        ControlOf<QAction>(document, "SelectAll1")->trigger();
        ControlOf<QAction>(document, "CutItem")->trigger();
        QVERIFY(ControlOf<QPlainTextEdit>(document, "DataOutput")->toPlainText().isEmpty());
        QVERIFY(document->Document().Modified());
        // The document keeps its own copy of the report text, which must follow the memo when the
        // text is cut there.
        QVERIFY(document->Document().DataOutputText().empty());
    }

    void fontChangeStaysWithItsWindow()
    {
        TUiFixture ui;
        TEcoChild *first = ui.Document();
        Run(first);
        TEcoChild *second = ui.frame->FileNewItemClick();
        // Taken after the second window exists and before the font changes, so any effect on that
        // window shows up as a difference.
        const QFont untouched = ControlOf<QPlainTextEdit>(second, "DataOutput")->font();
        QFont chosen("DejaVu Serif", 17);
        // Stands in for the user: picks the font in the dialog, accepts it and returns the
        // dialog's result. The font is captured by reference and so must outlive the call to
        // Font1Click.
        ui.dialogs.answer = [&chosen](QDialog &dialog) {
            qobject_cast<QFontDialog *>(&dialog)->setCurrentFont(chosen);
            dialog.accept();
            return dialog.result();
        };
        first->Font1Click();
        QCOMPARE(ui.dialogs.seen.constFirst().objectName, QString("FontDialog1"));
        QCOMPARE(ControlOf<QPlainTextEdit>(first, "DataOutput")->font().pointSize(), 17);
        QCOMPARE(ControlOf<QPlainTextEdit>(second, "DataOutput")->font(), untouched);
    }

    void tabGoesThroughTheParametersInTheirOrder()
    {
        TUiFixture ui;
        QWidget *control = ControlOf<QWidget>(ui.Document(), "GroupSize");
        QStringList visited;
        // Records the current control before stepping on, so GroupSize comes first. Eighteen
        // entries reach past the report to the first tool button.
        while (visited.size() < 18) {
            visited << control->objectName();
            // Steps at least once, then passes over widgets that Tab doesn't stop at or that are
            // hidden within the document, because Qt's focus chain holds those as well.
            do
                control = control->nextInFocusChain();
            while (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(ui.Document()));
        }
        QCOMPARE(visited, (QStringList{"GroupSize", "Females", "Males", "ProgenyNumber", "ProgenyVariance",
                                       "MaleProgeny", "MaleProgenyVariance", "FemaleMates", "FemaleMatesVariance",
                                       "MaleDispersal", "FemaleDispersal", "CyclesCheckBox", "StochasticCheckBox",
                                       "BitBtn1", "BitBtn2", "BitBtn3", "DataOutput", "OpenBtn"}));
    }

    void toolButtonsShareTheirMenuItemsActionsAndKeepTheirHints()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        Run(document);
        const struct {
            const char *button;
            const char *item;
            const char *hint;
        } pairs[] = {
            {"OpenBtn", "FileOpenItem", "Open a File"},       {"SaveBtn", "FileSaveItem", "Save to File"},
            {"PrintBtn", "Print1", "Print Results"},           {"PrintSetupBtn", "PrintSetup1", "Setup Printer"},
            {"FontBtn", "Font1", "Change Font for Results"}, {"ExitBtn", "FileExitItem", "Exit Varnholt"},
        };
        for (const auto &pair : pairs) {
            auto *button = ControlOf<QToolButton>(document, pair.button);
            // Button and menu item must hold the very same action, so that enabling or disabling
            // it reaches both.
            QCOMPARE(button->defaultAction(), MenuItemOf(document, pair.item));
            QCOMPARE(button->toolTip(), QString(pair.hint));
            QCOMPARE(button->statusTip(), QString(pair.hint));
        }
        // The reset disables the action behind SaveBtn. When its default action changes, a
        // QToolButton copies the action's texts again, which would replace the button's own hint;
        // the last comparison checks that the hint is still there.
        QTest::mouseClick(ControlOf<QWidget>(document, "BitBtn2"), Qt::LeftButton);
        QVERIFY(!ControlOf<QAction>(document, "FileSaveItem")->isEnabled());
        QVERIFY(!ControlOf<QWidget>(document, "SaveBtn")->isEnabled());
        QCOMPARE(ControlOf<QWidget>(document, "SaveBtn")->toolTip(), QString("Save to File"));
    }

    void aButtonClickRunsItsCommandOnce()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        Run(document);
        QTest::mouseClick(ControlOf<QWidget>(document, "SaveBtn"), Qt::LeftButton);
        // The button shares its action with the menu, so a click wired up both ways would open the
        // dialog twice.
        QCOMPARE(ui.dialogs.seen.size(), 1);
        QCOMPARE(ui.dialogs.seen.constFirst().objectName, QString("SaveAsDlg"));
    }

    void tabLeavesTheResultsWithoutTypingIntoThem()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        Run(document);
        document->Document().SetModified(false);
        auto *memo = ControlOf<QPlainTextEdit>(document, "DataOutput");
        const QString report = memo->toPlainText();
        memo->setFocus();
        // A plain text edit normally takes Tab as a character to insert. Here it must move the
        // focus on and leave both the report and the modified flag untouched.
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(document, "OpenBtn"));
        QCOMPARE(memo->toPlainText(), report);
        QVERIFY(!document->Document().Modified());
    }

    void tabFromTheLastButtonComesBackToTheFirstField()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        // If the area around the parameters accepted Tab, it would be a stop of its own between
        // the last button and GroupSize.
        QVERIFY(!(ControlOf<QScrollArea>(document, "ParameterFormArea")->focusPolicy() & Qt::TabFocus));
        QWidget *exit = ControlOf<QWidget>(document, "ExitBtn");
        exit->setFocus();
        QTest::keyClick(exit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(document, "GroupSize"));
    }

    void aBoxToggledThroughTheAccessibilityInterfaceRunsItsHandlerOnce()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        auto *cycles = ControlOf<QCheckBox>(document, "CyclesCheckBox");
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(cycles);
        QVERIFY(box && box->actionInterface());
        QVERIFY(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

        // Toggles the box the way assistive software does, without mouse or keyboard. The box, the
        // document's own state and the panel must then agree; a handler that ran twice could leave
        // them apart.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

        QVERIFY(cycles->isChecked());
        QVERIFY(document->Document().Checked(Ecoform::TCheck::CyclesCheckBox));
        QVERIFY(ControlOf<QWidget>(document, "CyclePanel")->isVisible());
        QVERIFY(ControlOf<QWidget>(document, "GenerationTime")->isVisible());
        // Leaving an edit after the toggle must not put the box back to its earlier state.
        TypeInto(document, "Females", "2");
        FocusOn(document, "Males");
        QVERIFY(cycles->isChecked());

        // The second toggle has to undo the first in the document and in the panel too.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!document->Document().Checked(Ecoform::TCheck::CyclesCheckBox));
        QVERIFY(ControlOf<QWidget>(document, "CyclePanel")->isHidden());
    }

    void aTextSetThroughTheAccessibilityInterfaceIsCheckedWhenLeft_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << "Females" << "1.2" << "1.200" << "";
        QTest::newRow("rejected") << "GroupSize" << "500" << ""
                                  << "Not a Valid Number.  Must be >= 1.000 and <= 100.000";
    }

    void aTextSetThroughTheAccessibilityInterfaceIsCheckedWhenLeft()
    {
        QFETCH(QString, edit);
        QFETCH(QString, set);
        QFETCH(QString, textAfter);
        QFETCH(QString, message);
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        auto *field = ControlOf<QLineEdit>(document, edit.toUtf8());
        // The edit has the focus before its text is set, so the check is due when the focus
        // leaves, just as after typing.
        field->setFocus();
        QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, set);
        FocusOn(document, "ProgenyNumber");
        QCOMPARE(field->text(), textAfter);
        // The document must hold the same text as the edit: "1.200" for the accepted row and
        // nothing for the refused one. The rows have to name edits that EditNamed knows, as its
        // result is dereferenced.
        QCOMPARE(QString::fromStdString(document->Document().Text(*Ecoform::EditNamed(edit.toStdString()))),
                 textAfter);
        QCOMPARE(ui.dialogs.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Nobody leaves an edit that a screen reader or automation set without
    // giving it the focus, so its value is checked as soon as it is set:
    // the same message, the same reset and the same Run as typing it and
    // leaving would give.
    void aTextSetIntoAnEditWithoutTheFocusIsCheckedAsIfTypedAndLeft_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("set");
        // Chooses the route by which the text is set: true replaces the accessible value, false
        // edits the text through the editable text interface. Both must lead to the same check.
        QTest::addColumn<bool>("asValue");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("runEnabled");
        const QString range = "Not a Valid Number.  Must be >= 1.000 and <= 100.000";
        // Run stays enabled although the edit ends up empty, in contrast to the last row, where an
        // accepted value pushes a phi out of range.
        QTest::newRow("out of range, edited") << "GroupSize" << "1000" << false << "" << range << true;
        QTest::newRow("out of range, as value") << "GroupSize" << "1000" << true << "" << range << true;
        QTest::newRow("rewritten in its format") << "Females" << "2" << false << "2.000" << "" << true;
        QTest::newRow("phi beyond one disables Run") << "Females" << "1.2" << true << "1.200" << "" << false;
    }

    void aTextSetIntoAnEditWithoutTheFocusIsCheckedAsIfTypedAndLeft()
    {
        QFETCH(QString, edit);
        QFETCH(QString, set);
        QFETCH(bool, asValue);
        QFETCH(QString, textAfter);
        QFETCH(QString, message);
        QFETCH(bool, runEnabled);
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        auto *field = ControlOf<QLineEdit>(document, edit.toUtf8());
        // Puts the focus on another edit, so that no later focus change can be what checks the
        // field.
        FocusOn(document, "ProgenyNumber");
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(field);
        if (asValue) {
            access->setText(QAccessible::Value, set);
        } else {
            QVERIFY(access->editableTextInterface() && access->textInterface());
            // Replaces from the first character to the last, so nothing of the old text is left
            // beside the new one.
            access->editableTextInterface()->replaceText(0, access->textInterface()->characterCount(), set);
        }
        // The raw text still stands right after it is set; the check comes only once events are
        // processed. Rewriting it at once would interfere with the caller that is still setting
        // it.
        QCOMPARE(field->text(), set);
        QCoreApplication::processEvents();

        QCOMPARE(field->text(), textAfter);
        QCOMPARE(QString::fromStdString(document->Document().Text(*Ecoform::EditNamed(edit.toStdString()))),
                 textAfter);
        QCOMPARE(ui.dialogs.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(ControlOf<QWidget>(document, "BitBtn1")->isEnabled(), runEnabled);
        // An accepted value leaves the focus where it was, while a refused one draws it to the
        // edit that needs correcting.
        QCOMPARE(QApplication::focusWidget(),
                 message.isEmpty() ? ControlOf<QWidget>(document, "ProgenyNumber") : field);

        // The value was checked once: leaving the edit that kept the focus finds nothing more to say.
        if (message.isEmpty()) {
            FocusOn(document, "Males");
            QCOMPARE(ui.dialogs.Texts(), QStringList());
        }
    }

    // Run pressed before the window got round to the check still refuses
    // the value, once.
    void runRefusesAnOutOfRangeTextSetIntoAnEditWithoutTheFocus()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        auto *groupSize = ControlOf<QLineEdit>(document, "GroupSize");
        auto *focused = ControlOf<QLineEdit>(document, "ProgenyNumber");
        FocusOn(document, "ProgenyNumber");
        QAccessible::queryAccessibleInterface(groupSize)->setText(QAccessible::Value, "1000");
        // No events are processed between setting the text and pressing F5, so the check is still
        // outstanding and the run itself has to make it.
        QTest::keyClick(focused, Qt::Key_F5);

        QCOMPARE(ui.dialogs.Texts(), QStringList{"Not a Valid Number.  Must be >= 1.000 and <= 100.000"});
        QVERIFY(ControlOf<QPlainTextEdit>(document, "DataOutput")->toPlainText().isEmpty());
        QCOMPARE(groupSize->text(), QString());
        QCOMPARE(QApplication::focusWidget(), groupSize);
        // Lets the outstanding check have its turn. The value was already refused by the run, so
        // no second message may follow.
        QCoreApplication::processEvents();
        QCOMPARE(ui.dialogs.Texts().size(), 1);

        // The refusal left the focus on GroupSize, so the 40 is checked by leaving it. The 50 is
        // then set without the focus and is still unchecked when F5 is pressed.
        QAccessible::queryAccessibleInterface(groupSize)->setText(QAccessible::Value, "40");
        FocusOn(document, "ProgenyNumber");
        QAccessible::queryAccessibleInterface(groupSize)->setText(QAccessible::Value, "50");
        QTest::keyClick(focused, Qt::Key_F5);
        QCOMPARE(ui.dialogs.Texts().size(), 1);
        QCOMPARE(groupSize->text(), QString("50.000"));
        QVERIFY(MemoLines(document).size() > 2);
        // The run must work with the 50, not with the 40 that was accepted before it.
        QVERIFY(document->Document().GeneEng1().Data->s[0] == GeneEng::Real6(50));
    }

    void disabledButtonsLookDisabled()
    {
        TUiFixture ui;
        for (const char *name : {"OpenBtn", "CopyBtn", "FontBtn"}) {
            const QIcon icon = ControlOf<QToolButton>(ui.Document(), name)->icon();
            const QImage normal = icon.pixmap(QSize(16, 16), QIcon::Normal).toImage();
            const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
            // Adds up the alpha of all pixels, from 0 for clear to 1 for solid. Both images are
            // asked for at the same size, so the sums can be compared: an icon with a sum of 100
            // must fall below 60 when disabled.
            const auto opacity = [](const QImage &image) {
                double sum = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        sum += image.pixelColor(x, y).alphaF();
                return sum;
            };
            // Tells an icon that draws nothing apart from one that is merely not dimmed enough.
            QVERIFY2(opacity(normal) > 0, name);
            QVERIFY2(opacity(disabled) < 0.6 * opacity(normal), name);
        }
    }

    void saveAsHasAShortcutEvenWhereThePlatformHasNone()
    {
        TUiFixture ui;
        const auto *saveAs = ControlOf<QAction>(ui.Document(), "FileSaveAsItem");
        QVERIFY(!saveAs->shortcuts().isEmpty());
        // Where Qt has no standard key for Save As, the item must fall back to Ctrl+Shift+S.
        // Elsewhere it is enough that there is some shortcut.
        if (QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty())
            QCOMPARE(saveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        // Save As is disabled until there are results, and the shortcut of a disabled action
        // doesn't fire.
        Run(ui.Document());
        QTest::keySequence(ui.frame.get(), saveAs->shortcut());
        QCOMPARE(ui.dialogs.seen.size(), 1);
        QCOMPARE(ui.dialogs.seen.constFirst().objectName, QString("SaveAsDlg"));
    }

    // As on a small screen or at a large scale: the phi values and the
    // summaries stay whole, however much of the window is left to them.
    void aNarrowWindowKeepsThePhiValuesAndSummariesReadable()
    {
        TUiFixture ui;
        TEcoChild *document = ui.Document();
        Run(document);
        // The document sits inside its parent window, so it is the parent that has to shrink. The
        // layout follows when the events are processed, which must happen before anything is
        // measured.
        document->parentWidget()->resize(630, 400);
        QCoreApplication::processEvents();
        const QWidget *speedPanel = ControlOf<QWidget>(document, "SpeedPanel");
        for (const char *name : {"phimPanel", "phifPanel", "phiwPanel"}) {
            const auto *phi = ControlOf<QLabel>(document, name);
            // A label's geometry is given in its parent's coordinates, so this comparison relies
            // on the phi labels lying directly in SpeedPanel.
            QVERIFY2(speedPanel->contentsRect().contains(phi->geometry()), name);
            QVERIFY2(phi->fontMetrics().horizontalAdvance(phi->text()) <= phi->contentsRect().width(), name);
        }
        for (const char *name : {"NeIharm", "Netharm", "Neaharm"}) {
            const auto *summary = ControlOf<QLabel>(document, name);
            const QRect room = summary->contentsRect();
            // The summaries may wrap, so their height counts as well as their width. The bounding
            // rectangle grows beyond the room it is given when the wrapped text doesn't fit.
            QVERIFY2(room.contains(summary->fontMetrics().boundingRect(room, Qt::TextWordWrap, summary->text())),
                     name);
        }
    }

    // A screen reader tells the groups and the two panels apart by name.
    void everyGroupIsNamedByItsCaption()
    {
        TUiFixture ui;
        const std::pair<const char *, QString> groups[] = {
            {"GroupBox1", "Census Data"},   {"GroupBox2", "Female Reprod."},   {"GroupBox3", "Male Reprod."},
            {"GroupBox4", "Male Mating"},   {"GroupBox5", "Dispersal"},         {"GroupBox6", "Variation"},
            {"CyclePanel", "Cyclic Variation"}, {"StochasticPanel", "Stochastic Variation"},
        };
        // Asks for the name through the accessibility interface, so it tests what a screen reader
        // receives, whichever property supplies it.
        for (const auto &[name, caption] : groups)
            QCOMPARE(QAccessible::queryAccessibleInterface(ControlOf<QWidget>(ui.Document(), name))
                         ->text(QAccessible::Name),
                     caption);
    }

    void everyEditIsNamedByItsLabel()
    {
        TUiFixture ui;
        // Goes through the edits the window really has instead of a list of names, so an edit
        // added later without an accessible name fails here.
        for (QLineEdit *edit : ui.Document()->findChildren<QLineEdit *>()) {
            QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(edit->objectName()));
            QCOMPARE(edit->toolTip(), edit->statusTip());
        }
        QCOMPARE(ControlOf<QLabel>(ui.Document(), "TimeCaption")->buddy(),
                 ControlOf<QWidget>(ui.Document(), "GenerationTime"));
    }
};

// Supplies main and the application object the widgets need. The moc file is included because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(DocumentWindowTest)
#include "DocumentWindowTest.moc"
