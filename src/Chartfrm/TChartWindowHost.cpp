#include "TChartWindowHost.h"

#include <QMdiArea>
#include <QMessageBox>

#include "TChart.h"

namespace Chartfrm {

TChartWindowHost::TChartWindowHost(QMdiArea &area, QObject *parent) : QObject(parent), m_area(area) {}

TChart *TChartWindowHost::NewChart()
{
    auto *chart = new TChart;
    m_area.addSubWindow(chart);
    emit ChartWindowCreated(chart);
    chart->show();
    return chart;
}

Ecoform::ChartWindow *TChartWindowHost::CreateChartWindow() { return NewChart(); }

void TChartWindowHost::ShowException(const std::string &text)
{
    QMessageBox::warning(m_area.window(), QStringLiteral("Exception"), QString::fromStdString(text), QMessageBox::Ok);
}

TChart *TChartWindowHost::OpenChartFile(const QString &name)
{
    TChart *chart = NewChart();
    chart->ChartControl1->ChartFileName(name.toStdString());
    chart->MakeVisible();
    return chart;
}

} // namespace Chartfrm
