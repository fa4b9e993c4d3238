// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TChartWindowHost: makes the chart windows of one MDI area.
//
//   TChartWindowHost host(*mdiArea, dialogs);
//   Ecoform::CreateAllCharts(host, {*engine.Data, GenerationsRun, caption});
//   TChart *chart = host.OpenChartFile(name);  // File Open of a ".CHF" name
//
// Connect ChartWindowCreated to follow every new window (for its
// EditMenuEnabled signal).

#include <QObject>
#include <QString>

#include "Ecoform/charts/ChartWindowHost.h"

class QMdiArea;

namespace Ecoform {
class TDialogs;
}

namespace Chartfrm {

class TChart;

class TChartWindowHost : public QObject, public Ecoform::ChartWindowHost {
    Q_OBJECT
public:
    TChartWindowHost(QMdiArea &area, Ecoform::TDialogs &dialogs, QObject *parent = nullptr);

    // A new chart window in the area, shown, captioned "Chart".
    Ecoform::ChartWindow *CreateChartWindow() override;
    void ShowException(const std::string &text) override;

    // A new chart window showing the chart file `name`. When the file cannot
    // be read the window stays open, empty, and Ecoform::ChartPropertyError
    // is thrown (index 76; what() ends with the reason).
    TChart *OpenChartFile(const QString &name);

signals:
    void ChartWindowCreated(Chartfrm::TChart *chart);

private:
    TChart *NewChart();
    QMdiArea &m_area;
    Ecoform::TDialogs &m_dialogs;
};

} // namespace Chartfrm
