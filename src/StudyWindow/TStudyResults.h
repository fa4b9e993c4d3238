// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>

#include "Ecoform/report/UnusualSizes.h"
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
    // Above the page's views, when the sizes they show hold a negative or
    // an infinite one: what that means, with a link to the User's Guide.
    void AddSizesNote(QSplitter *page, Ecoform::TUnusualSizes sizes);
    // Under the page's note, for a page that only a new run can fill.
    void AddRunAgain(QSplitter *page);

    // Shows the page by pages on, from the last to the first and back, with
    // the focus on its tab.
    void TurnPage(int by);

    // The chart or table acted on, or null when there are no results.
    Chartfrm::ShownResult *ActiveView() const;

signals:
    // A link to a section of the User's Guide, by its name.
    void GuideRequested(const QString &section);
    void RunAgainRequested();
};

} // namespace StudyWindow
