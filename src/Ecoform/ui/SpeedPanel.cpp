#include "EcoChildParts.h"

#include "Hint.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace Ecoform {

namespace {

struct TSpeedButton {
    const char *name;
    int left;
    const char *hint;
    const char *themeIcon;
    const char *bundledIcon;
};

constexpr TSpeedButton SpeedButtons[] = {
    {"OpenBtn", 8, "Open a File", "document-open", "open"},
    {"SaveBtn", 32, "Save to File", "document-save", "save"},
    {"PrintBtn", 64, "Print Results", "document-print", "print"},
    {"PrintSetupBtn", 88, "Setup Printer", "document-page-setup", "print-setup"},
    {"CutBtn", 120, "Cut Highlighed Text to Clipboard (Results Only)", "edit-cut", "cut"},
    {"CopyBtn", 144, "Copy Highlighted Text to ClipBoard (Results Only)", "edit-copy", "copy"},
    {"PasteBtn", 168, "Paste Text from Clipboard (Results Only)", "edit-paste", "paste"},
    {"FontBtn", 200, "Change Font for Results", "preferences-desktop-font", "font"},
    {"ChartBtn", 232, "Generate All Charts of Last Calculation", "x-office-spreadsheet", "chart"},
    {"ExitBtn", 264, "Exit Varnholt", "application-exit", "exit"},
};

constexpr int ButtonSize = 25;
constexpr int PhiPanelWidth = 150;

} // namespace

QWidget *BuildSpeedPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName("SpeedPanel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(ButtonSize);
    for (const TSpeedButton &entry : SpeedButtons) {
        auto *button = new QToolButton(panel);
        button->setObjectName(entry.name);
        button->setAccessibleName(entry.hint);
        SetHint(button, entry.hint);
        button->setIcon(QIcon::fromTheme(entry.themeIcon, QIcon(QString(":/icons/%1.svg").arg(entry.bundledIcon))));
        button->setIconSize({16, 16});
        button->setAutoRaise(true);
        button->setGeometry(entry.left, 0, ButtonSize, ButtonSize);
    }
    const struct {
        const char *name;
        int left;
    } phiPanels[] = {{"phimPanel", 309}, {"phifPanel", 471}, {"phiwPanel", 633}};
    for (const auto &place : phiPanels) {
        auto *phi = new QLabel(panel);
        phi->setObjectName(place.name);
        phi->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        phi->setAlignment(Qt::AlignCenter);
        phi->setGeometry(place.left, 1, PhiPanelWidth, ButtonSize - 2);
    }
    return panel;
}

} // namespace Ecoform
