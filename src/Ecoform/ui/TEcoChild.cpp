// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEcoChild.h"

#include "ControlNames.h"
#include "Ecoform/charts/ChartBuilding.h"
#include "Hint.h"
#include "MessageBoxes.h"
#include "RememberedSettings.h"
#include "SaveAsDialog.h"
#include "SizesNote.h"
#include "StandardDialogs.h"
#include "TDialogs.h"
#include "TPrinterTextOutput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace Ecoform {

namespace {

// Every command the window carries out, with its handler; Chart1 is the
// Chart menu, which has none. A tool button runs its menu item's command.
struct TCommandBinding {
    TCommand command;
    // Null for a command that only opens a menu: ConnectCommands then connects nothing, but
    // Refresh still enables and disables its action.
    void (TEcoChild::*handler)();
};

// ConnectCommands and Refresh both walk this table. A command missing here would neither run its
// handler nor follow the document's Enabled, and one listed here needs an action in m_actions,
// because neither loop tests for null.
constexpr TCommandBinding CommandBindings[] = {
    {TCommand::FileSaveItem, &TEcoChild::FileSaveItemClick},
    {TCommand::FileSaveAsItem, &TEcoChild::FileSaveAsItemClick},
    {TCommand::Print1, &TEcoChild::Print1Click},
    {TCommand::PrintPreview1, &TEcoChild::PrintPreview1Click},
    {TCommand::PrintSetup1, &TEcoChild::PrintSetup1Click},
    {TCommand::CutItem, &TEcoChild::CutItemClick},
    {TCommand::CopyItem, &TEcoChild::CopyItemClick},
    {TCommand::PasteItem, &TEcoChild::PasteItemClick},
    {TCommand::SelectAll1, &TEcoChild::SelectAll1Click},
    {TCommand::Font1, &TEcoChild::Font1Click},
    {TCommand::GeneCorrelations1, &TEcoChild::MakeCorrChart},
    {TCommand::FixationIndices1, &TEcoChild::MakeFixationChart},
    {TCommand::EffectiveSizes1, &TEcoChild::MakeEffectiveChart},
    {TCommand::Chart1, nullptr},
    {TCommand::ChartBtn, &TEcoChild::CreateAllCharts},
    {TCommand::BitBtn1, &TEcoChild::EcoForm1OK},
    {TCommand::BitBtn2, &TEcoChild::EcoForm1Cancel},
    {TCommand::BitBtn3, &TEcoChild::HelpRequested},
};

} // namespace

