// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyFixtures.h"
#include "StudyUi.h"

#include "Ecoform/ui/RememberedSettings.h"
#include "StudyWindow/TStudyWindowHost.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

using StudyWindow::TStudyChild;

namespace {

// Drives the study dialogs through the fixture's menu and checks what they take, what they refuse,
// where Tab goes and how a run's progress is shown. A test installs an answer function, then
// triggers a menu item; the function gets the study dialog, and any message box that follows,
// types into it and returns the dialog code. Accepted settings are then read back from the started
// study window, refusals from the list of texts the fixture saw. What an answer function learns
// about a dialog goes into locals it captures by reference, and is checked only after the menu
// call has returned.
QAction *ItemOf(Ecoform::TEcoChild *document, const QString &study)
{
    StudyWindow::TStudyMenu &menu = StudyMenuOf(document);
    if (study == "Sweep")
        return menu.SweepItem();
    if (study == "Groups")
        return menu.GroupsItem();
    // Any other name ends up here, "Uncertainty" included, so the uncertainty tests ask the menu
    // for their item themselves.
    return menu.ReplicatesItem();
}

// Shows a dialog that the test answers as the program would show it.
void ShowAsked(QDialog &dialog)
{
    dialog.show();
    // A dialog counts as active while its parent is: wait for its own turn.
    dialog.activateWindow();
    // The wait matters because a widget reports hasFocus() only in the active window, and the
    // typing and Tab checks rest on that. A QVERIFY here would only leave this helper and let the
    // caller type on, so a failure ends the whole program instead.
    if (!QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }))
        qFatal("the dialog did not become active");
}

// Types over one of the dialog's edits as a person would.
QWidget *TypeOver(QDialog &dialog, const char *editName, const QString &typed)
{
    auto *edit = ControlOf<QWidget>(&dialog, editName);
    edit->setFocus();
    // Select all first, so that the typed text replaces what the edit held instead of being added
    // to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // An empty text sends no keys at all, which would leave the old value selected but still
    // there; Delete makes the edit really empty.
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, typed);
    return edit;
}

QWidget *TypeReplicates(QDialog &dialog, const QString &typed) { return TypeOver(dialog, "ReplicatesEdit", typed); }

// What a dialog did with a text typed over one of its edits and Enter:
// closed, or stayed open with the focus and the text where.
struct TEntered {
    // Whether the dialog was still visible after Enter, which is how the tests recognise a
    // refusal.
    bool stayedOpen = false;
    // Whether the edit typed into had the focus once Enter had been dealt with.
    bool focusBack = false;
    // The edit's text after Enter; a refused text must still be there exactly as typed.
    QString textAfter;
};

// Answers the study's dialog by typing over the edit and pressing Enter,
// and a range message by Retry.
std::function<int(QDialog &)> AnswerByTyping(const char *editName, const QString &typed, TEntered &entered)
{
    // The function keeps the bare pointer editName and a reference to entered, so both must
    // outlive every dialog it answers; the callers hold the name in a local QByteArray for that.
    // The same function also gets the message box, which has none of the named edits, so that case
    // comes first.
    return [editName, typed, &entered](QDialog &dialog) {
        if (qobject_cast<QMessageBox *>(&dialog))
            return 0; // Retry
        ShowAsked(dialog);
        QWidget *edit = TypeOver(dialog, editName, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // Read before the hide() below, after which isVisible() would be false for every dialog
        // and a refusal would look like an acceptance. The text is read as a property because the
        // edit is known here only as a QWidget.
        entered = {dialog.isVisible(), edit->hasFocus(), edit->property("text").toString()};
        dialog.hide();
        // A dialog that stayed open has not been accepted, so it is reported as rejected and no
        // study may start from it; otherwise the result set by closing it is passed on.
        return entered.stayedOpen ? int(QDialog::Rejected) : dialog.result();
    };
}

// The control that has the focus, by its name; a button of the dialog's
// button box by its text.
QString FocusName()
{
    // The widget with the focus may be an inner part of a named control, so the search climbs the
    // parents until a name is found. Names beginning with "qt_" are Qt's own for such inner parts
    // and are passed over. The name is tried before the button's text, so "Target50Button" is told
    // by its name and an unnamed OK by its text. Without any focus the result is empty.
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            return widget->objectName();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
    }
    return {};
}

// Where the dialog puts the focus, then where each Tab takes it.
QStringList TabRound(int tabs)
{
    // The list has one name more than there are Tabs, because the starting place counts: eight
    // Tabs give nine names.
    QStringList names{FocusName()};
    for (int i = 0; i < tabs; ++i) {
        // The widget with the focus is asked for anew on every turn, since the Tab before has
        // moved it. Some widget must have the focus when this is called.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << FocusName();
    }
    return names;
}

