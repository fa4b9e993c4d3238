// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TChartControl: the chart control of a chart window. Chart building fills
// it through Ecoform::ChartControl; ChartFileName reads a chart file into it.
// It has its own tool bar (top right, above the title) and right-button
// menu: chart type, grid, legend, logarithmic y axis, zoom back (drag a rectangle with the left
// button to zoom in), print, print preview, save as a chart file, export
// the picture (PNG, SVG, PDF) or the data (TSV, CSV), copy (Ctrl+C: the
// picture and the data as text). Every dialog goes through TDialogs.
//
// Its operations throw Ecoform::ChartPropertyError for a value they cannot
// take; a chart file that cannot be read gives index 76 and the reason. The
// methods below the operations are what the tool bar does without its
// dialogs, so that other code and tests can do the same.

#include <QImage>
#include <functional>
#include <QString>
#include <QWidget>

#include "ChartDataText.h"
#include "ChartDocument.h"
#include "ChartPictures.h"
#include "Ecoform/charts/ChartControl.h"
#include "Ecoform/charts/ChartDataBlock.h"

class QAction;
class QChart;
class QMenu;
class QPrinter;
class QToolBar;

namespace Ecoform {
class TDialogs;
}

namespace Chartfrm {

class TChartView;

// The control's commands, one action each, shared by tool bar and menu.
struct ChartActions {
    QList<QAction *> types; // in the order of ChartType
    QAction *grid;
    QAction *legend;
    QAction *logarithmic;
    QAction *zoomBack;
    QAction *print;
    QAction *printPreview;
    QAction *save;
    QAction *exportPicture;
    QAction *exportData;
    QAction *copy;
    QAction *copyPicture;
    QAction *copyData;
    // Shown while the chart draws a negative or an infinite size: opens the
    // User's Guide where it says what they mean.
    QAction *sizesGuide;
};

class TChartControl : public QWidget, public Ecoform::ChartControl {
    Q_OBJECT
public:
    explicit TChartControl(Ecoform::TDialogs &dialogs, QWidget *parent = nullptr);

    void DataBlockOpen(int element, std::uint32_t value) override;
    void SeriesLegend(int element, const std::string &text) override;
    void ThisSerie(int series) override;
    void ThisPoint(int point) override;
    void PointX(int element, float x) override;
    void PointY(int element, float y) override;
    void AxisLimit(int element, float value) override;
    void DataBlockClose(int element, int value) override;
    void ChartFileName(const std::string &name) override;
    void Visible(bool visible) override;

    // The title drawn over the chart and kept in its file.
    void SetCaption(const QString &caption);
    // Where the save and export dialogs start.
    void SetSaveFolder(const QString &folder);
    ChartDocument Document() const;
    void SetSettings(const ChartSettings &settings);
    const ChartActions &Actions() const { return m_actions; }

    // What the exports write.
    QByteArray PictureFile(PictureFormat format, const PictureSize &size) const;
    QByteArray DataFile(DataFormat format) const;
    // These throw ChartFileError when the file cannot be written.
    void SaveChartFile(const QString &path) const;
    void ExportPicture(const QString &path, PictureFormat format, const PictureSize &size) const;
    void ExportData(const QString &path, DataFormat format) const;

    // The window's own picture: its size times the device pixel ratio.
    PictureSize WindowSize() const;
    QImage Picture() const; // at the window's size
    QImage Picture(const PictureSize &size) const;
    QString DataText() const;
    void Print(QPrinter &printer) const;
    void Copy() const;
    void CopyPicture() const;
    void CopyData() const;
    void ZoomBack();

signals:
    // The User's Guide section a command of the chart asks for.
    void GuideRequested(const QString &section);

private:
    QAction *AddAction(const QString &name, const QString &text, const QString &icon);
    void CreateActions();
    QToolBar *BuildToolBar(); // and the right-button menu
    void ShowSettings();
    void Redraw();
    void ShowMenu(const QPoint &globalPosition);
    QString StartFolder() const;

    // The tool bar's commands, with their dialogs.
    void SaveChartFileClick();
    void ExportPictureClick();
    void ExportDataClick();
    void PrintClick();
    void PrintPreviewClick();

    Ecoform::TDialogs &m_dialogs;
    Ecoform::ChartDataBlock m_block;
    ChartSettings m_settings;
    QString m_caption;
    QString m_saveFolder;
    QChart *m_chart;
    TChartView *m_view;
    QMenu *m_menu;
    ChartActions m_actions{};
};

} // namespace Chartfrm
