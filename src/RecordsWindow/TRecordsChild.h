// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <thread>

#include "RecordsCommands.h"
#include "Records/RecordsImport.h"
#include "Studies/RecordsResamples.h"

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
// quillmere-records writes. The import runs on a thread of its own while
// the window says so; closing the window stops it.
class TRecordsChild : public QWidget {
    Q_OBJECT
public:
    // The file system is main()'s and outlives the window.
    TRecordsChild(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &files, const Ecoform::TSharedFileItems &fileItems,
                  const Records::TRecordsRequest &request, QWidget *parent = nullptr);
    ~TRecordsChild() override;

    // Once imported: the import, and its table.
    const std::optional<Records::TRecordsImport> &Import() const { return m_import; }
    StudyWindow::TStudyTable *Table() const { return m_table; }
    TRecordsMenus Menus() const { return m_menus; }

    void Export();
    void Print();
    void Copy();
    void NewDocument();

signals:
    // The estimates over all seasons are to be typed into a new document,
    // whose uncertainty studies may draw from the bootstrap's resamples (null
    // when the import drew none).
    void NewDocumentRequested(const Records::TValues &values,
                              const std::shared_ptr<const Studies::TRecordsResamples> &resamples);
    // The import ended: shown, or refused in an error box and the window closed.
    void ImportEnded();

private:
    void BuildMenus(const Ecoform::TSharedFileItems &fileItems);
    void Finish(std::variant<Records::TRecordsImport, Records::TImportRefusal> result);
    void ShowImport();
    QAction *Item(TRecordsItem item) const { return m_items[static_cast<std::size_t>(item)]; }
    QString OfferedName() const;

    Ecoform::TDialogs &m_dialogs;
    std::string m_breedersName;
    std::optional<Records::TRecordsImport> m_import;
    TRecordsMenus m_menus;
    std::array<QAction *, RecordsItemCount> m_items{};
    QLabel *m_status = nullptr;
    QLabel *m_sources = nullptr;
    QLabel *m_formState = nullptr;
    StudyWindow::TStudyTable *m_table = nullptr;
    QWidget *m_buttons = nullptr;
    std::jthread m_worker; // last: it stops and ends before the rest goes
};

// File > Import Field Records...: asks for the files and seasons and opens
// a records window in mdiArea that imports them; nothing when the dialog is
// cancelled.
TRecordsChild *ImportFieldRecords(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &files,
                                  const Ecoform::TSharedFileItems &fileItems, QMdiArea &mdiArea, QWidget *parent);

} // namespace RecordsWindow
