// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ecoform/form/TDocumentUser.h"
#include "Ecoform/form/TEcoDocument.h"
#include "EcoChildParts.h"
#include "EcoMenus.h"

#include <QPrinter>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPushButton;

namespace Ecoform {

class ChartWindowHost;
struct ChartSource;
class TDialogs;
struct TSharedFileItems;

// The breeding-group document window. The widgets show the document model
// (TEcoDocument) and hand it every edit, click and command; all rules live
// in the model. The window answers the model's requests with message boxes,
// the focus and the cursor.
class TEcoChild : public QWidget, private TDocumentUser {
    Q_OBJECT
public:
    static constexpr QSize FormSize{792, 610};

    // chartHost makes the chart windows of the Chart commands and chart
    // files; the File menu and the tool bar show the frame's fileItems.
    TEcoChild(TDialogs &dialogs, ChartWindowHost &chartHost, TProgramState &program, TFileSystem &files,
              const TSharedFileItems &fileItems, QWidget *parent = nullptr);
    ~TEcoChild() override;

    TEcoDocument &Document() { return *m_document; }
    TEcoMenus Menus() const { return m_menus; }

    void SetCaption(const QString &caption);

    // Runs whenever the window becomes the frame's active child.
    void FormActivate();

    // File Open's readers; each returns whether the file was read.
    bool LoadFile(const QString &name);
    // A change made to the document from outside its widgets (values typed
    // in by an import), shown once it is done.
    void Fill(const std::function<void(TEcoDocument &)> &change);
    // Shows a chart file in a new chart window; this window stays, empty.
    bool LoadChartFile(const QString &name);

    // The commands of the window's menu and tool bar.
    void EcoForm1OK();
    void EcoForm1Cancel();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void Print1Click();
    void PrintPreview1Click();
    void PrintSetup1Click();
    void CutItemClick();
    void CopyItemClick();
    void PasteItemClick();
    void SelectAll1Click();
    void Font1Click();
    void MakeCorrChart();
    void MakeFixationChart();
    void MakeEffectiveChart();
    void CreateAllCharts();

    // Prints every line of the results on the printer as it is set up.
    void PrintResults(QPrinter &printer);

    // For the commands that take the form as Run would: completes the exit
    // checks still outstanding (the focused edit's among them) as Run does;
    // true when Run would start.
    bool ReadyToRun();
    std::optional<TEdit> FocusedEdit() const;

    // The Study menu, which the frame makes and shows after Chart.
    void SetStudyMenu(QMenu *menu) { m_studyMenu = menu; }
    QMenu *StudyMenu() const { return m_studyMenu; }

signals:
    // The Help button, whose guide the frame shows.
    void HelpRequested();
    // A link to a section of the User's Guide, by its name.
    void GuideRequested(const QString &section);
    // The widgets show the model's state anew, availability of Run included.
    void Refreshed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // TDocumentUser
    void ShowRangeMessage(TEdit edit, const std::string &message) override;
    void ShowError(const std::string &message) override;
    void FocusEdit(TEdit edit) override;
    void SetBusyCursor(bool busy) override;
    bool AskYesNo(TQuestion kind, const std::string &question) override;
    std::optional<TSaveAsAnswer> AskSaveAsName(const std::string &initialName) override;

    void ConnectControls();
    void ConnectCommands();
    QAction *ButtonAction(TCommand command, QPushButton *button);
    void SetMemoFont(const QFont &font);
    void OnFocusChanged(QWidget *old, QWidget *now);
    void CheckUnfocusedEdit(TEdit edit);
    void OnMemoEdited();
    void MakeChart(void (*make)(ChartWindowHost &, const ChartSource &));
    // Shows the model's state in the widgets; called after every handler.
    void Refresh();

    TDialogs &m_dialogs;
    ChartWindowHost &m_chartHost;
    std::unique_ptr<TEcoDocument> m_document;
    TEcoMenus m_menus{};
    QMenu *m_studyMenu = nullptr;
    TParameterForm m_form{};
    TResultsSide m_results{};
    TSpeedPanel m_speedPanel{};
    std::array<QWidget *, ShownCount> m_shown{};
    // The action of every command the window binds; a tool button shares its
    // menu item's action, so only the commands of the binding table own one.
    std::array<QAction *, CommandCount> m_actions{};
    QPrinter m_printer;
    bool m_refreshing = false;
};

} // namespace Ecoform
