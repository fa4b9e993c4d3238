#include "TEcoChild.h"

#include "EcoChildParts.h"
#include "Ecoform/ChartBuilding.h"
#include "Ecoform/GenerationsRun.h"
#include "MessageBoxes.h"
#include "SaveAsDialog.h"
#include "TDialogs.h"
#include "TPrinterTextOutput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace Ecoform {

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class Control> Control *ChildNamed(QWidget *window, std::string_view name)
{
    auto *child = window->findChild<Control *>(ToQString(name));
    if (!child)
        qFatal("The document window has no control named %s", std::string(name).c_str());
    return child;
}

// The memo holds the text without the line break that ends the model's last line.
QString MemoTextOf(const std::string &modelText)
{
    QString text = QString::fromStdString(modelText);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

TEcoChild::TEcoChild(TDialogs &dialogs, ChartWindowHost &chartHost, QWidget *parent)
    : QWidget(parent), dialogs(dialogs), chartHost(chartHost),
      document(std::make_unique<TEcoDocument>(static_cast<TDocumentUser &>(*this)))
{
    setObjectName("EcoChild");

    // With large fonts the form scrolls rather than squeezing its edits.
    auto *formArea = new QScrollArea(this);
    formArea->setObjectName("ParameterFormArea");
    formArea->setFrameShape(QFrame::NoFrame);
    formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formArea->setWidgetResizable(true);
    formArea->setWidget(BuildParameterForm(formArea));
    formArea->setFixedWidth(formArea->widget()->sizeHint().width() +
                            formArea->verticalScrollBar()->sizeHint().width());
    auto *sides = new QHBoxLayout;
    sides->setContentsMargins(0, 0, 0, 0);
    sides->addWidget(formArea);
    sides->addWidget(BuildResultsSide(this), 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildSpeedPanel(this));
    layout->addLayout(sides, 1);

    menus = BuildEcoMenus(this);
    FindControls();
    ConnectControls();
    ConnectCommands();
    SetMemoFont(dataOutput->font());

    const QLocale locale = QLocale::system();
    document->SetSeparators(locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString());
    document->Ecofrom1OnCreate();
    Refresh();
}

TEcoChild::~TEcoChild() = default;

void TEcoChild::FindControls()
{
    dataOutput = ChildNamed<QPlainTextEdit>(this, "DataOutput");
    for (int i = 0; i < EditCount; ++i)
        edits[i] = ChildNamed<QLineEdit>(this, ControlName(static_cast<TEdit>(i)));
    for (int i = 0; i < CheckCount; ++i)
        checks[i] = ChildNamed<QCheckBox>(this, ControlName(static_cast<TCheck>(i)));
    for (int i = 0; i < ShownCount; ++i)
        shown[i] = ChildNamed<QWidget>(this, ControlName(static_cast<TShown>(i)));
    for (int i = 0; i < CommandCount; ++i) {
        const QString name = ToQString(ControlName(static_cast<TCommand>(i)));
        commandItems[i] = findChild<QAction *>(name);
        commandButtons[i] = commandItems[i] ? nullptr : ChildNamed<QWidget>(this, name.toStdString());
    }
    for (int i = 0; i < 3; ++i) {
        phiPanels[i] = ChildNamed<QLabel>(this, ControlName(static_cast<TPhiPanel>(i)));
        summaries[i] = ChildNamed<QLabel>(this, ControlName(static_cast<TSummary>(i)));
    }
}

void TEcoChild::ConnectControls()
{
    for (int i = 0; i < EditCount; ++i) {
        connect(edits[i], &QLineEdit::textEdited, this,
                [this, i](const QString &text) { document->SetText(static_cast<TEdit>(i), text.toStdString()); });
    }
    for (int i = 0; i < CheckCount; ++i) {
        connect(checks[i], &QCheckBox::clicked, this, [this, i](bool checked) {
            document->SetChecked(static_cast<TCheck>(i), checked);
            Refresh();
        });
    }
    connect(qApp, &QApplication::focusChanged, this, &TEcoChild::OnFocusChanged);
    connect(dataOutput, &QPlainTextEdit::textChanged, this, &TEcoChild::OnMemoEdited);

    for (const QKeySequence &key : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &TEcoChild::EcoForm1OK);
    }
}

