// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Chartfrm/ShownResult.h"

#include <QChartView>

namespace StudyWindow {

// A chart of a study's results. It keeps readable in a small window, as the
// chart windows do, and exports, prints and copies as a picture.
class TStudyChartView : public QChartView, public Chartfrm::ShownResult {
    Q_OBJECT
public:
    using QChartView::QChartView;

    QString Title() const override;
    void Export(const Chartfrm::ExportPlace &place) const override;
    bool Print(QPrinter &printer) const override;
    void Copy() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace StudyWindow
