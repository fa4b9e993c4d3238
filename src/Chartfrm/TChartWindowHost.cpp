// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartWindowHost.h"

#include <QMdiArea>
#include <QMessageBox>

#include "Ecoform/ui/TDialogs.h"
#include "TChart.h"

namespace Chartfrm {

TChartWindowHost::TChartWindowHost(QMdiArea &area, Ecoform::TDialogs &dialogs, QObject *parent)
    : QObject(parent), m_area(area), m_dialogs(dialogs)
{
}

TChart *TChartWindowHost::NewChart()
{
    auto *chart = new TChart(m_dialogs);
    m_area.addSubWindow(chart);
    // Sent before show(), because showing can activate the window and make it emit
    // EditMenuEnabled(false). A listener that connects in its slot still gets that signal.
    emit ChartWindowCreated(chart);
    chart->show();
    return chart;
}

Ecoform::ChartWindow *TChartWindowHost::CreateChartWindow() { return NewChart(); }

void TChartWindowHost::ShowException(const std::string &text)
{
    // The top-level window around the area is the parent, so the box belongs to the whole frame.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Exception"), QString::fromStdString(text), QMessageBox::Ok,
                    m_area.window());
    box.setObjectName(QStringLiteral("ExceptionMessage"));
    m_dialogs.Exec(box);
}

TChart *TChartWindowHost::OpenChartFile(const QString &name)
{
    TChart *chart = NewChart();
    // NewChart has already shown the window, so an exception here skips only MakeVisible.
    chart->ChartControl1->ChartFileName(name.toStdString());
    chart->MakeVisible();
    return chart;
}

} // namespace Chartfrm
