// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyChartView.h"

#include "Chartfrm/ChartDrawing.h"
#include "Chartfrm/ChartPictures.h"
#include "Chartfrm/ResultExport.h"

#include <QApplication>
#include <QClipboard>
#include <QPrinter>
#include <QResizeEvent>

namespace StudyWindow {

namespace {

// Shows a study's chart and gives it out as a picture file, a print or a clipboard image. Export
// and Copy take their size from ShownSize, so a picture follows the window's present size and its
// screen's pixel ratio, while Print hands over the viewport's size alone.
Chartfrm::PictureSize ShownSize(const QChartView &view)
{
    return Chartfrm::WindowPictureSize(view.viewport()->size(), view.devicePixelRatioF());
}

} // namespace

QString TStudyChartView::Title() const
{
    return Chartfrm::ChartTitle(*chart());
}

void TStudyChartView::Export(const Chartfrm::ExportPlace &place) const
{
    // One name serves both the offered file and the picture itself, so the lambda takes its own
    // copy.
    const QString name = place.name + " " + Title();
    Chartfrm::ExportPicture({place.dialogs, place.parent, place.folder, name}, "Export chart", ShownSize(*this),
                            [this, name](Chartfrm::PictureFormat format, const Chartfrm::PictureSize &size) {
                                return Chartfrm::ChartPicture(*chart(), format, name, size);
                            });
}

bool TStudyChartView::Print(QPrinter &printer) const
{
    printer.setColorMode(QPrinter::Color);
    Chartfrm::PrintChart(*chart(), viewport()->size(), printer);
    return true;
}

void TStudyChartView::Copy() const
{
    QApplication::clipboard()->setImage(Chartfrm::ChartImage(*chart(), ShownSize(*this)));
}

void TStudyChartView::resizeEvent(QResizeEvent *event)
{
    // The chart is adapted to the new size before the base class resizes it to the view.
    Chartfrm::FitChartToSize(*chart(), event->size());
    QChartView::resizeEvent(event);
}

} // namespace StudyWindow
