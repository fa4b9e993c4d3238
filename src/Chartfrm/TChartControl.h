#pragma once

// TChartControl: the chart control of a chart window. Chart building fills
// it through Ecoform::ChartControl; ChartFileName reads a chart file into it.
// It has its own tool bar (top right, above the title) and
// right-button menu: chart type, grid, legend, zoom back (drag a rectangle
// with the left button to zoom in), print, save as a chart file, export as
// PNG, SVG or PDF, copy the picture or the data.
//
// Its operations throw Ecoform::ChartPropertyError for a value they cannot
// take; a chart file that cannot be read gives index 76 and the reason. The methods below the operations are what the tool bar does
// without its dialogs, so that other code and tests can do the same.

#include <QImage>
#include <QString>
#include <QWidget>

#include "ChartDocument.h"
#include "ChartPictures.h"
#include "Ecoform/ChartControl.h"
#include "Ecoform/ChartDataBlock.h"

class QAction;
class QChart;
class QMenu;
class QPrinter;

namespace Chartfrm {

class ChartView;

class TChartControl : public QWidget, public Ecoform::ChartControl {
    Q_OBJECT
public:
    explicit TChartControl(QWidget *parent = nullptr);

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
    ChartDocument Document() const;
    void SetSettings(const ChartSettings &settings);

    // These throw ChartFileError when the file cannot be written.
    void SaveChartFile(const QString &path) const;
    void ExportPicture(const QString &path, PictureFormat format) const;

    QImage Picture() const; // the chart as shown, at its size
    QString DataText() const;
    void Print(QPrinter &printer) const;
    void CopyPicture() const;
    void CopyData() const;
    void ZoomBack();

private:
    QAction *AddAction(const QString &name, const QString &text, const QString &icon);
    void CreateActions();
    void ShowSettings();
    void Redraw();
    void ShowMenu(const QPoint &globalPosition);
    void ShowFailure(const QString &message);

    // The tool bar's commands, with their dialogs.
    void SaveChartFileClick();
    void ExportClick(PictureFormat format);
    void PrintClick();

    Ecoform::ChartDataBlock m_block;
    ChartSettings m_settings;
    QString m_caption;
    QChart *m_chart;
    ChartView *m_view;
    QMenu *m_menu;
    QList<QAction *> m_typeActions;
    QAction *m_gridAction = nullptr;
    QAction *m_legendAction = nullptr;
};

} // namespace Chartfrm