int ReplicatesOf(const StudyWindow::TStudySettings &settings)
{
    // The generic lambda is compiled for every kind of settings in the variant, so each of them
    // needs a replicates member of the same type; a new kind without one stops the build here.
    return std::visit([](const auto &study) { return study.replicates; }, settings);
}

} // namespace

// Qt Test runs each private slot as a test; where a slot of the same name ending in _data exists,
// it fills the rows first and the test runs once for each row. The two names must therefore be
// changed together.
class StudyDialogsTest : public QObject {
    Q_OBJECT
    QTemporaryDir settingsFolder;

private slots:
    // Runs once, before the first test, so that no dialog is opened before the settings have their
    // temporary folder. The folder is a member and is deleted with the test object, after the last
    // test.
    void initTestCase() { Ecoform::RememberedSettings::KeepSettingsIn(settingsFolder.path()); }

    // A count or a target out of its range is refused with one message and
    // left where it was typed, to be put right.
    void aValueOutOfRangeIsShownItsRangeAndStaysToBeCorrected_data()
    {
        QTest::addColumn<QString>("study");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        // A 0 can stand for a refusal because none of the three edits tested here accepts a 0
        // itself.
        QTest::addColumn<double>("taken"); // 0: refused
        const auto count = [](const char *row, const char *study, const char *typed, double taken) {
            QTest::newRow(row) << study << "ReplicatesEdit" << typed << taken;
        };
        count("replicates, zero", "Replicates", "0", 0);
        count("replicates, beyond the most", "Replicates", "5000000", 0);
        count("replicates, none", "Replicates", "", 0);
        count("replicates, not a number", "Replicates", "12x", 0);
        // The upper limit is itself accepted, here typed with separators; 1000001 among the groups
        // rows is the first number beyond it.
        count("replicates, the most", "Replicates", "1,000,000", 1000000);
        count("sweep, zero", "Sweep", "0", 0);
        count("sweep, beyond the most", "Sweep", "5000000", 0);
        count("sweep, taken", "Sweep", "250", 250);
        count("groups, none", "Groups", "", 0);
        count("groups, one beyond the most", "Groups", "1000001", 0);
        count("groups, taken", "Groups", "7", 7);
        const auto target = [](const char *row, const char *typed, double taken) {
            QTest::newRow(row) << "Groups" << "TargetEdit" << typed << taken;
        };
        target("target, zero", "0", 0);
        target("target, none", "", 0);
        target("target, not a number", "many", 0);
        target("target, beyond the most", "2000000000", 0);
        target("target, with decimals", "250.5", 250.5);
        target("target, the least", "0.001", 0.001);
        const auto assurance = [](const char *row, const char *typed, double taken) {
            QTest::newRow(row) << "Groups" << "AssuranceEdit" << typed << taken;
        };
        // Assurance is typed as a percentage and held as a fraction, 90 as 0.9. Both ends, 0 and
        // 100, are refused. An empty edit has no row here because it is valid and means the
        // median, as the message says.
        assurance("assurance, 100 %", "100", 0);
        assurance("assurance, zero", "0", 0);
        assurance("assurance, not a number", "most", 0);
        assurance("assurance, 90 %", "90", 0.9);
        assurance("assurance, 99.5 %", "99.5", 0.995);
    }

    void aValueOutOfRangeIsShownItsRangeAndStaysToBeCorrected()
    {
        QFETCH(QString, study);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(double, taken);
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        TEntered entered;
        // Holds the bytes of the name for as long as the answer function may use its pointer.
        const QByteArray editName = edit.toLatin1();
        ui.dialogs.answer = AnswerByTyping(editName.constData(), typed, entered);
        TStudyChild *started = RunFromMenu(ui, ItemOf(ui.Document(), study));
        // The first text belongs to the study dialog itself; what remains are the messages shown
        // after it.
        const QStringList messages = ui.dialogs.Texts().mid(1);
        const bool isTarget = edit == "TargetEdit";
        const bool isAssurance = edit == "AssuranceEdit";
        if (taken == 0) {
            QVERIFY(entered.stayedOpen);
            // Comparing the whole list also checks that there was exactly one message: a second
            // one, or none, fails as a wrong text does.
            QCOMPARE(messages,
                     QStringList{isTarget ? "Not a Valid Number.  Target Ne must be a number from 0.001 to 1,000,000,000"
                                 : isAssurance ? "Not a Valid Number.  Assurance must be a percentage above 0 and below "
                                                 "100, or empty for the median"
                                          : "Not a Valid Number.  Replicates must be a whole number from 1 to 1,000,000"});
            QCOMPARE(ui.dialogs.seen.last().title, QString("Confirm"));
            QCOMPARE(entered.textAfter, typed);
            QVERIFY(entered.focusBack);
            QVERIFY(!started);
        } else {
            QVERIFY(!entered.stayedOpen);
            QVERIFY(messages.isEmpty());
            QVERIFY(started);
            // The typed value is looked up in the field its edit belongs to, always as a double so
            // that one column serves all rows. A missing assurance becomes -1, which no row
            // expects, so it fails the comparison. QCOMPARE allows doubles a tiny relative
            // difference, which a percentage divided by 100 may need.
            QCOMPARE(isTarget      ? std::get<Studies::TGroupsSettings>(*started->Settings()).target
                     : isAssurance ? std::get<Studies::TGroupsSettings>(*started->Settings()).assurance.value_or(-1)
                                   : double(ReplicatesOf(*started->Settings())),
                     taken);
        }
    }

