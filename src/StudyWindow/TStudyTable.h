// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

#include "Studies/ResultTable.h"

namespace StudyWindow {

// A table of study results: the cells of the study file it is saved in,
// made as they are shown (a sweep may hold a million points), headed by
// the columns' captions; sortable by any column, selectable, and copied as
// TAB-separated text with its header.
class TStudyTable : public QTableView {
    Q_OBJECT
public:
    TStudyTable(const QString &name, Studies::TResultTable source, QWidget *parent = nullptr);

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
