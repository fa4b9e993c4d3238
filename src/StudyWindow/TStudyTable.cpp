// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStudyTable.h"

#include "StudyNumber.h"

#include "Chartfrm/ResultExport.h"
#include "Ecoform/ui/TPrinterTextOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QSortFilterProxyModel>
#include <QAbstractTableModel>
#include <limits>
#include <memory>
#include <set>

namespace StudyWindow {

namespace {

// Shows a result table through three layers: a source model that makes each cell when asked, a
// sort proxy that orders the rows, and the view itself. The model answers SortRole with plain
// numbers where it can, so that sorting goes by value and not by the text shown. Copying,
// exporting and printing all take their text from RowsText, which reads the proxy, so they follow
// the order on the screen.
constexpr int SortRole = Qt::UserRole + 1;

bool IsNumber(const Studies::TCell &cell)
{
    return cell.kind == Studies::TCellKind::Number || cell.kind == Studies::TCellKind::Count;
}

// Only comma-separated text is quoted, and only where a field holds a comma, a quote or a line
// break: a "b", c becomes "a ""b"", c". With another separator the text passes through as it is.
QString Field(const QString &text, QChar separator)
{
    if (separator != u',' || !(text.contains(u',') || text.contains(u'"') || text.contains(u'\n')))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

class TSourceModel : public QAbstractTableModel {
public:
    TSourceModel(Studies::TResultTable source, QObject *parent)
        : QAbstractTableModel(parent), m_source(std::move(source))
    {
    }

    int rowCount(const QModelIndex &parent) const override
    {
        // A valid parent is a cell, and the cells of a flat table have no children.
        return parent.isValid() ? 0 : static_cast<int>(m_source.rows);
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_source.columns.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
            && static_cast<std::size_t>(section) < m_source.columns.size())
            return Utf8(m_source.columns[static_cast<std::size_t>(section)].caption);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        // The cell is made anew for each role asked, so the cell function must stay cheap. The row
        // is the source's own, as the proxy has already mapped it.
        const Studies::TCell cell =
            m_source.cell(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()));
        const bool number = IsNumber(cell);
        switch (role) {
        case Qt::DisplayRole: return Utf8(Studies::CellText(cell));
        // As text "10" would sort before "9", so numbers are handed over as doubles. Counts are
        // widened too, so that both kinds compare as one type.
        case SortRole:
            if (!number)
                return Utf8(Studies::CellText(cell));
            if (cell.na)
                return std::numeric_limits<double>::quiet_NaN();
            return cell.kind == Studies::TCellKind::Count ? static_cast<double>(cell.count) : cell.number;
        case Qt::TextAlignmentRole: return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::ToolTipRole:
            // A long message is read whole in the tool tip, the column kept narrow.
            return number ? QVariant() : Utf8(Studies::CellText(cell));
        default: return {};
        }
    }

private:
    Studies::TResultTable m_source;
};

} // namespace

TStudyTable::TStudyTable(const QString &name, Studies::TResultTable source, QWidget *parent) : QTableView(parent)
{
    setObjectName(name);
    auto *cells = new TSourceModel(std::move(source), this);
    auto *sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(cells);
    sorted->setSortRole(SortRole);
    setModel(sorted);
    setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current section; column -1 puts the rows back
    // in the source's order until the user clicks a header, so this must come after.
    sortByColumn(-1, Qt::AscendingOrder);
    // Tab moves on to the next control, as it does from every other view;
    // the arrows move between cells.
    setTabKeyNavigation(false);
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

// The sets keep rows and columns unique and ascending, whatever order they were selected in. A
// scattered selection is filled out to a grid: cells (1, 0) and (3, 2) give rows 1 and 3 by
// columns 0 and 2, four cells in all.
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
    // Reached for the whole table as well as for an empty selection. A table without rows still
    // gives its header line.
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

// The text is made inside the callback, since the separator depends on the format. It captures
// this, so the table must still exist when it runs.
void TStudyTable::Export(const Chartfrm::ExportPlace &place) const
{
    Chartfrm::ExportTable({place.dialogs, place.parent, place.folder, place.name + " " + Title()}, "Export table",
                          [this](Chartfrm::DataFormat format) {
                              return Text(format == Chartfrm::DataFormat::Csv ? u',' : u'\t').toUtf8();
                          });
}

bool TStudyTable::Print(QPrinter &printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Declared after painter and so destroyed before it; the painter ends the print job when it
    // goes.
    Ecoform::TPrinterTextOutput output(painter, printer, font());
    for (const QString &line : Text(u'\t').split(u'\n'))
        output.WriteLine(line);
    return true;
}

void TStudyTable::keyPressEvent(QKeyEvent *event)
{
    // Taken before the base class, whose own Copy would put just the current cell on the
    // clipboard.
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace StudyWindow
