// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "RecordsCommands.h"
#include "Records/RecordsImport.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

namespace Ecoform {
class TDialogs;
class TFileSystem;
struct TSharedFileItems;
} // namespace Ecoform

namespace StudyWindow {
class TStudyTable;
} // namespace StudyWindow

namespace RecordsWindow {

// The menus the frame shows in place of its File and Edit menus while the
// records window is active.
struct TRecordsMenus {
    QMenu *file = nullptr;
    QMenu *edit = nullptr;
};

// An import of field records: each parameter's estimate per season and over
// all seasons with its standard error, sample size and note, the form's
// verdict on the estimates over all seasons, and a command that opens them
// in a new document window. Its table exports as the very file
// quillmere-records writes.
class TRecordsChild : public QWidget {
    Q_OBJECT
public:
    TRecordsChild(Ecoform::TDialogs &dialogs, const Ecoform::TSharedFileItems &fileItems,
                  Records::TRecordsImport import, QWidget *parent = nullptr);
    ~TRecordsChild() override;

    const Records::TRecordsImport &Import() const { return m_import; }
    StudyWindow::TStudyTable *Table() const { return m_table; }
    TRecordsMenus Menus() const { return m_menus; }

    void Export();
    void Print();
    void Copy();
    void NewDocument();

signals:
    // The estimates over all seasons are to be typed into a new document.
    void NewDocumentRequested(const Records::TValues &values);

private:
    void BuildMenus(const Ecoform::TSharedFileItems &fileItems);
    QAction *Item(TRecordsItem item) const { return m_items[static_cast<std::size_t>(item)]; }
    QString OfferedName() const;

    Ecoform::TDialogs &m_dialogs;
    Records::TRecordsImport m_import;
    TRecordsMenus m_menus;
    std::array<QAction *, RecordsItemCount> m_items{};
    StudyWindow::TStudyTable *m_table = nullptr;
};

// File > Import Field Records...: asks for the files and seasons, imports
// them and shows the estimates in a new records window in mdiArea; a
// refused import is said in an error box and opens nothing.
TRecordsChild *ImportFieldRecords(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &files,
                                  const Ecoform::TSharedFileItems &fileItems, QMdiArea &mdiArea, QWidget *parent);

} // namespace RecordsWindow
