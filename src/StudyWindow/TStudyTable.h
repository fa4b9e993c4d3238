// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Chartfrm/ShownResult.h"

#include <QTableView>

#include "Studies/ResultTable.h"

namespace StudyWindow {

// A table of study results: the cells of the study file it is saved in,
// made as they are shown (a sweep may hold a million points), headed by
// the columns' captions; sortable by any column, selectable, and copied as
// TAB-separated text with its header. It exports and prints as text.
class TStudyTable : public QTableView, public Chartfrm::ShownResult {
    Q_OBJECT
public:
    TStudyTable(const QString &name, Studies::TResultTable source, QWidget *parent = nullptr);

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
