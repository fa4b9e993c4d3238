// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEcoChild.h"

#include "ControlNames.h"
#include "Ecoform/charts/ChartBuilding.h"
#include "MessageBoxes.h"
#include "RememberedSettings.h"
#include "SaveAsDialog.h"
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
    void (TEcoChild::*handler)();
};

constexpr TCommandBinding CommandBindings[] = {
    {TCommand::FileNewItem, &TEcoChild::FileNewItemClick},
    {TCommand::FileOpenItem, &TEcoChild::FileOpenRequested},
    {TCommand::FileCloseItem, &TEcoChild::FileCloseRequested},
    {TCommand::FileSaveItem, &TEcoChild::FileSaveItemClick},
    {TCommand::FileSaveAsItem, &TEcoChild::FileSaveAsItemClick},
    {TCommand::Print1, &TEcoChild::Print1Click},
    {TCommand::PrintPreview1, &TEcoChild::PrintPreview1Click},
    {TCommand::PrintSetup1, &TEcoChild::PrintSetup1Click},
    {TCommand::FileExitItem, &TEcoChild::FileExitRequested},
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

TEcoChild::TEcoChild(TDialogs &dialogs, ChartWindowHost &chartHost, TProgramState &program, TFileSystem &files,
                     QWidget *parent)
    : QWidget(parent), dialogs(dialogs), chartHost(chartHost),
      document(std::make_unique<TEcoDocument>(static_cast<TDocumentUser &>(*this), program, files))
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
    form = BuildParameterForm(formArea);
    formArea->setWidget(form.form);
    formArea->setFixedWidth(form.form->sizeHint().width() + formArea->verticalScrollBar()->sizeHint().width());
    results = BuildResultsSide(this);
    menus = BuildEcoMenus(this);
    actions = menus.items;
    speedPanel = BuildSpeedPanel(this, actions);
    shown = {form.cyclePanel,         form.stochasticPanel,  form.edits[Index(TEdit::CorrelationValue)],
             form.timeCaption,        form.edits[Index(TEdit::GenerationTime)], results.outputPanel,
             results.dataOutput,      results.meansPanel};

    auto *sides = new QHBoxLayout;
    sides->setContentsMargins(0, 0, 0, 0);
    sides->addWidget(formArea);
    sides->addWidget(results.side, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(speedPanel.panel);
    layout->addLayout(sides, 1);

    ConnectControls();
    ConnectCommands();
    SetMemoFont(results.dataOutput->font());

    const QLocale locale = QLocale::system();
    document->SetSeparators(locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString());
    document->Ecofrom1OnCreate();
    Refresh();
}

TEcoChild::~TEcoChild() = default;

void TEcoChild::ConnectControls()
{
    // Whatever changed a field (typing, a click, a screen reader, automation),
    // the model hears of it once; the window's own updates it does not hear.
    for (int i = 0; i < EditCount; ++i) {
        connect(form.edits[i], &QLineEdit::textChanged, this, [this, i](const QString &text) {
            if (!refreshing)
                document->SetText(static_cast<TEdit>(i), text.toStdString());
        });
    }
    for (int i = 0; i < CheckCount; ++i) {
        connect(form.checks[i], &QCheckBox::toggled, this, [this, i](bool checked) {
            if (refreshing)
                return;
            document->SetChecked(static_cast<TCheck>(i), checked);
            Refresh();
        });
    }
    connect(qApp, &QApplication::focusChanged, this, &TEcoChild::OnFocusChanged);
    connect(results.dataOutput, &QPlainTextEdit::textChanged, this, &TEcoChild::OnMemoEdited);

    for (const QKeySequence &key : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)}) {
        auto *shortcut = new QShortcut(key, this);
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
    connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    return action;
}

