// SPDX-License-Identifier: GPL-3.0-or-later
#include "EcoChildParts.h"

#include "ControlNames.h"
#include "FadedIcon.h"
#include "FileMenu.h"
#include "Hint.h"

#include <algorithm>

#include <QAction>
#include <QActionEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace Ecoform {

namespace {

// A button shows the action of a command of the window, or of a File
// command the frame shares with every window.
struct TSpeedButton {
    const char *name;
    TCommand command;
    QAction *TSharedFileItems::*shared;
    int left;
    const char *hint;
    const char *themeIcon;
    const char *bundledIcon;
};

constexpr TSpeedButton SpeedButtons[] = {
    {"OpenBtn", {}, &TSharedFileItems::fileOpen, 8, "Open a File", "document-open", "open"},
    {"SaveBtn", TCommand::FileSaveItem, nullptr, 32, "Save to File", "document-save", "save"},
    {"PrintBtn", TCommand::Print1, nullptr, 64, "Print Results", "document-print", "print"},
    {"PrintSetupBtn", TCommand::PrintSetup1, nullptr, 88, "Setup Printer", "document-page-setup", "print-setup"},
    {"CutBtn", TCommand::CutItem, nullptr, 120, "Cut Highlighed Text to Clipboard (Results Only)", "edit-cut", "cut"},
    {"CopyBtn", TCommand::CopyItem, nullptr, 144, "Copy Highlighted Text to ClipBoard (Results Only)", "edit-copy",
     "copy"},
    {"PasteBtn", TCommand::PasteItem, nullptr, 168, "Paste Text from Clipboard (Results Only)", "edit-paste", "paste"},
    {"FontBtn", TCommand::Font1, nullptr, 200, "Change Font for Results", "preferences-desktop-font", "font"},
    {"ChartBtn", TCommand::ChartBtn, nullptr, 232, "Generate All Charts of Last Calculation", "x-office-spreadsheet",
     "chart"},
    {"ExitBtn", {}, &TSharedFileItems::fileExit, 264, "Exit Varnholt", "application-exit", "exit"},
};

constexpr int ButtonSize = 25;
constexpr int PhiPanelWidth = 150;
constexpr std::array<int, 3> PhiPanelLefts = {309, 471, 633};
// The gap is 471 - 309 - 150 = 12 and is kept when the panels shrink.
constexpr int PhiPanelGap = PhiPanelLefts[1] - PhiPanelLefts[0] - PhiPanelWidth;

// The phi panels stand at their places while the window is wide enough; in a
// narrower one they share the room right of the buttons, so that phi(w),
// which decides whether Run is available, stays in sight.
class TSpeedPanelFrame : public QFrame {
public:
    using QFrame::QFrame;

    std::array<QLabel *, 3> phiPanels{};

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QFrame::resizeEvent(event);
        const int room = width() - frameWidth() - PhiPanelLefts[0];
        // At a width of 700 with a frame of 1, room is 390 and each panel gets (390 - 24) / 3 =
        // 122, so they start at 309, 443 and 577. The lower bound of 0 keeps a very narrow window
        // from giving a negative width.
        const int panelWidth = std::clamp((room - 2 * PhiPanelGap) / 3, 0, PhiPanelWidth);
        for (std::size_t i = 0; i < phiPanels.size(); ++i) {
            const int left = PhiPanelLefts[0] + static_cast<int>(i) * (panelWidth + PhiPanelGap);
            // The labels must be in phiPanels before the first resize event arrives, since they
            // are used here without a null check.
            phiPanels[i]->setGeometry(left, 1, panelWidth, ButtonSize - 2);
        }
    }
};

// A button's hint differs from its menu item's, so it keeps its own when the
// action it shows changes (a default action copies its tips on every change).
class TActionButton : public QToolButton {
public:
    TActionButton(QWidget *parent, QAction *action, const QString &hint) : QToolButton(parent), m_hint(hint)
    {
        setDefaultAction(action);
        // This has to follow setDefaultAction, which puts the action's own tips on the button.
        SetHint(this, m_hint);
    }

protected:
    void actionEvent(QActionEvent *event) override
    {
        QToolButton::actionEvent(event);
        SetHint(this, m_hint);
    }

private:
    QString m_hint;
};

QAction *ActionOf(const TSpeedButton &entry, QWidget *parent, std::array<QAction *, CommandCount> &actions,
                  const TSharedFileItems &shared)
{
    if (entry.shared)
        return shared.*entry.shared;
    QAction *&action = actions[Index(entry.command)];
    if (!action) {
        action = new QAction(entry.hint, parent);
        action->setObjectName(ObjectName(entry.command) + "Action");
    }
    return action;
}

} // namespace

TSpeedPanel BuildSpeedPanel(QWidget *parent, std::array<QAction *, CommandCount> &actions,
                            const TSharedFileItems &shared)
{
    TSpeedPanel speedPanel{};
    auto *panel = new TSpeedPanelFrame(parent);
    speedPanel.panel = panel;
    panel->setObjectName("SpeedPanel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(ButtonSize);
    for (const TSpeedButton &entry : SpeedButtons) {
        QAction *action = ActionOf(entry, parent, actions, shared);
        // The menus show no icons; the buttons do.
        action->setIcon(FadedWhenDisabled(
            QIcon::fromTheme(entry.themeIcon, QIcon(QString(":/icons/%1.svg").arg(entry.bundledIcon)))));
        action->setIconVisibleInMenu(false);
        auto *button = new TActionButton(panel, action, entry.hint);
        button->setObjectName(entry.name);
        button->setAccessibleName(entry.hint);
        button->setIconSize({16, 16});
        button->setAutoRaise(true);
        button->setGeometry(entry.left, 0, ButtonSize, ButtonSize);
    }
    for (TPhiPanel phiPanel : {TPhiPanel::phimPanel, TPhiPanel::phifPanel, TPhiPanel::phiwPanel}) {
        auto *phi = new QLabel(panel);
        phi->setObjectName(ObjectName(phiPanel));
        phi->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        phi->setAlignment(Qt::AlignCenter);
        phi->setGeometry(PhiPanelLefts[Index(phiPanel)], 1, PhiPanelWidth, ButtonSize - 2);
        speedPanel.phiPanels[Index(phiPanel)] = phi;
        panel->phiPanels[Index(phiPanel)] = phi;
    }
    return speedPanel;
}

} // namespace Ecoform
