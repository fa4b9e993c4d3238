#include "EcoChildParts.h"

#include "ControlNames.h"
#include "FadedIcon.h"
#include "Hint.h"

#include <QAction>
#include <QActionEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace Ecoform {

namespace {

struct TSpeedButton {
    TCommand button;
    TCommand command; // whose action the button shows
    int left;
    const char *hint;
    const char *themeIcon;
    const char *bundledIcon;
};

constexpr TSpeedButton SpeedButtons[] = {
    {TCommand::OpenBtn, TCommand::FileOpenItem, 8, "Open a File", "document-open", "open"},
    {TCommand::SaveBtn, TCommand::FileSaveItem, 32, "Save to File", "document-save", "save"},
    {TCommand::PrintBtn, TCommand::Print1, 64, "Print Results", "document-print", "print"},
    {TCommand::PrintSetupBtn, TCommand::PrintSetup1, 88, "Setup Printer", "document-page-setup", "print-setup"},
    {TCommand::CutBtn, TCommand::CutItem, 120, "Cut Highlighed Text to Clipboard (Results Only)", "edit-cut", "cut"},
    {TCommand::CopyBtn, TCommand::CopyItem, 144, "Copy Highlighted Text to ClipBoard (Results Only)", "edit-copy",
     "copy"},
    {TCommand::PasteBtn, TCommand::PasteItem, 168, "Paste Text from Clipboard (Results Only)", "edit-paste", "paste"},
    {TCommand::FontBtn, TCommand::Font1, 200, "Change Font for Results", "preferences-desktop-font", "font"},
    {TCommand::ChartBtn, TCommand::ChartBtn, 232, "Generate All Charts of Last Calculation", "x-office-spreadsheet",
     "chart"},
    {TCommand::ExitBtn, TCommand::FileExitItem, 264, "Exit Varnholt", "application-exit", "exit"},
};

constexpr int ButtonSize = 25;
constexpr int PhiPanelWidth = 150;

// A button's hint differs from its menu item's, so it keeps its own when the
// action it shows changes (a default action copies its tips on every change).
class TActionButton : public QToolButton {
public:
    TActionButton(QWidget *parent, QAction *action, const QString &hint) : QToolButton(parent), hint(hint)
    {
        setDefaultAction(action);
        SetHint(this, hint);
    }

protected:
    void actionEvent(QActionEvent *event) override
    {
        QToolButton::actionEvent(event);
        SetHint(this, hint);
    }

private:
    QString hint;
};

QAction *ActionOf(const TSpeedButton &entry, QWidget *parent, std::array<QAction *, CommandCount> &actions)
{
    QAction *&action = actions[Index(entry.command)];
    if (!action) {
        action = new QAction(entry.hint, parent);
        action->setObjectName(ObjectName(entry.command) + "Action");
    }
    action->setIcon(FadedWhenDisabled(
        QIcon::fromTheme(entry.themeIcon, QIcon(QString(":/icons/%1.svg").arg(entry.bundledIcon)))));
    action->setIconVisibleInMenu(false);
    return action;
}

} // namespace

TSpeedPanel BuildSpeedPanel(QWidget *parent, std::array<QAction *, CommandCount> &actions)
{
    TSpeedPanel speedPanel{};
    auto *panel = new QFrame(parent);
    speedPanel.panel = panel;
    panel->setObjectName("SpeedPanel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(ButtonSize);
    for (const TSpeedButton &entry : SpeedButtons) {
        auto *button = new TActionButton(panel, ActionOf(entry, parent, actions), entry.hint);
        button->setObjectName(ObjectName(entry.button));
        button->setAccessibleName(entry.hint);
        button->setIconSize({16, 16});
        button->setAutoRaise(true);
        button->setGeometry(entry.left, 0, ButtonSize, ButtonSize);
    }
    for (const auto &[phiPanel, left] : {std::pair{TPhiPanel::phimPanel, 309}, std::pair{TPhiPanel::phifPanel, 471},
                                         std::pair{TPhiPanel::phiwPanel, 633}}) {
        auto *phi = new QLabel(panel);
        phi->setObjectName(ObjectName(phiPanel));
        phi->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        phi->setAlignment(Qt::AlignCenter);
        phi->setGeometry(left, 1, PhiPanelWidth, ButtonSize - 2);
        speedPanel.phiPanels[Index(phiPanel)] = phi;
    }
    return speedPanel;
}

} // namespace Ecoform