    // The targets and the first generation of the summaries, as the
    // uncertainty dialog takes them, reach each study's settings or are
    // refused with one message and left to be put right.
    void theDecisionFieldsReachTheStudy_data()
    {
        QTest::addColumn<QString>("study");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        // The settings are compared as text: " 50  500.5 " with its stray spaces must come back as
        // "50 500.5".
        QTest::addColumn<QString>("taken"); // the targets, or the generation, as the settings hold them
        QTest::addColumn<QString>("message"); // empty: taken
        const QString targets = "Not a Valid Number.  Targets must be numbers separated by spaces";
        const QString from = "Not a Valid Number.  The summaries must start at a generation from 3 to 250";
        for (const char *study : {"Replicates", "Sweep"}) {
            // The row name is a temporary that lives to the end of the statement it is used in,
            // long enough for newRow to read it.
            const auto row = [study](const char *what) { return (QString(study) + ", " + what).toLatin1(); };
            QTest::newRow(row("two targets").constData()) << study << "TargetsEdit" << " 50  500.5 " << "50 500.5" << "";
            QTest::newRow(row("no targets").constData()) << study << "TargetsEdit" << "" << "" << "";
            QTest::newRow(row("a target that is no number").constData()) << study << "TargetsEdit" << "50 many" << "" << targets;
            QTest::newRow(row("an infinite target").constData()) << study << "TargetsEdit" << "inf" << "" << targets;
            QTest::newRow(row("summaries from 100").constData()) << study << "SummaryFromEdit" << "100" << "100" << "";
        }
        // Groups joins only for the first generation of the summaries, because its dialog has a
        // single TargetEdit and no list of targets. The rows go to both edges of the range: 250 is
        // taken, while 2 and 251, one step outside, are refused.
        for (const char *study : {"Replicates", "Sweep", "Groups"}) {
            const auto row = [study](const char *what) { return (QString(study) + ", " + what).toLatin1(); };
            QTest::newRow(row("summaries from the last generation").constData())
                << study << "SummaryFromEdit" << "250" << "250" << "";
            QTest::newRow(row("summaries from before 3").constData()) << study << "SummaryFromEdit" << "2" << "" << from;
            QTest::newRow(row("summaries from beyond the last").constData()) << study << "SummaryFromEdit" << "251" << "" << from;
            QTest::newRow(row("summaries from nowhere").constData()) << study << "SummaryFromEdit" << "" << "" << from;
        }
    }

    void theDecisionFieldsReachTheStudy()
    {
        QFETCH(QString, study);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QFETCH(QString, message);
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        TEntered entered;
        const QByteArray editName = edit.toLatin1();
        ui.dialogs.answer = AnswerByTyping(editName.constData(), typed, entered);
        TStudyChild *started = RunFromMenu(ui, ItemOf(ui.Document(), study));
        const QStringList messages = ui.dialogs.Texts().mid(1);
        if (!message.isEmpty()) {
            QVERIFY(entered.stayedOpen);
            QCOMPARE(messages, QStringList{message});
            QCOMPARE(entered.textAfter, typed);
            QVERIFY(entered.focusBack);
            QVERIFY(!started);
            return;
        }
        QVERIFY(messages.isEmpty());
        QVERIFY(started);
        const auto decision = [](const auto &settings) {
            QStringList targets;
            // Settings without a targets member leave the list empty, which is what the rows for
            // Groups expect. summaryFrom is read without such a test, so this lambda may be called
            // only for settings that have it.
            if constexpr (requires { settings.targets; })
                for (double target : settings.targets)
                    targets << QString::number(target);
            return std::pair(targets.join(' '), settings.summaryFrom);
        };
        const auto [targets, summaryFrom] = std::visit(
            [&](const auto &settings) -> std::pair<QString, int> {
                if constexpr (requires { settings.summaryFrom; })
                    return decision(settings);
                // Settings without summaryFrom give an empty text and 0. No accepted row expects a
                // 0, so such a study fails the checks below instead of passing unnoticed.
                return {};
            },
            *started->Settings());
        // The edit that was not typed into is checked too: it must keep its starting value, 3 for
        // the first generation and no targets, so a text that landed in the wrong field is
        // noticed.
        if (edit == "TargetsEdit") {
            QCOMPARE(targets, taken);
            QCOMPARE(summaryFrom, 3);
        } else {
            QCOMPARE(summaryFrom, taken.toInt());
            QCOMPARE(targets, QString());
        }
    }