void TEcoChild::ConnectCommands()
{
    actions[Index(TCommand::BitBtn1)] = ButtonAction(TCommand::BitBtn1, form.run);
    actions[Index(TCommand::BitBtn2)] = ButtonAction(TCommand::BitBtn2, form.reset);
    actions[Index(TCommand::BitBtn3)] = ButtonAction(TCommand::BitBtn3, form.help);
    for (const TCommandBinding &binding : CommandBindings) {
        if (binding.handler)
            connect(actions[Index(binding.command)], &QAction::triggered, this, binding.handler);
    }
}

void TEcoChild::Refresh()
{
    refreshing = true;
    for (int i = 0; i < EditCount; ++i) {
        const QString text = QString::fromStdString(document->Text(static_cast<TEdit>(i)));
        if (form.edits[i]->text() != text)
            form.edits[i]->setText(text);
    }
    for (int i = 0; i < CheckCount; ++i)
        form.checks[i]->setChecked(document->Checked(static_cast<TCheck>(i)));
    for (int i = 0; i < ShownCount; ++i)
        shown[i]->setVisible(document->Shown(static_cast<TShown>(i)));
    for (const TCommandBinding &binding : CommandBindings)
        actions[Index(binding.command)]->setEnabled(document->Enabled(binding.command));
    for (int i = 0; i < 3; ++i) {
        // The model starts each phi caption with a tab; the panel centres it instead.
        speedPanel.phiPanels[i]->setText(
            QString::fromStdString(document->PhiCaption(static_cast<TPhiPanel>(i))).trimmed());
        results.summaries[i]->setText(QString::fromStdString(document->SummaryCaption(static_cast<TSummary>(i))));
    }
    const QString memoText = QString::fromStdString(document->MemoText());
    if (results.dataOutput->toPlainText() != memoText)
        results.dataOutput->setPlainText(memoText);
    setWindowTitle(QString::fromStdString(document->Caption()));
    refreshing = false;
    emit Refreshed();
}

void TEcoChild::OnFocusChanged(QWidget *old, QWidget *now)
{
    if (refreshing || !old || !now || !isAncestorOf(now))
        return;
    const auto left = std::find(form.edits.begin(), form.edits.end(), old);
    if (left == form.edits.end())
        return;
    document->sValue1Change(static_cast<TEdit>(left - form.edits.begin()));
    Refresh();
}

void TEcoChild::OnMemoEdited()
{
    if (refreshing)
        return;
    const std::string text = results.dataOutput->toPlainText().toStdString();
    if (text != document->MemoText())
        document->SetMemoText(text);
}

std::optional<TEdit> TEcoChild::FocusedEdit() const
{
    const auto focused = std::find(form.edits.begin(), form.edits.end(), QApplication::focusWidget());
    if (focused == form.edits.end())
        return std::nullopt;
    return static_cast<TEdit>(focused - form.edits.begin());
}

void TEcoChild::SetCaption(const QString &caption)
{
    document->SetCaption(caption.toStdString());
    Refresh();
}

void TEcoChild::FormActivate()
{
    document->FormActivate();
    Refresh();
}

bool TEcoChild::LoadFile(const QString &name)
{
    const bool read = document->LoadFile(name.toStdString());
    Refresh();
    return read;
}

bool TEcoChild::LoadChartFile(const QString &name)
{
    ChartWindow *chart = chartHost.CreateChartWindow();
    if (!chart)
        return false;
    try {
        chart->Control().ChartFileName(name.toStdString());
        chart->MakeVisible();
    } catch (const std::exception &error) {
        ShowError(error.what());
        return false;
    }
    document->SetModified(false);
    Refresh();
    return true;
}

void TEcoChild::EcoForm1OK()
{
    document->EcoForm1OK(FocusedEdit());
    Refresh();
}

bool TEcoChild::ReadyToRun()
{
    const bool ready = document->ReadyToRun(FocusedEdit());
    Refresh();
    return ready;
}

void TEcoChild::EcoForm1Cancel()
{
    document->EcoForm1Cancel();
    Refresh();
}