void TEcoChild::ConnectCommand(TCommand command, const std::function<void()> &handler)
{
    const int i = static_cast<int>(command);
    if (commandItems[i])
        connect(commandItems[i], &QAction::triggered, this, handler);
    else
        connect(static_cast<QAbstractButton *>(commandButtons[i]), &QAbstractButton::clicked, this, handler);
}

void TEcoChild::ConnectCommands()
{
    const std::pair<TCommand, std::function<void()>> handlers[] = {
        {TCommand::FileNewItem, [this] { FileNewItemClick(); }},
        {TCommand::FileOpenItem, [this] { emit FileOpenRequested(); }},
        {TCommand::OpenBtn, [this] { emit FileOpenRequested(); }},
        {TCommand::FileCloseItem, [this] { emit FileCloseRequested(); }},
        {TCommand::FileSaveItem, [this] { FileSaveItemClick(); }},
        {TCommand::SaveBtn, [this] { FileSaveItemClick(); }},
        {TCommand::FileSaveAsItem, [this] { FileSaveAsItemClick(); }},
        {TCommand::Print1, [this] { Print1Click(); }},
        {TCommand::PrintBtn, [this] { Print1Click(); }},
        {TCommand::PrintSetup1, [this] { PrintSetup1Click(); }},
        {TCommand::PrintSetupBtn, [this] { PrintSetup1Click(); }},
        {TCommand::FileExitItem, [this] { emit FileExitRequested(); }},
        {TCommand::ExitBtn, [this] { emit FileExitRequested(); }},
        {TCommand::CutItem, [this] { CutItemClick(); }},
        {TCommand::CutBtn, [this] { CutItemClick(); }},
        {TCommand::CopyItem, [this] { CopyItemClick(); }},
        {TCommand::CopyBtn, [this] { CopyItemClick(); }},
        {TCommand::PasteItem, [this] { PasteItemClick(); }},
        {TCommand::PasteBtn, [this] { PasteItemClick(); }},
        {TCommand::SelectAll1, [this] { SelectAll1Click(); }},
        {TCommand::Font1, [this] { Font1Click(); }},
        {TCommand::FontBtn, [this] { Font1Click(); }},
        {TCommand::GeneCorrelations1, [this] { MakeCorrChart(); }},
        {TCommand::FixationIndices1, [this] { MakeFixationChart(); }},
        {TCommand::EffectiveSizes1, [this] { MakeEffectiveChart(); }},
        {TCommand::ChartBtn, [this] { CreateAllCharts(); }},
        {TCommand::BitBtn1, [this] { EcoForm1OK(); }},
        {TCommand::BitBtn2, [this] { EcoForm1Cancel(); }},
        {TCommand::BitBtn3, [this] { emit HelpRequested(); }},
    };
    for (const auto &[command, handler] : handlers)
        ConnectCommand(command, handler);
}