    // A law for s, its figures and the draws, typed as a person would: taken
    // as the study's settings, or refused with one message and the dialog
    // left open.
    void theUncertaintyDialogTakesALawForEachEstimate_data()
    {
        QTest::addColumn<int>("law"); // 0: off, then normal, lognormal, uniform, beta
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QString>("draws");
        QTest::addColumn<QString>("message"); // empty: taken
        QTest::newRow("normal about the document's value") << 1 << "" << "3" << "200" << "";
        // With the uniform law the same two edits hold the bounds: 10 goes in as the mean and 30
        // as the spread.
        QTest::newRow("uniform between its bounds") << 3 << "10" << "30" << "1,000" << "";
        QTest::newRow("no law at all") << 0 << "" << "" << "1000"
                                       << "Choose a law for at least one base value, or the resamples of field records";
        QTest::newRow("an SD that is no number")
            << 1 << "" << "x" << "1000" << "Not a Valid Number.  GroupSize: the SD must be a number";
        QTest::newRow("a negative SD") << 1 << "" << "-1" << "1000" << "Not a Valid Number.  s: SD must not be below 0";
        QTest::newRow("a beta law beyond 1")
            << 4 << "" << "0.1" << "1000"
            << "Not a Valid Number.  s: a beta law needs MEAN between 0 and 1 and SD below sqrt(MEAN (1 - MEAN))";
        QTest::newRow("no draws") << 1 << "" << "3" << "0"
                                  << "Not a Valid Number.  Draws must be a whole number from 1 to 1,000,000";
    }

    void theUncertaintyDialogTakesALawForEachEstimate()
    {
        QFETCH(int, law);
        QFETCH(QString, mean);
        QFETCH(QString, spread);
        QFETCH(QString, draws);
        QFETCH(QString, message);
        TUiFixture ui;
        ui.frame->StudyHost().runner = FixtureStudy;
        bool stayedOpen = false;
        ui.dialogs.answer = [&](QDialog &dialog) {
            if (qobject_cast<QMessageBox *>(&dialog))
                return 0; // Retry
            ShowAsked(dialog);
            ControlOf<QComboBox>(&dialog, "GroupSizeLaw")->setCurrentIndex(law);
            // With the law off nothing is typed into its figures; that row is there to see the
            // dialog refuse a study in which nothing varies.
            if (law > 0) {
                TypeOver(dialog, "GroupSizeMean", mean);
                TypeOver(dialog, "GroupSizeSpread", spread);
            }
            QWidget *edit = TypeOver(dialog, "DrawsEdit", draws);
            QTest::keyClick(edit, Qt::Key_Return);
            stayedOpen = dialog.isVisible();
            dialog.hide();
            return stayedOpen ? int(QDialog::Rejected) : dialog.result();
        };
        TStudyChild *started = RunFromMenu(ui, StudyMenuOf(ui.Document()).UncertaintyItem());
        const QStringList messages = ui.dialogs.Texts().mid(1);
        if (!message.isEmpty()) {
            QVERIFY(stayedOpen);
            QCOMPARE(messages, QStringList{message});
            QVERIFY(!started);
            return;
        }
        QVERIFY(messages.isEmpty());
        QVERIFY(started);
        const auto &settings = std::get<Studies::TUncertaintySettings>(*started->Settings());
        // Only one law was chosen, so one entry is expected; laws left off must not appear in the
        // list.
        QCOMPARE(settings.varied.size(), std::size_t{1});
        const Studies::TVariedValue &varied = settings.varied[0];
        QCOMPARE(varied.edit, Ecoform::TEdit::GroupSize);
        // The box has "off" as its first entry and the settings have no such kind, so the two
        // counts differ by one: uniform is entry 3 in the box and kind 2 in the settings.
        QCOMPARE(static_cast<int>(varied.kind) + 1, law);
        // An empty mean must stay unset, not become 0, so that the law can lie about the
        // document's own value.
        QCOMPARE(varied.mean.has_value(), !mean.isEmpty());
        QCOMPARE(varied.spread, spread.toDouble());
        QCOMPARE(settings.draws, draws == "200" ? 200 : 1000); // "1,000" in the user's notation
        // Neither the targets nor the first generation was typed, so these are the values the
        // dialog starts with.
        QCOMPARE(settings.targets, (std::vector<double>{50, 500}));
        QCOMPARE(settings.summaryFrom, 3);
        QVERIFY(started->windowTitle().endsWith("Uncertainty"));
    }

