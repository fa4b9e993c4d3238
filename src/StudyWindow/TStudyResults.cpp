// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyResults.h"

#include "TStudyChartView.h"
#include "TStudyTable.h"

#include "Chartfrm/ChartAccessibility.h"
#include "Chartfrm/ChartDrawing.h"
#include "Ecoform/ui/SizesNote.h"

#include <QApplication>
#include <QLegend>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QValueAxis>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace StudyWindow {

namespace {

// What a screen reader says of a chart: its series and the axes' spans.
QString ChartInWords(const QChart &chart)
{
    // The series as the legend names them: the bands, kept off it, are
    // told of by the page's note.
    QStringList names;
    for (QAbstractSeries *series : chart.series()) {
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            QStringList labels;
            for (QBarSet *set : bars->barSets())
                labels << set->label();
            if (chart.legend()->reverseMarkers())
                std::reverse(labels.begin(), labels.end());
            names << labels;
        } else if (!Chartfrm::IsLeftOutOfLegend(*series) && !series->name().isEmpty()) {
            names << series->name();
        }
    }
    QString words = "Series " + names.join(", ") + ".";
    for (QAbstractAxis *axis : chart.axes()) {
        if (auto *values = qobject_cast<QValueAxis *>(axis))
            words += QString(" %1 from %2 to %3.").arg(values->titleText()).arg(values->min()).arg(values->max());
    }
    return words;
}

Chartfrm::ShownResult *ResultIn(QWidget *widget) { return dynamic_cast<Chartfrm::ShownResult *>(widget); }

// A chart gets twice a table's width: a table's wide columns would
// otherwise take most of the page. The stretch keeps the shares as the
// window is resized.
void ShareWidth(QSplitter &page)
{
    QList<int> shares;
    for (int i = 0; i < page.count(); ++i) {
        const int share = qobject_cast<QChartView *>(page.widget(i)) ? 2 : 1;
        page.setStretchFactor(i, share);
        shares << share * 1000;
    }
    page.setSizes(shares);
}

// The splitter keeps its children in an order of its own, which a screen
// reader follows; raised in turn they come in the order shown.
void AddView(QSplitter &page, QWidget *view)
{
    page.addWidget(view);
    ShareWidth(page);
    for (int i = 0; i < page.count(); ++i)
        page.widget(i)->raise();
}

} // namespace

TStudyResults::TStudyResults(QWidget *parent) : QTabWidget(parent)
{
    setObjectName("StudyResults");
    setDocumentMode(true);
}

QSplitter *TStudyResults::AddPage(const QString &name, const QString &title, const QString &note)
{
    auto *page = new QWidget;
    page->setObjectName(name + "Page");
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    if (!note.isEmpty()) {
        auto *label = new QLabel(note, page);
        label->setObjectName(name + "Note");
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        layout->addWidget(label);
    }
    auto *views = new QSplitter(Qt::Horizontal, page);
    views->setObjectName(name + "Views");
    views->setChildrenCollapsible(false);
    layout->addWidget(views, 1);
    addTab(page, title);
    return views;
}

QChartView *TStudyResults::AddChart(QSplitter *page, const QString &name, QChart *chart)
{
    Chartfrm::InstallChartAccessibility();
    auto *view = new TStudyChartView(chart, page);
    view->setObjectName(name);
    view->setAccessibleName(Chartfrm::ChartTitle(*chart));
    view->setAccessibleDescription(ChartInWords(*chart));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setMinimumSize(160, 120);
    AddView(*page, view);
    return view;
}

TStudyTable *TStudyResults::AddTable(QSplitter *page, const QString &name, Studies::TResultTable source)
{
    auto *table = new TStudyTable(name, std::move(source), page);
    // Named as its page: export offers the name as the file's.
    table->setAccessibleName(tabText(indexOf(page->parentWidget())));
    table->setMinimumSize(120, 80);
    AddView(*page, table);
    return table;
}

void TStudyResults::AddSizesNote(QSplitter *page, Ecoform::TUnusualSizes sizes)
{
    if (!sizes.Any())
        return;
    QWidget *shown = page->parentWidget();
    QLabel *note = Ecoform::NewSizesNote(shown, page->objectName() + "SizesNote");
    Ecoform::SetSizesNote(*note, QString::fromStdString(Ecoform::UnusualSizesNote(sizes)));
    connect(note, &QLabel::linkActivated, this, &TStudyResults::GuideRequested);
    auto *layout = static_cast<QVBoxLayout *>(shown->layout());
    layout->insertWidget(layout->indexOf(page), note);
}

void TStudyResults::TurnPage(int by)
{
    if (count() == 0)
        return;
    setCurrentIndex(((currentIndex() + by) % count() + count()) % count());
    // The focus would stay on the page that went out of sight.
    tabBar()->setFocus();
}

void TStudyResults::AddRunAgain(QSplitter *page)
{
    QWidget *shown = page->parentWidget();
    auto *runAgain = new QPushButton("Run Again", shown);
    runAgain->setObjectName(shown->objectName() + "RunAgain");
    connect(runAgain, &QPushButton::clicked, this, &TStudyResults::RunAgainRequested);
    auto *layout = static_cast<QVBoxLayout *>(shown->layout());
    layout->insertWidget(layout->indexOf(page), runAgain, 0, Qt::AlignLeft);
}

Chartfrm::ShownResult *TStudyResults::ActiveView() const
{
    for (QWidget *focused = QApplication::focusWidget(); focused; focused = focused->parentWidget()) {
        if (Chartfrm::ShownResult *shown = ResultIn(focused); shown && isAncestorOf(focused))
            return shown;
    }
    QWidget *page = currentWidget();
    if (!page)
        return nullptr;
    for (QWidget *child : page->findChildren<QWidget *>())
        if (Chartfrm::ShownResult *shown = ResultIn(child))
            return shown;
    return nullptr;
}

} // namespace StudyWindow