void TEcoChild::Refresh()
{
    refreshing = true;
    for (int i = 0; i < EditCount; ++i) {
        const QString text = QString::fromStdString(document->Text(static_cast<TEdit>(i)));
        if (edits[i]->text() != text)
            edits[i]->setText(text);
    }
    for (int i = 0; i < CheckCount; ++i)
        checks[i]->setChecked(document->Checked(static_cast<TCheck>(i)));
    for (int i = 0; i < ShownCount; ++i)
        shown[i]->setVisible(document->Shown(static_cast<TShown>(i)));
    for (int i = 0; i < CommandCount; ++i) {
        const bool enabled = document->Enabled(static_cast<TCommand>(i));
        if (commandItems[i])
            commandItems[i]->setEnabled(enabled);
        else
            commandButtons[i]->setEnabled(enabled);
    }
    for (int i = 0; i < 3; ++i) {
        // The model starts each phi caption with a tab; the panel centres it instead.
        phiPanels[i]->setText(QString::fromStdString(document->PhiCaption(static_cast<TPhiPanel>(i))).trimmed());
        summaries[i]->setText(QString::fromStdString(document->SummaryCaption(static_cast<TSummary>(i))));
    }
    const QString memoText = MemoTextOf(document->DataOutputText());
    if (dataOutput->toPlainText() != memoText)
        dataOutput->setPlainText(memoText);
    setWindowTitle(QString::fromStdString(document->Caption()));
    refreshing = false;
}

void TEcoChild::OnFocusChanged(QWidget *old, QWidget *now)
{
    if (refreshing || !old || !now || !isAncestorOf(now))
        return;
    const auto left = std::find(edits.begin(), edits.end(), old);
    if (left == edits.end())
        return;
    document->sValue1Change(static_cast<TEdit>(left - edits.begin()));
    Refresh();
}

void TEcoChild::OnMemoEdited()
{
    if (refreshing)
        return;
    const QString text = dataOutput->toPlainText();
    std::string modelText = text.toStdString();
    if (!text.isEmpty())
        modelText += '\n';
    if (modelText != document->DataOutputText())
        document->SetDataOutputText(std::move(modelText));
}

std::optional<TEdit> TEcoChild::FocusedEdit() const
{
    const auto focused = std::find(edits.begin(), edits.end(), QApplication::focusWidget());
    if (focused == edits.end())
        return std::nullopt;
    return static_cast<TEdit>(focused - edits.begin());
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
    document->FileSaveItemClick();
    Refresh();
}

void TEcoChild::FileSaveAsItemClick()
{
    document->FileSaveAsItemClick();
    Refresh();
}

void TEcoChild::Print1Click()
{
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrintDialog1");
    if (dialogs.Exec(dialog) == QDialog::Accepted)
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
        TPrinterTextOutput output(painter, target, dataOutput->font());
        for (const QString &line : dataOutput->toPlainText().split(u'\n'))
            output.WriteLine(line);
    } catch (const std::exception &error) {
        painter.end();
        ShowError(error.what());
        return;
    }
    painter.end();
}

void TEcoChild::PrintSetup1Click()
{
    QPageSetupDialog dialog(&printer, this);
    dialog.setObjectName("PrinterSetupDialog1");
    dialogs.Exec(dialog);
}

void TEcoChild::CutItemClick()
{
    dataOutput->setFocus();
    dataOutput->cut();
}

void TEcoChild::CopyItemClick()
{
    dataOutput->setFocus();
    dataOutput->copy();
}

void TEcoChild::PasteItemClick()
{
    dataOutput->setFocus();
    dataOutput->paste();
}

void TEcoChild::SelectAll1Click()
{
    dataOutput->setFocus();
    dataOutput->selectAll();
}

void TEcoChild::Font1Click()
{
    QFontDialog dialog(dataOutput->font(), this);
    dialog.setObjectName("FontDialog1");
    if (dialogs.Exec(dialog) == QDialog::Accepted)
        SetMemoFont(dialog.selectedFont());
}

void TEcoChild::SetMemoFont(const QFont &font)
{
    dataOutput->setFont(font);
    // Ten characters hold the widest usual column, " -0.180 " or " 1,234.56 ",
    // so the report's columns line up under their headings.
    dataOutput->setTabStopDistance(10 * QFontMetricsF(font).averageCharWidth());
}

void TEcoChild::MakeChart(void (*make)(ChartWindowHost &, const ChartSource &))
{
    try {
        make(chartHost, ChartSource{*document->GeneEng1().Data, GenerationsRun, document->Caption()});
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
    edits[static_cast<int>(edit)]->setFocus(Qt::OtherFocusReason);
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