    // The groups needed with assurance over drawn sets: the sets are chosen
    // in the uncertainty dialog's fields, without s, which the search finds,
    // and reach the study's settings; Clear goes back to the document's values.
    void theGroupsDialogSearchesOverDrawnSets()
    {
        for (const bool cleared : {false, true}) {
            TUiFixture ui;
            ui.frame->StudyHost().runner = FixtureStudy;
            // Both start as true, the wrong answer, so the checks below fail if the uncertainty
            // dialog was never opened.
            bool groupSizeOffered = true, runsOffered = true;
            QString shown;
            // This function is entered again while it is still running: the click on
            // DrawnSetsButton opens the uncertainty dialog, which is answered by the branch on its
            // object name before the Groups dialog goes on.
            ui.dialogs.answer = [&](QDialog &dialog) {
                if (qobject_cast<QMessageBox *>(&dialog))
                    return 0;
                ShowAsked(dialog);
                if (dialog.objectName() == "UncertaintyDialog") {
                    groupSizeOffered = ControlOf<QComboBox>(&dialog, "GroupSizeLaw")->isEnabled();
                    runsOffered = ControlOf<QWidget>(&dialog, "SummaryFromEdit")->isVisible()
                                  || ControlOf<QWidget>(&dialog, "ReplicatesEdit")->isVisible();
                    // Entry 1 is the normal law, by the same order of entries as in the
                    // uncertainty rows above.
                    ControlOf<QComboBox>(&dialog, "FemalesLaw")->setCurrentIndex(1);
                    TypeOver(dialog, "FemalesSpread", "0.2");
                    QTest::keyClick(TypeOver(dialog, "DrawsEdit", "30"), Qt::Key_Return);
                    const bool open = dialog.isVisible();
                    dialog.hide();
                    return open ? int(QDialog::Rejected) : dialog.result();
                }
                TypeOver(dialog, "AssuranceEdit", "90");
                QTest::mouseClick(ControlOf<QPushButton>(&dialog, "DrawnSetsButton"), Qt::LeftButton);
                // Read before Clear is pressed, so the same text is expected in both rounds.
                shown = ControlOf<QLabel>(&dialog, "DrawnSetsLabel")->text();
                if (cleared)
                    QTest::mouseClick(ControlOf<QPushButton>(&dialog, "ClearDrawnSetsButton"), Qt::LeftButton);
                QTest::keyClick(ControlOf<QWidget>(&dialog, "AssuranceEdit"), Qt::Key_Return);
                dialog.hide();
                // No separate look at whether the dialog stayed open is needed: had Enter been
                // refused, the result would not be an acceptance and the check that a study
                // started would fail.
                return dialog.result();
            };
            TStudyChild *started = RunFromMenu(ui, StudyMenuOf(ui.Document()).GroupsItem());
            QVERIFY(started);
            QVERIFY(!groupSizeOffered);
            QVERIFY(!runsOffered);
            QCOMPARE(shown, QString("30 draws of n, from seed 1"));
            const auto &settings = std::get<Studies::TGroupsSettings>(*started->Settings());
            // Checked in both rounds, since Clear takes away the drawn sets but must leave the
            // assurance as typed.
            QCOMPARE(settings.assurance.value_or(0), 0.9);
            QCOMPARE(settings.draws.has_value(), !cleared);
            // After Clear there are no draws, and the optional must not be read below.
            if (cleared)
                continue;
            QCOMPARE(settings.draws->draws, 30);
            QCOMPARE(settings.draws->varied.size(), std::size_t{1});
            QCOMPARE(settings.draws->varied[0].edit, Ecoform::TEdit::Females);
            QCOMPARE(settings.draws->varied[0].spread, 0.2);
        }
    }