// The document is handed this window as its TDocumentUser before any widget exists. Calls back
// such as FocusEdit reach into m_form, so they can work only after the body below has built the
// form.
TEcoChild::TEcoChild(TDialogs &dialogs, ChartWindowHost &chartHost, TProgramState &program, TFileSystem &files,
                     const TSharedFileItems &fileItems, QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_chartHost(chartHost),
      m_document(std::make_unique<TEcoDocument>(static_cast<TDocumentUser &>(*this), program, files))
{
    setObjectName("EcoChild");

    // With large fonts the form scrolls rather than squeezing its edits.
    auto *formArea = new QScrollArea(this);
    formArea->setObjectName("ParameterFormArea");
    formArea->setFrameShape(QFrame::NoFrame);
    formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formArea->setWidgetResizable(true);
    // The area itself holds nothing to type into; Tab goes straight to its fields.
    formArea->setFocusPolicy(Qt::NoFocus);
    m_form = BuildParameterForm(formArea);
    formArea->setWidget(m_form.form);
    // With horizontal scrolling off, anything wider than the area would be out of reach. The width
    // therefore includes the vertical scroll bar, which then takes no room from the form when it
    // appears.
    formArea->setFixedWidth(m_form.form->sizeHint().width() + formArea->verticalScrollBar()->sizeHint().width());
    m_results = BuildResultsSide(this);
    m_menus = BuildEcoMenus(this, fileItems);
    // The menus' actions must be in m_actions before the speed panel is built: its buttons take
    // the action they find there, and only an empty slot gets a new one. In the other order a
    // button and its menu item would have separate actions.
    m_actions = m_menus.items;
    m_speedPanel = BuildSpeedPanel(this, m_actions, fileItems);
    // Refresh pairs entry i with the TShown of value i, so the order here has to follow that
    // enumeration.
    m_shown = {m_form.cyclePanel,         m_form.stochasticPanel,  m_form.edits[Index(TEdit::CorrelationValue)],
             m_form.timeCaption,        m_form.edits[Index(TEdit::GenerationTime)], m_results.outputPanel,
             m_results.dataOutput,      m_results.meansPanel};

    auto *sides = new QHBoxLayout;
    sides->setContentsMargins(0, 0, 0, 0);
    sides->addWidget(formArea);
    sides->addWidget(m_results.side, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_speedPanel.panel);
    layout->addLayout(sides, 1);

    ConnectControls();
    ConnectCommands();
    SetMemoFont(m_results.dataOutput->font());

    const QLocale locale = QLocale::system();
    // The document learns the system's separators before it is set up and before Refresh reads its
    // first texts. On a German system they are "." for groups and "," for decimals.
    m_document->SetSeparators(locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString());
    m_document->Ecofrom1OnCreate();
    Refresh();
}

TEcoChild::~TEcoChild() = default;

void TEcoChild::ConnectControls()
{
    // Whatever changed a field (typing, a click, a screen reader, automation),
    // the model hears of it once; the window's own updates it does not hear.
    for (int i = 0; i < EditCount; ++i) {
        // Typing "12" arrives here twice, as "1" and as "12". The text is only stored at this
        // point, since a half-typed number must not raise a range message; sValue1Change does the
        // checking later.
        connect(m_form.edits[i], &QLineEdit::textChanged, this, [this, i](const QString &text) {
            if (m_refreshing)
                return;
            m_document->EnterText(static_cast<TEdit>(i), text.toStdString());
            // The edit with the focus is checked when it is left, or by Run.
            // Any other was set without the keyboard, and nobody will leave
            // it: it is checked as soon as this change is done. Not inside
            // it, since a screen reader's call would wait on the message box.
            if (QApplication::focusWidget() != m_form.edits[i])
                QMetaObject::invokeMethod(this, [this, i] { CheckUnfocusedEdit(static_cast<TEdit>(i)); },
                                          Qt::QueuedConnection);
        });
    }
    for (int i = 0; i < CheckCount; ++i) {
        // Unlike an edit, a check box has no half-entered state, so its change goes to the
        // document and back to the whole window at once.
        connect(m_form.checks[i], &QCheckBox::toggled, this, [this, i](bool checked) {
            if (m_refreshing)
                return;
            m_document->SetChecked(static_cast<TCheck>(i), checked);
            Refresh();
        });
    }
    // This signal reports focus changes of the whole application, other windows included, so the
    // slot has to sort out those that concern this window.
    connect(qApp, &QApplication::focusChanged, this, &TEcoChild::OnFocusChanged);
    connect(m_results.dataOutput, &QPlainTextEdit::textChanged, this, &TEcoChild::OnMemoEdited);
    connect(m_results.sizesNote, &QLabel::linkActivated, this, &TEcoChild::GuideRequested);

    for (const QKeySequence &key : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)}) {
        auto *shortcut = new QShortcut(key, this);
        // The keys work only while the focus is inside this widget. With a window-wide context,
        // two of these widgets in one top-level window would make F5 ambiguous, and Qt would then
        // activate neither shortcut.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &TEcoChild::EcoForm1OK);
    }
}

// A push button cannot show an action, so it follows one: a click triggers
// it and the button is enabled with it.
QAction *TEcoChild::ButtonAction(TCommand command, QPushButton *button)
{
    auto *action = new QAction(button->text(), this);
    action->setObjectName(ObjectName(command) + "Action");
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Only changes are passed on, so button and action must start out alike; a new action starts
    // enabled.
    connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    return action;
}

void TEcoChild::ConnectCommands()
{
    // These three commands belong to the form's push buttons. Their slots must be filled before
    // the loop below, which connects whatever action it finds in the table's slots.
    m_actions[Index(TCommand::BitBtn1)] = ButtonAction(TCommand::BitBtn1, m_form.run);
    m_actions[Index(TCommand::BitBtn2)] = ButtonAction(TCommand::BitBtn2, m_form.reset);
    m_actions[Index(TCommand::BitBtn3)] = ButtonAction(TCommand::BitBtn3, m_form.help);
    for (const TCommandBinding &binding : CommandBindings) {
        if (binding.handler)
            connect(m_actions[Index(binding.command)], &QAction::triggered, this, binding.handler);
    }
}

