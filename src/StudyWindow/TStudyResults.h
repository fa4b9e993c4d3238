// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>

#include "Studies/ResultTable.h"

class QChart;
class QChartView;
class QSplitter;

namespace Chartfrm {
class ShownResult;
}

namespace StudyWindow {

class TStudyTable;

// The results of a finished study: pages of charts and tables. Print, Copy
// and Export act on the active view: the one with the focus, or else the
// first of the page shown.
class TStudyResults : public QTabWidget {
    Q_OBJECT
public:
    explicit TStudyResults(QWidget *parent = nullptr);

    // A page with an optional line of text above its views, side by side.
    QSplitter *AddPage(const QString &name, const QString &title, const QString &note = {});
    QChartView *AddChart(QSplitter *page, const QString &name, QChart *chart);
    TStudyTable *AddTable(QSplitter *page, const QString &name, Studies::TResultTable source);

    // The chart or table acted on, or null when there are no results.
    Chartfrm::ShownResult *ActiveView() const;
};

} // namespace StudyWindow
