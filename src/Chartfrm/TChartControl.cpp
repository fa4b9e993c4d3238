// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartControl.h"

#include <QActionGroup>
#include <QChart>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ChartDialogs.h"
#include "ChartDrawing.h"
#include "ChartFile.h"
#include "Ecoform/report/UnusualSizes.h"
#include "TChartView.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Ecoform/ui/TDialogs.h"
#include "ResultExport.h"

namespace Chartfrm {

namespace {

using Ecoform::ChartProperty;
using Ecoform::ChartPropertyError;

// Collects a chart's data, caption and settings and keeps picture, tools and accessible texts in
// step with them. Data calls fill m_block, while the caption and m_settings change through
// setters, a chart file or the tools; Document() bundles the three and Redraw() draws from that
// bundle. ShowSettings() carries the settings back to the check marks, and m_settings must hold
// the new values before it runs. The actions are made once and shared by the tool bar and the
// right-button menu. Commands that end in Click ask the user first, then use the same picture,
// data and print methods that other code can call without a dialog.
const char *const Hint = "Use Right Button to see Hints for Chart Tools";

const QList<FileKind> ChartFileKinds = {{QStringLiteral("Chart (*.CHF)"), QStringLiteral("CHF")}};

// One chart type the user can choose: the name becomes the action's object name, the text is
// translated when the action is made.
struct TypeEntry {
    ChartType type;
    const char *name;
    const char *text;
};
// The order counts: CreateActions appends one action per row, and ShowSettings finds a row's
// action by the same index.
constexpr TypeEntry TypeEntries[] = {
    {ChartType::Lines, "LinesAction", "Lines"},
    {ChartType::LinesWithPoints, "LinesWithPointsAction", "Lines with points"},
    {ChartType::Points, "PointsAction", "Points"},
    {ChartType::Bars, "BarsAction", "Bars"},
};

// A chart's colours tell its series apart. Paper and printer are the
// program's Print Setup choice, as for the results.
void SetUpPrinter(QPrinter &printer, const QString &caption)
{
    Ecoform::RememberedSettings::RestorePrintSetup(printer);
    printer.setDocName(caption);
    // Set after the stored setup is restored, so that the setup cannot decide the colour mode.
    printer.setColorMode(QPrinter::Color);
}

// The button is made without a parent and belongs to the tool bar once added there. It does not
// own the menu, which needs a parent of its own.
QToolButton *MenuButton(const QString &name, const QString &text, const QIcon &icon, QMenu *menu)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(icon);
    button->setMenu(menu);
    // The button has no command of its own, so a plain press opens the menu at once.
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

} // namespace

TChartControl::TChartControl(Ecoform::TDialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_chart(new QChart), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("ChartControl1"));
    setAccessibleName(tr("Chart control"));
    setToolTip(QLatin1String(Hint));
    setStatusTip(QLatin1String(Hint));
    StyleChart(*m_chart);