// Copies the document's state into the widgets, never the other way. Methods that change the
// document end with this call, so that dependent fields, panels and commands follow.
void TEcoChild::Refresh()
{
    // While this is set, the handlers for edits, check boxes, focus and memo return at once.
    // Without it, each setText below would be entered into the document as if the user had typed
    // it.
    m_refreshing = true;
    for (int i = 0; i < EditCount; ++i) {
        const QString text = QString::fromStdString(m_document->Text(static_cast<TEdit>(i)));
        // Setting even the same text would move the cursor to the end and drop the selection and
        // the undo history, in the middle of someone's typing.
        if (m_form.edits[i]->text() != text)
            m_form.edits[i]->setText(text);
    }
    for (int i = 0; i < CheckCount; ++i)
        m_form.checks[i]->setChecked(m_document->Checked(static_cast<TCheck>(i)));
    for (int i = 0; i < ShownCount; ++i)
        m_shown[i]->setVisible(m_document->Shown(static_cast<TShown>(i)));
    for (const TCommandBinding &binding : CommandBindings)
        m_actions[Index(binding.command)]->setEnabled(m_document->Enabled(binding.command));
    for (int i = 0; i < 3; ++i) {
        // The model starts each phi caption with a tab; the panel centres it instead.
        const auto panel = static_cast<TPhiPanel>(i);
        m_speedPanel.phiPanels[i]->setText(QString::fromStdString(m_document->PhiCaption(panel)).trimmed());
        SetHint(m_speedPanel.phiPanels[i], QString::fromStdString(m_document->PhiJustOutside(panel)));
        m_results.summaries[i]->setText(QString::fromStdString(m_document->SummaryCaption(static_cast<TSummary>(i))));
    }
    // An empty text hides the note, so it disappears together with the means it explains.
    SetSizesNote(*m_results.sizesNote, m_document->Shown(TShown::MeansPanel)
                                           ? QString::fromStdString(m_document->SizesNote())
                                           : QString());
    const QString memoText = QString::fromStdString(m_document->MemoText());
    // Replacing the text resets the cursor and the undo history, and Refresh runs after every
    // check box click, so the memo is touched only when its text really differs.
    if (m_results.dataOutput->toPlainText() != memoText)
        m_results.dataOutput->setPlainText(memoText);
    setWindowTitle(QString::fromStdString(m_document->Caption()));
    m_refreshing = false;
    // Sent after the flag is cleared, so that a listener who changes a field here is heard by the
    // document.
    emit Refreshed();
}

void TEcoChild::OnFocusChanged(QWidget *old, QWidget *now)
{
    // The focus is null on one side when the application loses or regains it, and now lies outside
    // this window when a dialog opens. Neither counts as leaving an edit, so switching to another
    // program does not bring up a range message.
    if (m_refreshing || !old || !now || !isAncestorOf(now))
        return;
    const auto left = std::find(m_form.edits.begin(), m_form.edits.end(), old);
    if (left == m_form.edits.end())
        return;
    // The position in the array is the TEdit value: edits[2] gives 2.
    m_document->sValue1Change(static_cast<TEdit>(left - m_form.edits.begin()));
    Refresh();
}

void TEcoChild::CheckUnfocusedEdit(TEdit edit)
{
    // Run, a leave or an earlier call may have checked the change already;
    // an edit that has taken the focus since is checked when it is left.
    if (!m_document->CheckOutstanding(edit) || QApplication::focusWidget() == m_form.edits[Index(edit)])
        return;
    m_document->sValue1Change(edit);
    Refresh();
}

void TEcoChild::OnMemoEdited()
{
    if (m_refreshing)
        return;
    // The signal also comes when only formatting changes, so the texts are compared and an
    // unchanged one leaves the document alone. Typed changes must get there, because PrintResults
    // prints the document's text and the next Refresh would otherwise overwrite them.
    const std::string text = m_results.dataOutput->toPlainText().toStdString();
    if (text != m_document->MemoText())
        m_document->SetMemoText(text);
}

