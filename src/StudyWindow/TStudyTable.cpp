// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyTable.h"

#include "StudyNumber.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <set>

namespace StudyWindow {

namespace {

constexpr int SortRole = Qt::UserRole + 1;

QStandardItem *CellItem(const QVariant &cell)
{
    auto *item = new QStandardItem;
    item->setEditable(false);
    if (cell.typeId() == QMetaType::Double || cell.typeId() == QMetaType::Int) {
        const double value = cell.toDouble();
        item->setText(StudyNumber(value));
        item->setData(value, SortRole);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        item->setText(cell.toString());
        item->setData(cell.toString(), SortRole);
        // A long message is read whole in the tool tip, the column kept narrow.
        item->setToolTip(cell.toString());
    }
    return item;
}

QString Field(const QString &text, QChar separator)
{
    if (separator != u',' || !(text.contains(u',') || text.contains(u'"') || text.contains(u'\n')))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

} // namespace

TStudyTable::TStudyTable(const QString &name, const TTableData &data, QWidget *parent)
    : QTableView(parent), cells(new QStandardItemModel(this))
{
    setObjectName(name);
    cells->setHorizontalHeaderLabels(data.header);
    for (const QList<QVariant> &row : data.rows) {
        QList<QStandardItem *> items;
        for (const QVariant &cell : row)
            items << CellItem(cell);
        cells->appendRow(items);
    }
    auto *sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(cells);
    sorted->setSortRole(SortRole);
    setModel(sorted);
    setSortingEnabled(true);
    sortByColumn(-1, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    // Columns fit what they hold, measured on the first rows only: a sweep
    // may have many thousands. The user may widen them after.
    horizontalHeader()->setResizeContentsPrecision(200);
    resizeColumnsToContents();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setVisible(false);
}

QString TStudyTable::RowsText(QChar separator, bool selectedOnly) const
{
    const QAbstractItemModel *shown = QTableView::model();
    std::set<int> rows, columns;
    if (selectedOnly) {
        for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
            rows.insert(index.row());
            columns.insert(index.column());
        }
    }
    if (rows.empty()) {
        for (int row = 0; row < shown->rowCount(); ++row)
            rows.insert(row);
        for (int column = 0; column < shown->columnCount(); ++column)
            columns.insert(column);
    }
    QString text;
    const auto line = [&](auto cell) {
        QStringList fields;
        for (int column : columns)
            fields << Field(cell(column), separator);
        text += fields.join(separator) + u'\n';
    };
    line([&](int column) { return shown->headerData(column, Qt::Horizontal).toString(); });
    for (int row : rows)
        line([&](int column) { return shown->index(row, column).data().toString(); });
    return text;
}

QString TStudyTable::Text(QChar separator) const
{
    return RowsText(separator, false);
}

QString TStudyTable::SelectionText() const
{
    return RowsText(u'\t', true);
}

void TStudyTable::CopySelection() const
{
    QApplication::clipboard()->setText(SelectionText());
}

void TStudyTable::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace StudyWindow
