#include "TChartControl.h"

#include <QActionGroup>
#include <QChart>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ChartDrawing.h"
#include "ChartFile.h"
#include "ChartView.h"

namespace Chartfrm {

namespace {

using Ecoform::ChartProperty;
using Ecoform::ChartPropertyError;

const char *const Hint = "Use Right Button to see Hints for Chart Tools";

struct PictureKind {
    PictureFormat format;
    const char *name;
    const char *suffix;
    const char *filter;
};
constexpr PictureKind PictureKinds[] = {
    {PictureFormat::Png, "ExportPngAction", "png", "PNG picture (*.png)"},
    {PictureFormat::Svg, "ExportSvgAction", "svg", "SVG drawing (*.svg)"},
    {PictureFormat::Pdf, "ExportPdfAction", "pdf", "PDF document (*.pdf)"},
};

const PictureKind &KindOf(PictureFormat format)
{
    for (const PictureKind &kind : PictureKinds)
        if (kind.format == format)
            return kind;
    return PictureKinds[0];
}

struct TypeEntry {
    ChartType type;
    const char *name;
    const char *text;
};
constexpr TypeEntry TypeEntries[] = {
    {ChartType::Lines, "LinesAction", "Lines"},
    {ChartType::LinesWithPoints, "LinesWithPointsAction", "Lines with points"},
    {ChartType::Points, "PointsAction", "Points"},
    {ChartType::Bars, "BarsAction", "Bars"},
};

// The name a dialog returned, with the suffix added when it has none.
QString WithSuffix(const QString &name, const char *suffix)
{
    return QFileInfo(name).suffix().isEmpty() ? name + u'.' + QLatin1String(suffix) : name;
}

QToolButton *MenuButton(const QString &name, const QString &text, const QIcon &icon, QMenu *menu)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(icon);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

} // namespace

TChartControl::TChartControl(QWidget *parent)
    : QWidget(parent), m_chart(new QChart), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("ChartControl1"));
    setToolTip(QLatin1String(Hint));
    setStatusTip(QLatin1String(Hint));
    StyleChart(*m_chart);

    auto *toolBar = new QToolBar;
    toolBar->setObjectName(QStringLiteral("ChartToolBar"));
    toolBar->setIconSize(QSize(16, 16));
    m_view = new ChartView(m_chart, toolBar, this);
    m_view->setObjectName(QStringLiteral("ChartView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    CreateActions();
    const auto actionNamed = [this](const char *name) { return findChild<QAction *>(QLatin1String(name)); };

    auto *typeMenu = new QMenu(tr("Chart type"), this);
    typeMenu->addActions(m_typeActions);
    auto *exportMenu = new QMenu(tr("Export"), this);
    for (const PictureKind &kind : PictureKinds)
        exportMenu->addAction(actionNamed(kind.name));
    auto *copyMenu = new QMenu(tr("Copy"), this);
    copyMenu->addAction(actionNamed("CopyPictureAction"));
    copyMenu->addAction(actionNamed("CopyDataAction"));

    toolBar->addWidget(MenuButton(QStringLiteral("ChartTypeButton"), tr("Type"),
                                  QIcon::fromTheme(QStringLiteral("view-statistics")), typeMenu));
    toolBar->addAction(m_gridAction);
    toolBar->addAction(m_legendAction);
    toolBar->addAction(actionNamed("ZoomBackAction"));
    toolBar->addSeparator();
    toolBar->addAction(actionNamed("PrintAction"));
    toolBar->addAction(actionNamed("SaveChartAction"));
    toolBar->addWidget(MenuButton(QStringLiteral("ExportButton"), exportMenu->title(),
                                  QIcon::fromTheme(QStringLiteral("document-send")), exportMenu));
    toolBar->addWidget(MenuButton(QStringLiteral("CopyButton"), copyMenu->title(),
                                  QIcon::fromTheme(QStringLiteral("edit-copy")), copyMenu));

    m_menu->addMenu(typeMenu);
    m_menu->addAction(m_gridAction);
    m_menu->addAction(m_legendAction);
    m_menu->addAction(actionNamed("ZoomBackAction"));
    m_menu->addSeparator();
    m_menu->addAction(actionNamed("PrintAction"));
    m_menu->addAction(actionNamed("SaveChartAction"));
    m_menu->addMenu(exportMenu);
    m_menu->addMenu(copyMenu);
    connect(m_view, &ChartView::MenuRequested, this, &TChartControl::ShowMenu);

    ShowSettings();
    Redraw();
}

QAction *TChartControl::AddAction(const QString &name, const QString &text, const QString &icon)
{
    auto *action = new QAction(QIcon::fromTheme(icon), text, this);
    action->setObjectName(name);
    action->setToolTip(text);
    action->setStatusTip(text);
    return action;
}

void TChartControl::CreateActions()
{
    auto *types = new QActionGroup(this);
    for (const TypeEntry &entry : TypeEntries) {
        QAction *action = AddAction(QLatin1String(entry.name), tr(entry.text), {});
        action->setCheckable(true);
        types->addAction(action);
        m_typeActions.append(action);
        connect(action, &QAction::triggered, this, [this, type = entry.type] {
            m_settings.type = type;
            Redraw();
        });
    }
    m_gridAction = AddAction(QStringLiteral("GridAction"), tr("Grid"), QStringLiteral("view-grid"));
    m_legendAction = AddAction(QStringLiteral("LegendAction"), tr("Legend"), QStringLiteral("view-list"));
    for (QAction *toggle : {m_gridAction, m_legendAction}) {
        toggle->setCheckable(true);
        connect(toggle, &QAction::triggered, this, [this] {
            m_settings.grid = m_gridAction->isChecked();
            m_settings.legend = m_legendAction->isChecked();
            Redraw();
        });
    }
    connect(AddAction(QStringLiteral("ZoomBackAction"), tr("Zoom back"), QStringLiteral("zoom-original")),
            &QAction::triggered, this, &TChartControl::ZoomBack);
    QAction *print = AddAction(QStringLiteral("PrintAction"), tr("Print..."), QStringLiteral("document-print"));
    connect(print, &QAction::triggered, this, &TChartControl::PrintClick);
    QAction *save = AddAction(QStringLiteral("SaveChartAction"), tr("Save as chart file..."), QStringLiteral("document-save-as"));
    save->setIconText(tr("Save"));
    connect(save, &QAction::triggered, this, &TChartControl::SaveChartFileClick);
    for (const PictureKind &kind : PictureKinds)
        connect(AddAction(QLatin1String(kind.name), tr("Export as %1...").arg(QString::fromLatin1(kind.suffix).toUpper()), {}),
                &QAction::triggered, this, [this, format = kind.format] { ExportClick(format); });
    connect(AddAction(QStringLiteral("CopyPictureAction"), tr("Copy picture"), QStringLiteral("image-x-generic")),
            &QAction::triggered, this, &TChartControl::CopyPicture);
    connect(AddAction(QStringLiteral("CopyDataAction"), tr("Copy data"), QStringLiteral("edit-copy")),
            &QAction::triggered, this, &TChartControl::CopyData);
}

void TChartControl::DataBlockOpen(int element, std::uint32_t value) { m_block.DataBlockOpen(element, value); }
void TChartControl::SeriesLegend(int element, const std::string &text) { m_block.SeriesLegend(element, text); }
void TChartControl::ThisSerie(int series) { m_block.ThisSerie(series); }
void TChartControl::ThisPoint(int point) { m_block.ThisPoint(point); }
void TChartControl::PointX(int element, float x) { m_block.PointX(element, x); }
void TChartControl::PointY(int element, float y) { m_block.PointY(element, y); }

void TChartControl::AxisLimit(int element, float value)
{
    if (m_block.AxisLimit(element, value))
        Redraw();
}

void TChartControl::DataBlockClose(int element, int value)
{
    if (m_block.DataBlockClose(element, value))
        Redraw();
}

void TChartControl::ChartFileName(const std::string &name)
{
    ChartDocument document;
    try {
        document = ReadChartFile(QString::fromStdString(name));
    } catch (const ChartFileError &error) {
        throw ChartPropertyError(ChartProperty::ChartFileName, error.what());
    }
    m_block.Replace(document.content);
    m_caption = document.caption;
    SetSettings(document.settings);
}

void TChartControl::Visible(bool visible) { setVisible(visible); }

void TChartControl::SetCaption(const QString &caption)
{
    m_caption = caption;
    Redraw();
}

ChartDocument TChartControl::Document() const { return {m_caption, m_block.Content(), m_settings}; }

void TChartControl::SetSettings(const ChartSettings &settings)
{
    m_settings = settings;
    ShowSettings();
    Redraw();
}

void TChartControl::ShowSettings()
{
    for (std::size_t i = 0; i < std::size(TypeEntries); ++i)
        m_typeActions[static_cast<qsizetype>(i)]->setChecked(TypeEntries[i].type == m_settings.type);
    m_gridAction->setChecked(m_settings.grid);
    m_legendAction->setChecked(m_settings.legend);
}

void TChartControl::Redraw() { DrawChart(*m_chart, Document()); }

void TChartControl::SaveChartFile(const QString &path) const { WriteChartFile(path, Document()); }

void TChartControl::ExportPicture(const QString &path, PictureFormat format) const
{
    WriteWholeFile(path, ChartPicture(*m_view, format, m_caption));
}

QImage TChartControl::Picture() const { return ChartImage(*m_view); }

QString TChartControl::DataText() const { return ChartDataText(m_block.Content()); }

void TChartControl::Print(QPrinter &printer) const { PrintChart(*m_view, printer); }

void TChartControl::CopyPicture() const { QGuiApplication::clipboard()->setImage(Picture()); }

void TChartControl::CopyData() const { QGuiApplication::clipboard()->setText(DataText()); }

void TChartControl::ZoomBack() { m_chart->zoomReset(); }

void TChartControl::ShowMenu(const QPoint &globalPosition) { m_menu->popup(globalPosition); }

void TChartControl::ShowFailure(const QString &message)
{
    QMessageBox::warning(this, window()->windowTitle(), message);
}

void TChartControl::SaveChartFileClick()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("Save chart"), m_caption, tr("Chart (*.CHF)"));
    if (name.isEmpty())
        return;
    try {
        SaveChartFile(WithSuffix(name, "CHF"));
    } catch (const ChartFileError &error) {
        ShowFailure(QString::fromStdString(error.what()));
    }
}

void TChartControl::ExportClick(PictureFormat format)
{
    const PictureKind &kind = KindOf(format);
    const QString name = QFileDialog::getSaveFileName(this, tr("Export chart"), m_caption, tr(kind.filter));
    if (name.isEmpty())
        return;
    try {
        ExportPicture(WithSuffix(name, kind.suffix), format);
    } catch (const ChartFileError &error) {
        ShowFailure(QString::fromStdString(error.what()));
    }
}

void TChartControl::PrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_caption);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}

} // namespace Chartfrm