// Tells the document which edit is still being typed in when a run starts. F5 leaves the focus
// where it is, so OnFocusChanged has not had that edit checked. With the focus elsewhere, or
// nowhere, the result is empty.
std::optional<TEdit> TEcoChild::FocusedEdit() const
{
    const auto focused = std::find(m_form.edits.begin(), m_form.edits.end(), QApplication::focusWidget());
    if (focused == m_form.edits.end())
        return std::nullopt;
    return static_cast<TEdit>(focused - m_form.edits.begin());
}

void TEcoChild::SetCaption(const QString &caption)
{
    // The caption goes through the document because Refresh takes the window title from there; a
    // title set directly would be lost at the next Refresh.
    m_document->SetCaption(caption.toStdString());
    Refresh();
}

void TEcoChild::FormActivate()
{
    m_document->FormActivate();
    Refresh();
}

bool TEcoChild::LoadFile(const QString &name)
{
    const bool read = m_document->LoadFile(name.toStdString());
    // Done after a failed read too, so that the window shows whatever state the document ended in.
    Refresh();
    return read;
}

// Lets a caller make several changes to the document, with a single Refresh at the end instead of
// one for each change.
void TEcoChild::Fill(const std::function<void(TEcoDocument &)> &change)
{
    change(*m_document);
    Refresh();
}

bool TEcoChild::LoadChartFile(const QString &name)
{
    // The chart gets a window of its own from the host. When the host supplies none, the result is
    // false without a message.
    ChartWindow *chart = m_chartHost.CreateChartWindow();
    if (!chart)
        return false;
    try {
        // The file is read before the window is made visible, so a file that throws brings up the
        // error box and not an empty chart.
        chart->Control().ChartFileName(name.toStdString());
        chart->MakeVisible();
    } catch (const std::exception &error) {
        ShowError(error.what());
        return false;
    }
    m_document->SetModified(false);
    Refresh();
    return true;
}

void TEcoChild::EcoForm1OK()
{
    m_document->EcoForm1OK(FocusedEdit());
    Refresh();
}

bool TEcoChild::ReadyToRun()
{
    // The answer is kept while Refresh shows what the check did to the fields, whether or not the
    // run can go ahead.
    const bool ready = m_document->ReadyToRun(FocusedEdit());
    Refresh();
    return ready;
}

void TEcoChild::EcoForm1Cancel()
{
    m_document->EcoForm1Cancel();
    Refresh();
}

void TEcoChild::FileSaveItemClick()
{
    if (m_document->FileSaveItemClick())
        RememberedSettings::AddRecentFile(QString::fromStdString(m_document->FileName()));
    Refresh();
}

void TEcoChild::FileSaveAsItemClick()
{
    // The file name is read only after the save, since the user may just have chosen it; a
    // cancelled or failed save adds nothing to the recent files.
    if (m_document->FileSaveAsItemClick())
        RememberedSettings::AddRecentFile(QString::fromStdString(m_document->FileName()));
    Refresh();
}

void TEcoChild::Print1Click()
{
    if (AskPrint(m_dialogs, this, m_printer))
        PrintResults(m_printer);
}

// Serves both the printer and the preview. Each call starts its own painter and prints from the
// first line, so the preview can ask for the pages repeatedly.
void TEcoChild::PrintResults(QPrinter &target)
{
    target.setDocName("Pravik -- " + windowTitle());
    QPainter painter;
    if (!painter.begin(&target)) {
        ShowError("The printer could not be started");
        return;
    }
    try {
        // Declared inside the try block so that it is gone before painter.end() on either path, as
        // it works with that painter.
        TPrinterTextOutput output(painter, target, m_results.dataOutput->font());
        // Empty parts are kept: "A\n\nB" gives the lines "A", "" and "B", so the report's blank
        // lines are printed as well.
        for (const QString &line : QString::fromStdString(m_document->MemoText()).split(u'\n'))
            output.WriteLine(line);
    } catch (const std::exception &error) {
        // Ends the print job first, so that it is not held open while the message box waits for an
        // answer.
        painter.end();
        ShowError(error.what());
        return;
    }
    painter.end();
}

