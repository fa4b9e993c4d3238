// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the three charts of a default run side by side into one PNG:
//   QT_QPA_PLATFORM=offscreen chart-picture docs/charts.png

#include <QApplication>
#include <QMdiArea>
#include <QPainter>
#include <cstdio>

#include "Chartfrm/TChart.h"
#include "Chartfrm/TChartWindowHost.h"
#include "Ecoform/ui/TDialogs.h"
#include "testsupport/DefaultRun.h"
#include "Ecoform/charts/ChartBuilding.h"

// Builds the charts in a host on an MDI area and paints their pictures in one row on a white
// sheet. The ChartWindowCreated handler has to be connected before CreateAllCharts runs, since it
// alone fills the list of charts. The exit status is 2 for wrong arguments, 1 when the sheet
// cannot be saved and 0 otherwise.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: chart-picture OUTPUT.png\n");
        return 2;
    }
    QMdiArea area;
    area.resize(2000, 600);
    area.show();
    Ecoform::TModalDialogs dialogs;
    Chartfrm::TChartWindowHost host(area, dialogs);
    QList<Chartfrm::TChart *> charts;
    QObject::connect(&host, &Chartfrm::TChartWindowHost::ChartWindowCreated,
                     [&charts](Chartfrm::TChart *chart) { charts.append(chart); });
    EcoformTesting::DefaultRun run;
    Ecoform::CreateAllCharts(host, {*run.engine.Data, run.generations, "Breeding Group Data -- 1"});

    // Gene correlations, fixation indices, effective sizes: the menu's order.
    QList<QImage> pictures;
    for (auto it = charts.rbegin(); it != charts.rend(); ++it)
        pictures.append((*it)->ChartControl1->Picture());
    const int gap = 8;
    // Room for three pictures of the first one's size with a gap around each: at 600 pixels wide
    // the sheet is 1832, and the pictures start at 8, 616 and 1224.
    QImage sheet(pictures[0].width() * 3 + gap * 4, pictures[0].height() + gap * 2, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < pictures.size(); ++i)
        painter.drawImage(gap + i * (pictures[0].width() + gap), gap, pictures[i]);
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
