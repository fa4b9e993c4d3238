// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRecordsChild.h"

#include <sstream>

#include "Chartfrm/ResultExport.h"
#include "Ecoform/ui/FileMenu.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/StandardDialogs.h"
#include "Ecoform/ui/TDialogs.h"
#include "Ecoform/form/QuotedText.h"
#include "Records/EstimatesTable.h"
#include "Records/FieldRecords.h"
#include "StudyWindow/StudyNumber.h"
#include "StudyWindow/TStudyTable.h"
#include "TRecordsDialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace RecordsWindow {

namespace {

using StudyWindow::Utf8;

// Shows one import of field records in a window, from the request to a table that can be exported,
// printed, copied or turned into a new document. The constructor builds the widgets with the
// commands disabled and starts the import on a worker thread. Finish gets the outcome back in the
// window's own thread: a refusal is shown and the window closed, while a result goes to
// ShowImport, which adds the table and enables the commands. The commands use m_import and m_table
// without a test, so they must stay disabled until then.
const std::string Program = std::string(Records::RecordsProgram) + " " QUILLMERE_VERSION;

QString FormLine(const Records::TEstimatesForm &form)
{
    QString line = "The estimates over all seasons in the form: " + Utf8(Records::FormState(form));
    // The second line appears only for a refused value and quotes the text as it was typed, with
    // the form's own message.
    if (const auto refused = form.Typing().refused)
        line += "\n" + Utf8(std::string(Ecoform::EditSymbol(Records::Parameters[*refused]))) + " = "
                + Utf8(form.Typing().typed[*refused]) + " refused: " + Utf8(form.Refusal());
    return line;
}

} // namespace

TRecordsChild::TRecordsChild(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &files,
                             const Ecoform::TSharedFileItems &fileItems, const Records::TRecordsRequest &request,
                             QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_breedersName(request.breeders)
{
    setObjectName("RecordsChild");
    setWindowTitle("Field Records -- " + OfferedName());
    // The menus come first because the button below takes its tips from a menu action and triggers
    // it.
    BuildMenus(fileItems);

    const auto selectable = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setWordWrap(true);
        return label;
    };
    m_status = selectable("RecordsStatus");
    m_status->setText("Importing " + Utf8(Ecoform::QuotedText(request.breeders)) + " and "
                      + Utf8(Ecoform::QuotedText(request.offspring)) + "... (closing the window stops it)");
    m_sources = selectable("RecordsSources");
    m_formState = selectable("RecordsFormState");

    m_buttons = new QWidget(this);
    auto *newDocument = new QPushButton("New &Document", m_buttons);
    newDocument->setObjectName("NewDocumentBtn");
    newDocument->setToolTip(Item(TRecordsItem::NewDocumentItem)->statusTip());
    newDocument->setStatusTip(Item(TRecordsItem::NewDocumentItem)->statusTip());
    connect(newDocument, &QPushButton::clicked, Item(TRecordsItem::NewDocumentItem), &QAction::trigger);
    auto *buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(newDocument);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_status);
    layout->addWidget(m_sources);
    // Holds place 2 in the layout until ShowImport swaps the table in, so widgets added above it
    // would shift that index.
    layout->addStretch(1);
    layout->addWidget(m_formState);
    layout->addWidget(m_buttons);
    for (QAction *item : m_items)
        item->setEnabled(false);
    m_buttons->setEnabled(false);

    // The request is captured as a copy because the caller's may be gone while the import runs.
    // The file system is captured by reference and must outlive the worker.
    m_worker = std::jthread([this, request, &files](std::stop_token stop) {
        // The result owns its form through a unique_ptr and cannot be copied; the shared pointer
        // lets the queued call carry it.
        auto result = std::make_shared<std::variant<Records::TRecordsImport, Records::TImportRefusal>>(
            Records::ImportRecords(request, files, stop));
        // Widgets may be touched only in their own thread, so the result is queued to it. After a
        // stop there is no window left to tell.
        if (!stop.stop_requested())
            QMetaObject::invokeMethod(this, [this, result] { Finish(std::move(*result)); }, Qt::QueuedConnection);
    });
}

TRecordsChild::~TRecordsChild()
{
    // The import may still be under way; it ends before the window goes.
    m_worker.request_stop();
    // The worker uses this window, so it must be joined while the window is still whole. Closing
    // therefore waits until the import notices the stop.
    if (m_worker.joinable())
        m_worker.join();
}

void TRecordsChild::Finish(std::variant<Records::TRecordsImport, Records::TImportRefusal> result)
{
    if (const auto *refusal = std::get_if<Records::TImportRefusal>(&result)) {
        QString message;
        for (const std::string &line : refusal->messages)
            message += (message.isEmpty() ? "" : "\n") + Utf8(line);
        m_status->setText(message);
        Ecoform::ShowErrorBox(m_dialogs, this, message);
        emit ImportEnded();
        // The parent is the MDI subwindow, which is set to delete itself on closing and takes this
        // window with it, so nothing here is used afterwards.
        if (QWidget *window = parentWidget())
            window->close();
        return;
    }
    // Stored before ImportEnded is emitted, so that receivers find the table shown and the
    // commands enabled.
    m_import = std::move(std::get<Records::TRecordsImport>(result));
    ShowImport();
    emit ImportEnded();
}