void TEcoChild::PrintPreview1Click()
{
    ShowPrintPreview(m_dialogs, this, m_printer, [this](QPrinter &shown) { PrintResults(shown); });
}

void TEcoChild::PrintSetup1Click()
{
    AskPrinterSetup(m_dialogs, this, m_printer);
}

void TEcoChild::CutItemClick()
{
    // The command acts on the results wherever the focus was. Taking the focus from an edit runs
    // OnFocusChanged, so that edit is checked before the text is cut; the three commands below do
    // the same.
    m_results.dataOutput->setFocus();
    m_results.dataOutput->cut();
}

void TEcoChild::CopyItemClick()
{
    m_results.dataOutput->setFocus();
    m_results.dataOutput->copy();
}

void TEcoChild::PasteItemClick()
{
    m_results.dataOutput->setFocus();
    m_results.dataOutput->paste();
}

void TEcoChild::SelectAll1Click()
{
    m_results.dataOutput->setFocus();
    m_results.dataOutput->selectAll();
}

void TEcoChild::Font1Click()
{
    if (const std::optional<QFont> font = AskFont(m_dialogs, this, m_results.dataOutput->font()))
        SetMemoFont(*font);
}

// Font changes have to come through here, because tab stops are distances that do not grow with
// the font: an average character of 8 units puts them 80 apart, one of 12 puts them 120 apart.
void TEcoChild::SetMemoFont(const QFont &font)
{
    m_results.dataOutput->setFont(font);
    // Ten characters hold the widest usual column, " -0.180 " or " 1,234.56 ",
    // so the report's columns line up under their headings.
    m_results.dataOutput->setTabStopDistance(10 * QFontMetricsF(font).averageCharWidth());
}

void TEcoChild::MakeChart(void (*make)(ChartWindowHost &, const ChartSource &))
{
    try {
        // ChartSourceOf is called inside the try block too, so its exceptions also end in the
        // error box. None may leave a slot, since Qt does not support exceptions passing through
        // its signal delivery.
        make(m_chartHost, ChartSourceOf(*m_document));
    } catch (const std::exception &error) {
        ShowError(error.what());
    }
}

void TEcoChild::MakeCorrChart()
{
    // The qualified name picks the free function; the bare one would find this member. The next
    // three methods rely on the same.
    MakeChart(&Ecoform::MakeCorrChart);
}

void TEcoChild::MakeFixationChart()
{
    MakeChart(&Ecoform::MakeFixationChart);
}

void TEcoChild::MakeEffectiveChart()
{
    MakeChart(&Ecoform::MakeEffectiveChart);
}

void TEcoChild::CreateAllCharts()
{
    MakeChart(&Ecoform::CreateAllCharts);
}

void TEcoChild::closeEvent(QCloseEvent *event)
{
    // False means that the window must stay open, and ignoring the event does that; accepting it
    // lets the close go on.
    if (m_document->AskSaveFile())
        event->accept();
    else
        event->ignore();
}

void TEcoChild::ShowRangeMessage(TEdit, const std::string &message)
{
    ShowRangeBox(m_dialogs, this, QString::fromStdString(message));
}

void TEcoChild::ShowError(const std::string &message)
{
    ShowErrorBox(m_dialogs, this, QString::fromStdString(message));
}

void TEcoChild::FocusEdit(TEdit edit)
{
    // If this takes the focus from another edit, OnFocusChanged may check that one before setFocus
    // returns, so the document can be called again from inside its own call.
    m_form.edits[Index(edit)]->setFocus(Qt::OtherFocusReason);
}

void TEcoChild::SetBusyCursor(bool busy)
{
    // Override cursors form a stack, so every true needs its own false: two calls with true and
    // one with false leave the wait cursor showing.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool TEcoChild::AskYesNo(TQuestion kind, const std::string &question)
{
    return AskYesNoBox(m_dialogs, this, kind, QString::fromStdString(question));
}

std::optional<TDocumentUser::TSaveAsAnswer> TEcoChild::AskSaveAsName(const std::string &initialName)
{
    return Ecoform::AskSaveAsName(m_dialogs, this, QString::fromStdString(initialName));
}

} // namespace Ecoform
