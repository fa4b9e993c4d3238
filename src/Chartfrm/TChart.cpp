// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChart.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace Chartfrm {

namespace {
const QSize FormSize(621, 437);
}

TChart::TChart(Ecoform::TDialogs &dialogs, QWidget *parent)
    : QMdiSubWindow(parent), ChartControl1(new TChartControl(dialogs))
{
    setObjectName(QStringLiteral("Chart"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Chart"));
    // The layout of the sub-window keeps the control on the whole client area.
    setWidget(ChartControl1);
    resize(FormSize);
    connect(ChartControl1, &TChartControl::GuideRequested, this, &TChart::GuideRequested);
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
            FormActivate();
        else if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
            FormDeactivate();
    });
}

// The base class still reports a change of state while it is destroyed, when
// this is no longer a TChart.
TChart::~TChart()
{
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
}

void TChart::SetCaption(const std::string &caption)
{
    const QString text = QString::fromStdString(caption);
    setWindowTitle(text);
    ChartControl1->SetCaption(text);
}

void TChart::SetSaveFolder(const std::string &folder) { ChartControl1->SetSaveFolder(QString::fromStdString(folder)); }

Ecoform::ChartControl &TChart::Control() { return *ChartControl1; }

void TChart::MakeVisible()
{
    show();
    raise();
    if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
}

void TChart::closeEvent(QCloseEvent *event)
{
    if (isActiveWindow() || (windowState() & Qt::WindowActive))
        FormDeactivate();
    QMdiSubWindow::closeEvent(event);
}

void TChart::FormActivate() { emit EditMenuEnabled(false); }

void TChart::FormDeactivate() { emit EditMenuEnabled(true); }

} // namespace Chartfrm