    // The order matters from here on: the tool bar is built from the actions, the view takes the
    // tool bar, and Redraw() needs both the view and the actions.
    CreateActions();
    m_view = new TChartView(m_chart, BuildToolBar(), this);
    m_view->setObjectName(QStringLiteral("ChartView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view, &TChartView::MenuRequested, this, &TChartControl::ShowMenu);

    ShowSettings();
    Redraw();
}

// Makes an action owned by this control. An empty icon name, or one the theme lacks, leaves the
// icon null, and a tool button then shows its text.
QAction *TChartControl::AddAction(const QString &name, const QString &text, const QString &icon)
{
    auto *action = new QAction(QIcon::fromTheme(icon), text, this);
    action->setObjectName(name);
    // The dots announce a dialog in a menu but are noise in a tip: "Print..." gets the tip
    // "Print".
    action->setToolTip(QString(text).remove(QStringLiteral("...")));
    action->setStatusTip(action->toolTip());
    return action;
}

void TChartControl::CreateActions()
{
    // An action group is exclusive by default, so checking one type unchecks the one before.
    auto *types = new QActionGroup(this);
    for (const TypeEntry &entry : TypeEntries) {
        QAction *action = AddAction(QLatin1String(entry.name), tr(entry.text), {});
        action->setCheckable(true);
        types->addAction(action);
        m_actions.types.append(action);
        // Triggered comes from the user's choice and not from setChecked, so the ShowSettings()
        // call inside does not lead back here. The type is copied into the lambda, one for each
        // action.
        connect(action, &QAction::triggered, this, [this, type = entry.type] {
            m_settings.type = type;
            // Needed although the group has moved the check mark already: the logarithmic action
            // is enabled or disabled by type.
            ShowSettings();
            Redraw();
        });
    }
    m_actions.grid = AddAction(QStringLiteral("GridAction"), tr("Grid"), QStringLiteral("view-grid"));
    m_actions.legend = AddAction(QStringLiteral("LegendAction"), tr("Legend"), QStringLiteral("view-list"));
    m_actions.logarithmic = AddAction(QStringLiteral("LogarithmicAction"), tr("Logarithmic y axis"), {});
    m_actions.logarithmic->setIconText(tr("Log"));
    m_actions.logarithmic->setToolTip(tr("Logarithmic y axis: values of 0 and below are not drawn; not for bars"));
    m_actions.logarithmic->setStatusTip(m_actions.logarithmic->toolTip());
    // Toggled, not triggered: a screen reader toggles a tool button without
    // clicking it. Showing the settings toggles them too, and then they hold
    // what the chart already shows.
    const std::pair<QAction *, bool ChartSettings::*> toggles[] = {{m_actions.grid, &ChartSettings::grid},
                                                                   {m_actions.legend, &ChartSettings::legend},
                                                                   {m_actions.logarithmic, &ChartSettings::logarithmic}};
    for (const auto &[toggle, setting] : toggles) {
        toggle->setCheckable(true);
        connect(toggle, &QAction::toggled, this, [this, setting](bool on) {
            // When SetSettings turns the grid on, m_settings.grid is already true as the action
            // toggles, so this returns and SetSettings alone redraws. A click finds the old value,
            // stores the new one and redraws.
            if (m_settings.*setting == on)
                return;
            m_settings.*setting = on;
            Redraw();
        });
    }
    m_actions.zoomBack = AddAction(QStringLiteral("ZoomBackAction"), tr("Zoom back"), QStringLiteral("zoom-original"));
    connect(m_actions.zoomBack, &QAction::triggered, this, &TChartControl::ZoomBack);
    m_actions.print = AddAction(QStringLiteral("PrintAction"), tr("Print..."), QStringLiteral("document-print"));
    connect(m_actions.print, &QAction::triggered, this, &TChartControl::PrintClick);
    m_actions.printPreview =
        AddAction(QStringLiteral("PrintPreviewAction"), tr("Print preview..."), QStringLiteral("document-print-preview"));
    connect(m_actions.printPreview, &QAction::triggered, this, &TChartControl::PrintPreviewClick);
    m_actions.save =
        AddAction(QStringLiteral("SaveChartAction"), tr("Save as chart file..."), QStringLiteral("document-save-as"));
    m_actions.save->setIconText(tr("Save"));
    connect(m_actions.save, &QAction::triggered, this, &TChartControl::SaveChartFileClick);
    m_actions.exportPicture = AddAction(QStringLiteral("ExportPictureAction"), tr("Export picture..."), {});
    connect(m_actions.exportPicture, &QAction::triggered, this, &TChartControl::ExportPictureClick);
    m_actions.exportData = AddAction(QStringLiteral("ExportDataAction"), tr("Export data..."), {});
    connect(m_actions.exportData, &QAction::triggered, this, &TChartControl::ExportDataClick);
    m_actions.copy = AddAction(QStringLiteral("CopyAction"), tr("Copy picture and data"), QStringLiteral("edit-copy"));
    m_actions.copy->setShortcut(QKeySequence::Copy);
    // The shortcut works while the focus is in this control or a child of it, so several open
    // charts do not compete for the Copy key.
    m_actions.copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut with this context counts for the widgets its action was added to; without this
    // line it would not cover the whole control.
    addAction(m_actions.copy);
    connect(m_actions.copy, &QAction::triggered, this, &TChartControl::Copy);
    m_actions.copyPicture =
        AddAction(QStringLiteral("CopyPictureAction"), tr("Copy picture"), QStringLiteral("image-x-generic"));
    connect(m_actions.copyPicture, &QAction::triggered, this, &TChartControl::CopyPicture);
    m_actions.copyData = AddAction(QStringLiteral("CopyDataAction"), tr("Copy data"), {});
    connect(m_actions.copyData, &QAction::triggered, this, &TChartControl::CopyData);
    m_actions.sizesGuide = AddAction(QStringLiteral("SizesGuideAction"), tr(Ecoform::UnusualSizesLink),
                                     QStringLiteral("help-contents"));
    m_actions.sizesGuide->setIconText(QStringLiteral("?"));
    // Hidden until Redraw() finds unusual sizes in the document.
    m_actions.sizesGuide->setVisible(false);
    connect(m_actions.sizesGuide, &QAction::triggered, this,
            [this] { emit GuideRequested(QString::fromLatin1(Ecoform::UnusualSizesSection)); });
}

// Must follow CreateActions(). It fills m_menu as well; since both places hold the same action
// objects and submenus, a check mark, a disabled state or a hidden action shows alike in both.
QToolBar *TChartControl::BuildToolBar()
{
    auto *typeMenu = new QMenu(tr("Chart type"), this);
    typeMenu->addActions(m_actions.types);
    auto *exportMenu = new QMenu(tr("Export"), this);
    exportMenu->addActions({m_actions.exportPicture, m_actions.exportData});
    auto *copyMenu = new QMenu(tr("Copy"), this);
    copyMenu->addActions({m_actions.copy, m_actions.copyPicture, m_actions.copyData});

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ChartToolBar"));
    toolBar->setAccessibleName(tr("Chart tools"));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->addWidget(MenuButton(QStringLiteral("ChartTypeButton"), tr("Type"),
                                  QIcon::fromTheme(QStringLiteral("view-statistics")), typeMenu));
    toolBar->addActions({m_actions.grid, m_actions.legend, m_actions.logarithmic, m_actions.zoomBack});
    toolBar->addSeparator();
    toolBar->addActions({m_actions.print, m_actions.printPreview, m_actions.save});
    toolBar->addWidget(MenuButton(QStringLiteral("ExportButton"), exportMenu->title(),
                                  QIcon::fromTheme(QStringLiteral("document-send")), exportMenu));
    toolBar->addWidget(MenuButton(QStringLiteral("CopyButton"), copyMenu->title(),
                                  QIcon::fromTheme(QStringLiteral("edit-copy")), copyMenu));
    // The bar makes the button for an action when the action is added, so the lookup by
    // widgetForAction has to come after this.
    toolBar->addAction(m_actions.sizesGuide);
    // Its "?" says nothing to a screen reader.
    toolBar->widgetForAction(m_actions.sizesGuide)->setAccessibleName(m_actions.sizesGuide->text());
    // The right-button menu offers the same commands.
    m_menu->addMenu(typeMenu);
    m_menu->addActions({m_actions.grid, m_actions.legend, m_actions.logarithmic, m_actions.zoomBack});
    m_menu->addSeparator();
    m_menu->addActions({m_actions.print, m_actions.printPreview, m_actions.save});
    m_menu->addMenu(exportMenu);
    m_menu->addMenu(copyMenu);
    m_menu->addAction(m_actions.sizesGuide);
    // A tool bar makes its action buttons no Tab stops; the keyboard must
    // reach every command the mouse does.
    for (QAction *action : toolBar->actions())
        if (QWidget *button = toolBar->widgetForAction(action); button != nullptr && !action->isSeparator())
            button->setFocusPolicy(Qt::TabFocus);
    return toolBar;
}

// These six calls only store into the block and do not redraw, so filling a long series costs no
// drawing for each point.
void TChartControl::DataBlockOpen(int element, std::uint32_t value) { m_block.DataBlockOpen(element, value); }
void TChartControl::SeriesLegend(int element, const std::string &text) { m_block.SeriesLegend(element, text); }
void TChartControl::ThisSerie(int series) { m_block.ThisSerie(series); }
void TChartControl::ThisPoint(int point) { m_block.ThisPoint(point); }
void TChartControl::PointX(int element, float x) { m_block.PointX(element, x); }
void TChartControl::PointY(int element, float y) { m_block.PointY(element, y); }

void TChartControl::AxisLimit(int element, float value)
{
    // The block decides whether the limit calls for a new drawing; on false the picture stays as
    // it is.
    if (m_block.AxisLimit(element, value))
        Redraw();
}

void TChartControl::DataBlockClose(int element, int value)
{
    // This is where data gathered by the calls above reaches the picture, if the block answers
    // true.
    if (m_block.DataBlockClose(element, value))
        Redraw();
}

// Reads the whole file before touching any member, so a file that cannot be read leaves the shown
// chart as it was.
void TChartControl::ChartFileName(const std::string &name)
{
    const QString path = QString::fromStdString(name);
    ChartDocument document;
    try {
        document = ReadChartFile(path);
    } catch (const ChartFileError &error) {
        // Callers of the property get the property's own error type, with the reader's message
        // kept.
        throw ChartPropertyError(ChartProperty::ChartFileName, error.what());
    }
    m_block.Replace(document.content);
    m_caption = document.caption;
    // Later saves and exports start beside the file: for "/data/run/a.CHF" the folder is
    // "/data/run".
    m_saveFolder = QFileInfo(path).absolutePath();
    // Last, because it redraws: block and caption must already be the new ones, and the chart is
    // drawn once.
    SetSettings(document.settings);
}

void TChartControl::Visible(bool visible) { setVisible(visible); }

void TChartControl::SetCaption(const QString &caption)
{
    m_caption = caption;
    Redraw();
}

void TChartControl::SetSaveFolder(const QString &folder) { m_saveFolder = folder; }

// Puts together a new bundle at each call, in the member order of ChartDocument: caption, content,
// settings.
ChartDocument TChartControl::Document() const { return {m_caption, m_block.Content(), m_settings}; }

void TChartControl::SetSettings(const ChartSettings &settings)
{
    // Stored before ShowSettings(), whose toggles compare against it; the other way round, each
    // changed toggle would redraw and the type would still be the old one.
    m_settings = settings;
    ShowSettings();
    Redraw();
}

void TChartControl::ShowSettings()
{
    for (std::size_t i = 0; i < std::size(TypeEntries); ++i)
        m_actions.types[static_cast<qsizetype>(i)]->setChecked(TypeEntries[i].type == m_settings.type);
    m_actions.grid->setChecked(m_settings.grid);
    m_actions.legend->setChecked(m_settings.legend);
    m_actions.logarithmic->setChecked(m_settings.logarithmic);
    // Only the action is disabled. The setting keeps its value, so going from Lines to Bars and
    // back brings a logarithmic axis back.
    m_actions.logarithmic->setEnabled(m_settings.type != ChartType::Bars);
}

void TChartControl::Redraw()
{
    // One bundle serves the drawing, the spoken description and the search for unusual sizes, so
    // the three cannot disagree.
    const ChartDocument document = Document();
    DrawChart(*m_chart, document);
    m_view->setAccessibleName(m_caption.isEmpty() ? QStringLiteral("Chart") : m_caption);
    m_view->setAccessibleDescription(ChartDescription(document));
    // The report's own words for such sizes, where the pointer or a reader
    // rests on the tool.
    const Ecoform::TUnusualSizes sizes = ShownUnusualSizes(document);
    const QString note = QString::fromStdString(Ecoform::UnusualSizesNote(sizes));
    m_actions.sizesGuide->setToolTip(note);
    m_actions.sizesGuide->setStatusTip(note);
    // The bar's width changes with this button, so it is placed again, but only when the button
    // appears or goes and not at each redraw.
    if (m_actions.sizesGuide->isVisible() != sizes.Any()) {
        m_actions.sizesGuide->setVisible(sizes.Any());
        m_view->PlaceToolBar();
    }
}

// Shows no error itself; SaveChartFileClick runs it inside WriteReported for that.
void TChartControl::SaveChartFile(const QString &path) const { WriteChartFile(path, Document()); }

QByteArray TChartControl::PictureFile(PictureFormat format, const PictureSize &size) const
{
    return ChartPicture(*m_chart, format, m_caption, size);
}

QByteArray TChartControl::DataFile(DataFormat format) const
{
    // The file's text is made with a format and the caption, while DataText() for the clipboard
    // passes the content alone.
    return ChartDataText(m_block.Content(), format, m_caption).toUtf8();
}

void TChartControl::ExportPicture(const QString &path, PictureFormat format, const PictureSize &size) const
{
    WriteWholeFile(path, PictureFile(format, size));
}

void TChartControl::ExportData(const QString &path, DataFormat format) const
{
    WriteWholeFile(path, DataFile(format));
}

PictureSize TChartControl::WindowSize() const
{
    // Measures the viewport, the area the chart is drawn in. A viewport of 600 by 400 at a device
    // pixel ratio of 2 gives 1200 by 800 pixels.
    return WindowPictureSize(m_view->viewport()->size(), m_view->devicePixelRatioF());
}

QImage TChartControl::Picture() const { return Picture(WindowSize()); }

QImage TChartControl::Picture(const PictureSize &size) const { return ChartImage(*m_chart, size); }

QString TChartControl::DataText() const { return ChartDataText(m_block.Content()); }

void TChartControl::Print(QPrinter &printer) const { PrintChart(*m_chart, m_view->viewport()->size(), printer); }

void TChartControl::Copy() const
{
    // Both forms go into one object, since each call that sets the clipboard replaces what it
    // held. The clipboard takes ownership, so it is not deleted here.
    auto *both = new QMimeData;
    both->setImageData(Picture());
    both->setText(DataText());
    QGuiApplication::clipboard()->setMimeData(both);
}

void TChartControl::CopyPicture() const { QGuiApplication::clipboard()->setImage(Picture()); }

void TChartControl::CopyData() const { QGuiApplication::clipboard()->setText(DataText()); }

// Goes back to the ranges from before the first zoom, however many zooms followed, not one step.
void TChartControl::ZoomBack() { m_chart->zoomReset(); }

// Returns at once without waiting for a choice; the chosen action runs its own slot later.
void TChartControl::ShowMenu(const QPoint &globalPosition) { m_menu->popup(globalPosition); }

// A chart of a document that has no file yet has no folder of its own; it
// saves where the user last opened or saved one, as a new document does.
QString TChartControl::StartFolder() const
{
    return m_saveFolder.isEmpty() ? Ecoform::RememberedSettings::LastFolder() : m_saveFolder;
}

void TChartControl::SaveChartFileClick()
{
    // A cancelled dialog gives an empty choice, and nothing is written or remembered. The choice's
    // kind goes unused, as there is just one.
    const auto choice = AskSaveName(m_dialogs, this, QStringLiteral("SaveChartDlg"), tr("Save chart"), ChartFileKinds,
                                    StartFolder(), m_caption);
    // A chart file is one File Open shows again; pictures and data are not.
    if (choice && WriteReported(m_dialogs, this, choice->name, [&] { SaveChartFile(choice->name); }))
        Ecoform::RememberedSettings::AddRecentFile(QFileInfo(choice->name).absoluteFilePath());
}

void TChartControl::ExportPictureClick()
{
    // The namespace is spelled out because the member ExportPicture would hide the free function
    // of that name.
    Chartfrm::ExportPicture({m_dialogs, this, StartFolder(), m_caption}, tr("Export picture"), WindowSize(),
                            [this](PictureFormat format, const PictureSize &size) { return PictureFile(format, size); });
}

void TChartControl::ExportDataClick()
{
    ExportTable({m_dialogs, this, StartFolder(), m_caption}, tr("Export data"),
                [this](DataFormat format) { return DataFile(format); });
}

void TChartControl::PrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    // Before the dialog, so that it opens with the stored paper and printer.
    SetUpPrinter(printer, m_caption);
    if (AskPrinter(m_dialogs, this, printer))
        Print(printer);
}

void TChartControl::PrintPreviewClick()
{
    // Declared before the preview, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the printer outlives the dialog.
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, m_caption);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("PrintPreviewDlg"));
    // The preview asks for the page whenever it has to draw it anew, for instance after a change
    // of paper, and each time the chart is laid out afresh for the printer it passes.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *shown) { Print(*shown); });
    m_dialogs.Exec(preview);
}

} // namespace Chartfrm