    // The resamples of field records take the place of the laws; a name that
    // is no file of resamples is refused with what is wrong with it.
    void theUncertaintyDialogTakesTheResamplesOfFieldRecords()
    {
        QTemporaryDir folder;
        const QString good = folder.filePath("resamples.tsv");
        const QString bad = folder.filePath("bad.tsv");
        for (const auto &[name, text] : {std::pair(good, "resample\tparameter\testimate\ttyped\n1\tn\t2.7\t2.700\n"
                                                         "2\tn\t2.4\t2.400\n"),
                                         std::pair(bad, "resample\tparameter\n")}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        // An empty message marks the case that is taken. The folder's own path is a name that
        // exists and still cannot be read as a file, which needs a different message from a file
        // with the wrong columns.
        const std::pair<QString, QString> cases[] = {
            {good, ""},
            {bad, "'" + bad + "' line 1: not the resamples of field records: the columns are resample, parameter, "
                                "estimate, typed"},
            {folder.path(), "'" + folder.path() + "' is not a file that can be read"},
        };
        for (const auto &[name, message] : cases) {
            TUiFixture ui;
            ui.frame->StudyHost().runner = FixtureStudy;
            ui.dialogs.answer = [&, name = name](QDialog &dialog) {
                if (qobject_cast<QMessageBox *>(&dialog))
                    return 0; // Retry
                ShowAsked(dialog);
                QWidget *edit = TypeOver(dialog, "ResamplesEdit", name);
                QTest::keyClick(edit, Qt::Key_Return);
                const bool open = dialog.isVisible();
                dialog.hide();
                return open ? int(QDialog::Rejected) : dialog.result();
            };
            TStudyChild *started = RunFromMenu(ui, StudyMenuOf(ui.Document()).UncertaintyItem());
            const QStringList messages = ui.dialogs.Texts().mid(1);
            if (!message.isEmpty()) {
                QCOMPARE(messages, QStringList{message});
                QVERIFY(!started);
                continue;
            }
            QVERIFY(messages.isEmpty());
            QVERIFY(started);
            const auto &settings = std::get<Studies::TUncertaintySettings>(*started->Settings());
            // With resamples given, no law may be left among the settings, or both sources would
            // vary the values.
            QVERIFY(settings.varied.empty());
            QCOMPARE(settings.records.sets.size(), std::size_t{2});
            // The text comes from the typed column, not from estimate: "2.400" keeps the zeros
            // that 2.4 has lost. Index 1 is the second resample.
            QCOMPARE(settings.records.sets[1].front().text, std::string("2.400"));
        }
    }

    // Cyclic change draws no random numbers: only a stochastic variance
    // other than 0 makes one replicate differ from the next.
    void theDialogSaysWhenEveryReplicateIsTheSameRun_data()
    {
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("variance"); // empty: as the form starts
        QTest::addColumn<bool>("sameRun");
        QTest::newRow("no variation") << QStringList{} << "" << true;
        QTest::newRow("cyclic change alone") << QStringList{"CyclesCheckBox"} << "" << true;
        QTest::newRow("stochastic, 10 %") << QStringList{"StochasticCheckBox", "StochasticNCheck"} << "10.0" << false;
        // Having the boxes checked is not enough: at a variance of 0 the replicates are still all
        // alike, and the note must be there.
        QTest::newRow("stochastic, 0 %") << QStringList{"StochasticCheckBox", "StochasticNCheck"} << "0.0" << true;
    }

    void theDialogSaysWhenEveryReplicateIsTheSameRun()
    {
        QFETCH(QStringList, checked);
        QFETCH(QString, variance);
        QFETCH(bool, sameRun);
        TUiFixture ui;
        Ecoform::TEcoChild *document = ui.Document();
        for (const QString &check : checked)
            ControlOf<QCheckBox>(document, qPrintable(check))->click();
        if (!variance.isEmpty())
            TypeInto(document, "StochasticVariance", variance);
        // Takes the focus away from the variance edit, so that it is no longer being edited when
        // the study is asked for.
        FocusOn(document, "GroupSize");
        bool noted = false;
        ui.dialogs.answer = [&](QDialog &dialog) {
            // The dialog is answered without being shown, so the test asks whether the note
            // exists, not whether it is visible.
            noted = dialog.findChild<QLabel *>("SameRunNote") != nullptr;
            return int(QDialog::Rejected);
        };
        StudyMenuOf(document).ReplicatesItem()->trigger();
        // Without this check a dialog that never came up would pass the rows that expect no note,
        // since noted starts as false.
        QCOMPARE(ui.dialogs.seen.size(), 1);
        QCOMPARE(noted, sameRun);
    }


    // Two edits off, their second edit and its values are skipped.
    void sweepOpensOnTheFirstEditAndTabsInTheOrderOfItsRows()
    {
        TUiFixture ui;
        QStringList oneEdit, twoEdits;
        ui.dialogs.answer = [&](QDialog &dialog) {
            ShowAsked(dialog);
            // One Tab more than there are stops after the first, so the round must end where it
            // began: nine names for eight stops.
            oneEdit = TabRound(8);
            ControlOf<QCheckBox>(&dialog, "TwoEditsCheck")->setChecked(true);
            // The second round needs the same starting point as the first, wherever the focus was
            // when the box was checked.
            ControlOf<QWidget>(&dialog, "FirstEditBox")->setFocus(Qt::TabFocusReason);
            twoEdits = TabRound(10);
            dialog.hide();
            return int(QDialog::Rejected);
        };
        StudyMenuOf(ui.Document()).SweepItem()->trigger();
        QCOMPARE(oneEdit, (QStringList{"FirstEditBox", "FirstValuesEdit", "TwoEditsCheck", "ReplicatesEdit",
                                       "TargetsEdit", "SummaryFromEdit", "OK", "Cancel", "FirstEditBox"}));
        QCOMPARE(twoEdits, (QStringList{"FirstEditBox", "FirstValuesEdit", "TwoEditsCheck", "SecondEditBox",
                                        "SecondValuesEdit", "ReplicatesEdit", "TargetsEdit", "SummaryFromEdit", "OK",
                                        "Cancel", "FirstEditBox"}));
    }

    // Clear takes no focus in the Groups dialog while there are no drawn
    // sets to clear.
    void tabsInTheOrderOfItsRows_data()
    {
        QTest::addColumn<QString>("study");
        QTest::addColumn<QStringList>("round");
        // Each round names its first control again at the end, which checks that Tab wraps from
        // Cancel back to the top.
        QTest::newRow("Groups") << "Groups"
                                << QStringList{"TargetEdit",      "Target50Button", "Target500Button", "Target1000Button",
                                               "SummaryBox",      "ReplicatesEdit", "AssuranceEdit",   "SummaryFromEdit",
                                               "DrawnSetsButton", "OK",             "Cancel",          "TargetEdit"};
        QTest::newRow("Replicates") << "Replicates"
                                    << QStringList{"ReplicatesEdit", "TargetsEdit", "SummaryFromEdit", "OK", "Cancel",
                                                   "ReplicatesEdit"};
    }
    void tabsInTheOrderOfItsRows()
    {
        QFETCH(QString, study);
        QFETCH(QStringList, round);
        TUiFixture ui;
        QStringList tabbed;
        ui.dialogs.answer = [&](QDialog &dialog) {
            ShowAsked(dialog);
            // The starting place is the first name of the list, so the twelve names for Groups
            // take eleven Tabs.
            tabbed = TabRound(int(round.size()) - 1);
            dialog.hide();
            return int(QDialog::Rejected);
        };
        ItemOf(ui.Document(), study)->trigger();
        QCOMPARE(tabbed, round);
    }

    // A replicates study that runs its replicates again for later slices of
    // generations reports runs of every pass against the runs of them all.
    void progressCountsTheReplicatesAskedForInTheirPass_data()
    {
        QTest::addColumn<QString>("study");
        QTest::addColumn<QString>("replicates");
        QTest::addColumn<qulonglong>("done");
        QTest::addColumn<qulonglong>("total");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one pass") << "Replicates" << "500000" << 130500ull << 500000ull << "130,500 of 500,000 runs";
        // The number of passes is the total divided by the replicates, 1,000,000 / 500,000 = 2. In
        // the second pass the runs of the first are taken off: 630,500 - 500,000 = 130,500. At
        // exactly 500,000 the text must still say that pass 1 is full, not that pass 2 stands at
        // 0.
        QTest::newRow("first of two passes")
            << "Replicates" << "500000" << 130500ull << 1000000ull << "130,500 of 500,000 runs in pass 1 of 2";
        QTest::newRow("the first pass ended")
            << "Replicates" << "500000" << 500000ull << 1000000ull << "500,000 of 500,000 runs in pass 1 of 2";
        QTest::newRow("second of two passes")
            << "Replicates" << "500000" << 630500ull << 1000000ull << "130,500 of 500,000 runs in pass 2 of 2";
        // A sweep's total counts points, so the replicates must not be used to split it into
        // passes: with 1 replicate and a total of 11 that would make eleven passes.
        QTest::newRow("a sweep counts its points") << "Sweep" << "1" << 5ull << 11ull << "5 of 11 points";
    }

    void progressCountsTheReplicatesAskedForInTheirPass()
    {
        QFETCH(QString, study);
        QFETCH(QString, replicates);
        QFETCH(qulonglong, done);
        QFETCH(qulonglong, total);
        QFETCH(QString, shown);
        TUiFixture ui;
        TEndlessStudy endless;
        endless.done = done;
        endless.total = total;
        ui.frame->StudyHost().runner = endless;
        ui.dialogs.answer = [&](QDialog &dialog) {
            ShowAsked(dialog);
            TypeReplicates(dialog, replicates);
            dialog.hide();
            // The dialog is accepted by its return code alone, without Enter, so the replicates
            // typed have to be read from it after it was hidden.
            return int(QDialog::Accepted);
        };
        ItemOf(ui.Document(), study)->trigger();
        TStudyChild *started = LastStudy(ui);
        QVERIFY(started && started->Running());
        auto *progress = ControlOf<QProgressBar>(started, "StudyProgress");
        // The count arrives while the study runs, so the value is tried again until it is there;
        // only then are the maximum and the text worth reading.
        QTRY_COMPARE(progress->value(), static_cast<int>(done));
        QCOMPARE(progress->maximum(), static_cast<int>(total));
        QCOMPARE(progress->text(), shown);

        // The spy must exist before Cancel is clicked, or the signal that the study ended could be
        // missed.
        QSignalSpy ended(started, &TStudyChild::StudyEnded);
        QTest::mouseClick(ControlOf<QPushButton>(started, "CancelButton"), Qt::LeftButton);
        QVERIFY(ended.wait(10000));
        QVERIFY(ControlOf<QLabel>(started, "StudyStatus")->text().startsWith("Cancelled after " + shown + ";"));
    }

    // Little memory makes the study run its replicates again for each slice
    // of generations: the bar goes up to its end once, over every pass.
    void aStudyOfManyPassesEndsItsBarOnceOnItsLastPass()
    {
        TUiFixture ui;
        ui.frame->StudyHost().runner = [](const StudyWindow::TStudySettings &settings,
                                          const Studies::TStudyControl &control) {
            // The control comes in as const, so the memory limit is lowered in a copy; everything
            // else in it is passed on unchanged to the real study.
            Studies::TStudyControl tight = control;
            tight.memory = 1;
            return StudyWindow::RunStudy(settings, tight);
        };
        Ecoform::TEcoChild *document = ui.Document();
        // Replicates are made to differ here, since without a stochastic variance they would all
        // be the same run.
        for (const char *check : {"StochasticCheckBox", "StochasticNCheck"})
            ControlOf<QCheckBox>(document, check)->click();
        TypeInto(document, "StochasticVariance", "10.0");
        FocusOn(document, "GroupSize");
        ui.dialogs.answer = [&](QDialog &dialog) {
            ShowAsked(dialog);
            TypeReplicates(dialog, "20");
            dialog.hide();
            return int(QDialog::Accepted);
        };
        StudyMenuOf(document).ReplicatesItem()->trigger();
        TStudyChild *started = LastStudy(ui);
        QVERIFY(started);
        auto *progress = ControlOf<QProgressBar>(started, "StudyProgress");
        // The maximum is noted with each value, because a bar that changed its end on the way
        // would otherwise look right at the last step.
        QList<std::pair<int, int>> shown; // value, maximum
        const QMetaObject::Connection watched = connect(
            progress, &QProgressBar::valueChanged, this, [&](int value) { shown.append({value, progress->maximum()}); });
        QSignalSpy ended(started, &TStudyChild::StudyEnded);
        // The result is kept and checked only after the disconnect. QVERIFY leaves the function
        // when it fails, and the connected lambda refers to locals that would then be gone.
        const bool endedInTime = ended.wait(60000);
        disconnect(watched);
        QVERIFY(endedInTime);
        QVERIFY(started->Study());

        QVERIFY(!shown.isEmpty());
        const int end = shown.last().second;
        // The number of passes is not fixed by the test but worked out from the bar's end. An end
        // of 60 gives 3 passes and 3 * 20 = 60; an end of 50 would give 2, and 40 is not 50, so an
        // end that is no whole number of passes fails.
        const int passes = end / 20;
        QVERIFY(passes > 1);
        QCOMPARE(end, passes * 20);
        // Each step must have the same maximum and a greater value than the one before, so the bar
        // may not start again with a new pass. The end must be reached at the last step and at no
        // earlier one.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].second, end);
            QVERIFY(i == 0 || shown[i].first > shown[i - 1].first);
            QCOMPARE(shown[i].first == end, i == shown.size() - 1);
        }
        // A single arg() fills both places marked %1, so with three passes the text is "20 of 20
        // runs in pass 3 of 3".
        QCOMPARE(progress->text(), QString("20 of 20 runs in pass %1 of %1").arg(passes));
    }
};

// The test class is defined in a source file, not a header, so its moc output has to be included
// here, after the class is complete.
QTEST_MAIN(StudyDialogsTest)
#include "StudyDialogsTest.moc"
