// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>


namespace StudyWindow {

// A study table's cells: a number sorts as a number and shows as the study
// files write it; anything else shows and sorts as text.
struct TTableData {
    QStringList header;
    QList<QList<QVariant>> rows;
};

// The cells of a large table, made as they are shown: a sweep may hold a
// million points, far too many to keep as a cell each.
struct TTableSource {
    QStringList header;
    int rows = 0;
    std::function<QVariant(int row, int column)> cell;
};

TTableSource SourceOf(TTableData data);

// A table of study results: sortable by any column, selectable, and copied
// as TAB-separated text with its header.
class TStudyTable : public QTableView {
    Q_OBJECT
public:
    TStudyTable(const QString &name, TTableSource source, QWidget *parent = nullptr);

    // The rows in the order shown, with the header; separator TAB or comma
    // (a CSV field that needs it is quoted).
    QString Text(QChar separator) const;
    // The selected cells, or the whole table when none is selected.
    QString SelectionText() const;
    void CopySelection() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString RowsText(QChar separator, bool selectedOnly) const;
};

} // namespace StudyWindow