void TRecordsChild::ShowImport()
{
    m_status->setText(m_import->skippedRows > 0
                          ? Utf8(Records::BadRowsText(m_import->skippedRows)) + " left out, as asked"
                          : QString());
    m_status->setVisible(m_import->skippedRows > 0);
    QString sources;
    // The form's state has its own label below the table, and the program's line is left to the
    // exported text.
    for (const std::string &line : Records::ProvenanceLines(*m_import, Program))
        if (!line.starts_with("form: ") && line != Program)
            sources += (sources.isEmpty() ? "" : "\n") + Utf8(line);
    m_sources->setText(sources);
    m_formState->setText(FormLine(*m_import->form));

    m_table = new StudyWindow::TStudyTable("RecordsTable", Records::EstimatesTable(*m_import), this);
    m_table->setAccessibleName("Estimates");
    m_table->setAccessibleDescription("Each parameter per season and over all seasons, with its standard error, "
                                      "sample size, the text typed into the form and a note");
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    // takeAt only hands the item over, so it has to be deleted here. The table then takes the same
    // place, between the sources and the form's state.
    delete layout->takeAt(2); // the stretch that stood for the table
    layout->insertWidget(2, m_table, 1);

    for (QAction *item : m_items)
        item->setEnabled(true);
    m_buttons->setEnabled(true);
    // The keys that waited for the table go to it.
    const bool focused = hasFocus();
    setFocusProxy(m_table);
    if (focused)
        m_table->setFocus();
}

void TRecordsChild::BuildMenus(const Ecoform::TSharedFileItems &fileItems)
{
    using Entry = Ecoform::TMenuItem<TRecordsItem>;
    // An entry without a command stands for a separator line in the menu.
    const Entry separator{};
    m_menus.file = Ecoform::BuildFileMenu(
        this, fileItems,
        {
            Entry{TRecordsItem::NewDocumentItem, "New &Document from Estimates",
                  "Open a new document window with the estimates over all seasons typed in"},
            separator,
            Entry{TRecordsItem::ExportItem, "&Export...", "Export the table of estimates as text"},
            Entry{TRecordsItem::Print1, "&Print ...", "Print the table of estimates", QKeySequence::Print},
        },
        m_items);
    m_menus.edit = Ecoform::BuildCopyMenu(this, TRecordsItem::CopyItem, "Copy the selected estimates, or all, as text",
                                          m_items);
    // Connecting comes last, since the two calls above fill m_items.
    Ecoform::ConnectCommands<TRecordsItem>(this, m_items, {
        {TRecordsItem::NewDocumentItem, [this] { NewDocument(); }},
        {TRecordsItem::ExportItem, [this] { Export(); }},
        {TRecordsItem::Print1, [this] { Print(); }},
        {TRecordsItem::CopyItem, [this] { Copy(); }},
    });
}

QString TRecordsChild::OfferedName() const
{
    // Only the last suffix goes: "birds.2020.csv" is offered as "birds.2020".
    return QFileInfo(QString::fromStdString(m_breedersName)).completeBaseName();
}

void TRecordsChild::Export()
{
    // Exports are offered beside the breeders file.
    const QString folder = QFileInfo(QString::fromStdString(m_breedersName)).absolutePath();
    Chartfrm::ExportTable({m_dialogs, this, folder, OfferedName() + " estimates"}, "Export table",
                          [this](Chartfrm::DataFormat format) {
                              // CSV takes its text from the table on screen, while the other
                              // format is written afresh from the import, with the program's name.
                              if (format == Chartfrm::DataFormat::Csv)
                                  return m_table->Text(u',').toUtf8();
                              std::ostringstream table;
                              Records::WriteEstimatesTable(table, *m_import, Program);
                              return QByteArray::fromStdString(table.str());
                          });
}

void TRecordsChild::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // Cancelling the print dialog ends here without a message; only a failed start of the printer
    // shows one.
    if (Ecoform::AskPrint(m_dialogs, this, printer) && !m_table->Print(printer))
        Ecoform::ShowErrorBox(m_dialogs, this, "The printer could not be started");
}

void TRecordsChild::Copy() { m_table->Copy(); }

void TRecordsChild::NewDocument()
{
    Records::TValues values;
    // Takes the estimates themselves, not the text typed into the form. A parameter without a
    // value is passed on empty.
    for (const Records::TEstimateRow &row : m_import->rows)
        if (row.season == Records::AllSeasons)
            values[row.parameter] = row.estimate;
    // Stays null when the import has no resamples, so receivers of the signal must allow for that.
    std::shared_ptr<const Studies::TRecordsResamples> resamples;
    if (!m_import->bootstrap.overSeasons.empty())
        resamples = std::make_shared<const Studies::TRecordsResamples>(Records::StudyResamples(
            *m_import, "the resamples of " + Ecoform::QuotedText(m_import->breeders.name) + " and "
                           + Ecoform::QuotedText(m_import->offspring.name) + " from seed "
                           + std::to_string(m_import->request.seed)));
    emit NewDocumentRequested(values, resamples);
}

// Returns null when the dialog is cancelled. Otherwise the window comes back with its import still
// under way; since the outcome arrives through the event loop, a caller in the window's thread can
// connect to its signals straight after the return.
TRecordsChild *ImportFieldRecords(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &files,
                                  const Ecoform::TSharedFileItems &fileItems, QMdiArea &mdiArea, QWidget *parent)
{
    TRecordsDialog dialog(dialogs, files, parent);
    if (dialogs.Exec(dialog) != QDialog::Accepted)
        return nullptr;
    auto *child = new TRecordsChild(dialogs, files, fileItems, dialog.Request());
    QMdiSubWindow *window = mdiArea.addSubWindow(child);
    // Closing the subwindow deletes the child too, and its destructor is what stops a running
    // import.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Wide enough for the notes beside the figures.
    window->resize(1000, 600);
    return child;
}

} // namespace RecordsWindow
