// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TChart: a chart window, an MDI child of the frame holding one chart
// control that fills it. It has no menu; while it is the active window it
// asks for the frame's Edit menu to be disabled (EditMenuEnabled(false)) and
// enables it again when another window becomes active or it closes. Closing
// it frees it. Make new ones through TChartWindowHost.

#include <QMdiSubWindow>

#include "Ecoform/charts/ChartWindowHost.h"
#include "TChartControl.h"

namespace Ecoform {
class TDialogs;
}

namespace Chartfrm {

class TChart : public QMdiSubWindow, public Ecoform::ChartWindow {
    Q_OBJECT
public:
    explicit TChart(Ecoform::TDialogs &dialogs, QWidget *parent = nullptr);
    ~TChart() override;

    TChartControl *ChartControl1;

    void SetCaption(const std::string &caption) override;
    void SetSaveFolder(const std::string &folder) override;
    Ecoform::ChartControl &Control() override;
    void MakeVisible() override;

signals:
    void EditMenuEnabled(bool enabled);
    // The User's Guide section the chart asks for.
    void GuideRequested(const QString &section);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormActivate();
    void FormDeactivate();
};

} // namespace Chartfrm
