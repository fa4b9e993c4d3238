// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Chartfrm/ShownResult.h"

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
// as TAB-separated text with its header. It exports and prints as text.
class TStudyTable : public QTableView, public Chartfrm::ShownResult {
    Q_OBJECT
public:
    TStudyTable(const QString &name, TTableSource source, QWidget *parent = nullptr);

    // Named after its page.
    QString Title() const override { return accessibleName(); }
    void Export(const Chartfrm::ExportPlace &place) const override;
    bool Print(QPrinter &printer) const override;
    void Copy() const override { CopySelection(); }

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