void TEcoChild::FileNewItemClick()
{
    emit FileNewRequested();
    document->SetFileName({});
}

void TEcoChild::FileSaveItemClick()
{
    if (document->FileSaveItemClick())
        RememberedSettings::AddRecentFile(QString::fromStdString(document->FileName()));
    Refresh();
}

void TEcoChild::FileSaveAsItemClick()
{
    if (document->FileSaveAsItemClick())
        RememberedSettings::AddRecentFile(QString::fromStdString(document->FileName()));
    Refresh();
}

void TEcoChild::Print1Click()
{
    if (AskPrint(dialogs, this, printer))
        PrintResults(printer);
}

void TEcoChild::PrintResults(QPrinter &target)
{
    target.setDocName("Pravik -- " + windowTitle());
    QPainter painter;
    if (!painter.begin(&target)) {
        ShowError("The printer could not be started");
        return;
    }
    try {
        TPrinterTextOutput output(painter, target, results.dataOutput->font());
        for (const QString &line : QString::fromStdString(document->MemoText()).split(u'\n'))
            output.WriteLine(line);
    } catch (const std::exception &error) {
        painter.end();
        ShowError(error.what());
        return;
    }
    painter.end();
}

void TEcoChild::PrintPreview1Click()
{
    ShowPrintPreview(dialogs, this, printer, [this](QPrinter &shown) { PrintResults(shown); });
}

void TEcoChild::PrintSetup1Click()
{
    AskPrinterSetup(dialogs, this, printer);
}

void TEcoChild::CutItemClick()
{
    results.dataOutput->setFocus();
    results.dataOutput->cut();
}

void TEcoChild::CopyItemClick()
{
    results.dataOutput->setFocus();
    results.dataOutput->copy();
}

void TEcoChild::PasteItemClick()
{
    results.dataOutput->setFocus();
    results.dataOutput->paste();
}

void TEcoChild::SelectAll1Click()
{
    results.dataOutput->setFocus();
    results.dataOutput->selectAll();
}

void TEcoChild::Font1Click()
{
    if (const std::optional<QFont> font = AskFont(dialogs, this, results.dataOutput->font()))
        SetMemoFont(*font);
}

void TEcoChild::SetMemoFont(const QFont &font)
{
    results.dataOutput->setFont(font);
    // Ten characters hold the widest usual column, " -0.180 " or " 1,234.56 ",
    // so the report's columns line up under their headings.
    results.dataOutput->setTabStopDistance(10 * QFontMetricsF(font).averageCharWidth());
}

void TEcoChild::MakeChart(void (*make)(ChartWindowHost &, const ChartSource &))
{
    try {
        make(chartHost, ChartSourceOf(*document));
    } catch (const std::exception &error) {
        ShowError(error.what());
    }
}

void TEcoChild::MakeCorrChart()
{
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
    if (document->AskSaveFile())
        event->accept();
    else
        event->ignore();
}

void TEcoChild::ShowRangeMessage(TEdit, const std::string &message)
{
    ShowRangeBox(dialogs, this, QString::fromStdString(message));
}

void TEcoChild::ShowError(const std::string &message)
{
    ShowErrorBox(dialogs, this, QString::fromStdString(message));
}

void TEcoChild::FocusEdit(TEdit edit)
{
    form.edits[Index(edit)]->setFocus(Qt::OtherFocusReason);
}

void TEcoChild::SetBusyCursor(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool TEcoChild::AskYesNo(TQuestion kind, const std::string &question)
{
    return AskYesNoBox(dialogs, this, kind, QString::fromStdString(question));
}

std::optional<TDocumentUser::TSaveAsAnswer> TEcoChild::AskSaveAsName(const std::string &initialName)
{
    return Ecoform::AskSaveAsName(dialogs, this, QString::fromStdString(initialName));
}

} // namespace Ecoform
