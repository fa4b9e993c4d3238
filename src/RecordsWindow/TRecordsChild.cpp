// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRecordsChild.h"

#include <sstream>

#include "Chartfrm/ResultExport.h"
#include "Ecoform/ui/FileMenu.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/StandardDialogs.h"
#include "Ecoform/ui/TDialogs.h"
#include "Records/EstimatesTable.h"
#include "StudyWindow/StudyNumber.h"
#include "StudyWindow/TStudyTable.h"
#include "TRecordsDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace RecordsWindow {

namespace {

using StudyWindow::Utf8;

constexpr const char *Program = "quillmere-records " QUILLMERE_VERSION;

QString FormLine(const Records::TEstimatesForm &form)
{
    QString line = "The estimates over all seasons in the form: " + Utf8(Records::FormState(form));
    if (const auto refused = form.Typing().refused)
        line += "\n" + Utf8(std::string(Ecoform::EditSymbol(Records::Parameters[*refused]))) + " = "
                + Utf8(form.Typing().typed[*refused]) + " refused: " + Utf8(form.Refusal());
    return line;
}

} // namespace

TRecordsChild::TRecordsChild(Ecoform::TDialogs &dialogs, const Ecoform::TSharedFileItems &fileItems,
                             Records::TRecordsImport import, QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_import(std::move(import))
{
    setObjectName("RecordsChild");
    setWindowTitle("Field Records -- " + OfferedName());
    BuildMenus(fileItems);

    QString sources;
    for (const std::string &line : Records::ProvenanceLines(m_import, Program))
        if (!line.starts_with("form: ") && line != Program)
            sources += (sources.isEmpty() ? "" : "\n") + Utf8(line);
    auto *sourcesLabel = new QLabel(sources, this);
    sourcesLabel->setObjectName("RecordsSources");
    sourcesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sourcesLabel->setWordWrap(true);

    auto *formLabel = new QLabel(FormLine(*m_import.form), this);
    formLabel->setObjectName("RecordsFormState");
    formLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    formLabel->setWordWrap(true);

    m_table = new StudyWindow::TStudyTable("RecordsTable", Records::EstimatesTable(m_import), this);
    m_table->setAccessibleName("Estimates");
    m_table->setAccessibleDescription("Each parameter per season and over all seasons, with its standard error, "
                                      "sample size, the text typed into the form and a note");

    auto *newDocument = new QPushButton("New &Document", this);
    newDocument->setObjectName("NewDocumentBtn");
    newDocument->setToolTip(Item(TRecordsItem::NewDocumentItem)->statusTip());
    newDocument->setStatusTip(Item(TRecordsItem::NewDocumentItem)->statusTip());
    connect(newDocument, &QPushButton::clicked, Item(TRecordsItem::NewDocumentItem), &QAction::trigger);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(sourcesLabel);
    layout->addWidget(m_table, 1);
    layout->addWidget(formLabel);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(newDocument);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setFocusProxy(m_table);
}

TRecordsChild::~TRecordsChild() = default;

void TRecordsChild::BuildMenus(const Ecoform::TSharedFileItems &fileItems)
{
    using Entry = Ecoform::TMenuItem<TRecordsItem>;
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
    m_menus.edit = Ecoform::BuildMenu(this, "Edit1", "&Edit", "",
                                      {
                                          Entry{TRecordsItem::CopyItem, "&Copy",
                                                "Copy the selected estimates, or all, as text",
                                                QKeySequence::Copy},
                                      },
                                      m_items);
    const std::pair<TRecordsItem, std::function<void()>> commands[] = {
        {TRecordsItem::NewDocumentItem, [this] { NewDocument(); }},
        {TRecordsItem::ExportItem, [this] { Export(); }},
        {TRecordsItem::Print1, [this] { Print(); }},
        {TRecordsItem::CopyItem, [this] { Copy(); }},
    };
    for (const auto &[item, handler] : commands)
        connect(Item(item), &QAction::triggered, this, handler);
}

QString TRecordsChild::OfferedName() const
{
    return QFileInfo(QString::fromStdString(m_import.breeders.name)).completeBaseName();
}

void TRecordsChild::Export()
{
    const QString folder = QFileInfo(QString::fromStdString(m_import.breeders.name)).absolutePath();
    Chartfrm::ExportTable({m_dialogs, this, folder, OfferedName() + " estimates"}, "Export table",
                          [this](Chartfrm::DataFormat format) {
                              if (format == Chartfrm::DataFormat::Csv)
                                  return m_table->Text(u',').toUtf8();
                              std::ostringstream table;
                              Records::WriteEstimatesTable(table, m_import, Program);
                              return QByteArray::fromStdString(table.str());
                          });
}

void TRecordsChild::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (Ecoform::AskPrint(m_dialogs, this, printer) && !m_table->Print(printer))
        Ecoform::ShowErrorBox(m_dialogs, this, "The printer could not be started");
}

void TRecordsChild::Copy() { m_table->Copy(); }

void TRecordsChild::NewDocument()
{
    Records::TValues values;
    for (const Records::TEstimateRow &row : m_import.rows)
        if (row.season == Records::AllSeasons)
            values[row.parameter] = row.estimate;
    emit NewDocumentRequested(values);
}

TRecordsChild *ImportFieldRecords(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &files,
                                  const Ecoform::TSharedFileItems &fileItems, QMdiArea &mdiArea, QWidget *parent)
{
    TRecordsDialog dialog(dialogs, files, parent);
    if (dialogs.Exec(dialog) != QDialog::Accepted)
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto imported = Records::ImportRecords(dialog.Request(), files);
    QApplication::restoreOverrideCursor();
    if (const auto *refusal = std::get_if<Records::TImportRefusal>(&imported)) {
        QString message;
        for (const std::string &line : refusal->messages)
            message += (message.isEmpty() ? "" : "\n") + Utf8(line);
        Ecoform::ShowErrorBox(dialogs, parent, message);
        return nullptr;
    }
    auto *child = new TRecordsChild(dialogs, fileItems, std::move(std::get<Records::TRecordsImport>(imported)));
    QMdiSubWindow *window = mdiArea.addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Wide enough for the notes beside the figures.
    window->resize(1000, 600);
    return child;
}

} // namespace RecordsWindow
