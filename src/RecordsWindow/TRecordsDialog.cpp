// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRecordsDialog.h"

#include <charconv>

#include "Ecoform/files/TFileSystem.h"
#include "Ecoform/ui/Hint.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/RememberedSettings.h"
#include "Ecoform/ui/StandardDialogs.h"
#include "Ecoform/ui/TDialogs.h"
#include "Records/FieldRecords.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace RecordsWindow {

namespace {

// Builds the form that describes an import, checks it on OK and turns it into a TRecordsRequest. A
// change of the breeders file name, whether typed, chosen or remembered, runs ListSeasons, which
// refills the check list that CheckedSeasons reads. The OK handler accepts only with both names
// filled, a seed that SeedOf can read and, if seasons are listed, at least one checked. Request
// makes no such checks itself, so it describes a usable import once the dialog has been accepted.
std::optional<std::uint64_t> SeedOf(const QString &text)
{
    const std::string digits = text.trimmed().toStdString();
    std::uint64_t seed = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size())
        return std::nullopt;
    return seed;
}

QString Utf8(const std::string &text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

// The widgets get the dialog as parent, which deletes them. The name's signal is connected before
// the remembered names are set at the end, so that setting them fills the season list too.
TRecordsDialog::TRecordsDialog(Ecoform::TDialogs &dialogs, Ecoform::TFileSystem &files, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_files(files), m_breeders(new QLineEdit(this)),
      m_offspring(new QLineEdit(this)), m_seasons(new QListWidget(this)), m_resamples(new QSpinBox(this)),
      m_seed(new QLineEdit(this)), m_skipBadRows(new QCheckBox("Leave out &bad rows", this))
{
    setObjectName("RecordsImportDlg");
    setWindowTitle("Import Field Records");
    auto *form = new QFormLayout;
    const auto fileRow = [&](QLineEdit *edit, const char *name, const char *label, const char *hint,
                             const QString &title) {
        edit->setObjectName(name);
        Ecoform::SetHint(edit, hint);
        auto *browse = new QPushButton("Browse...", this);
        browse->setObjectName(QString(name) + "Browse");
        browse->setAccessibleName(QString("Browse for the ") + title.toLower());
        // The edit and title are captured by value because a click comes long after the fileRow
        // call, and its parameters, have gone.
        connect(browse, &QPushButton::clicked, this, [this, edit, title] { Browse(edit, title); });
        auto *row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(browse);
        auto *caption = new QLabel(label, this);
        caption->setBuddy(edit);
        form->addRow(caption, row);
    };
    fileRow(m_breeders, "BreedersFile", "B&reeders:",
            "A table of breeders: season, group, id, sex (F or M), natal_group", "Breeders file");
    fileRow(m_offspring, "OffspringFile", "&Offspring:",
            "A table of the offspring counted: season, mother, father (blank when unknown)", "Offspring file");
    // However the name got there: typed, pasted or chosen.
    connect(m_breeders, &QLineEdit::textChanged, this, &TRecordsDialog::ListSeasons);

    m_seasons->setObjectName("SeasonsList");
    Ecoform::SetHint(m_seasons, "The seasons to estimate from; Space checks or clears the one selected");
    auto *seasonsLabel = new QLabel("&Seasons:", this);
    seasonsLabel->setBuddy(m_seasons);
    form->addRow(seasonsLabel, m_seasons);

    m_resamples->setObjectName("ResamplesEdit");
    m_resamples->setRange(0, Records::MostResamples);
    m_resamples->setValue(Records::DefaultResamples);
    Ecoform::SetHint(m_resamples, "Bootstrap resamples for the standard errors; 0 gives none");
    auto *resamplesLabel = new QLabel("Res&amples:", this);
    resamplesLabel->setBuddy(m_resamples);
    form->addRow(resamplesLabel, m_resamples);

    m_seed->setObjectName("SeedEdit");
    m_seed->setText(QString::number(Records::DefaultSeed));
    // The validator keeps out signs and letters but cannot judge size: 18446744073709551616 has 20
    // digits and passes, yet is one too large for 64 bits. The OK handler catches that through
    // SeedOf.
    m_seed->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), m_seed));
    Ecoform::SetHint(m_seed, "Where the bootstrap's random source starts; the same seed gives the same figures");
    auto *seedLabel = new QLabel("S&eed:", this);
    seedLabel->setBuddy(m_seed);
    form->addRow(seedLabel, m_seed);

    m_skipBadRows->setObjectName("SkipBadRowsCheck");
    Ecoform::SetHint(m_skipBadRows, "Estimate from the good rows and say how many were left out");
    form->addRow(m_skipBadRows);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("RecordsButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        QString problem;
        // Only the first problem found is shown, and the dialog stays open for it to be mended. An
        // empty season list passes, as it does when the breeders file cannot be read, since there
        // is nothing the user could check.
        if (m_breeders->text().isEmpty() || m_offspring->text().isEmpty())
            problem = "Name both the breeders file and the offspring file";
        else if (!SeedOf(m_seed->text()))
            problem = "The seed is a whole number from 0 to 18446744073709551615";
        else if (m_seasons->count() > 0 && CheckedSeasons().empty())
            problem = "Check at least one season";
        if (problem.isEmpty()) {
            // Names are remembered only here, so a cancelled dialog leaves the former ones in
            // place.
            Ecoform::RememberedSettings::RememberRecordsFiles(m_breeders->text(), m_offspring->text());
            accept();
        } else
            Ecoform::ShowErrorBox(m_dialogs, this, problem);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Records grow season by season: the next import is most often of the same files.
    if (const QStringList last = Ecoform::RememberedSettings::LastRecordsFiles(); !last.isEmpty()) {
        // A list that is not empty must hold both names, breeders first. This call already runs
        // ListSeasons.
        m_breeders->setText(last[0]);
        m_offspring->setText(last[1]);
    }
}

void TRecordsDialog::Browse(QLineEdit *edit, const QString &title)
{
    // Cancelling yields no name and leaves the edit as it was. For the breeders edit, setting the
    // text also lists the seasons anew.
    if (const auto name = Ecoform::AskExistingFile(m_dialogs, this, "RecordsFileDialog", title,
                                                   {"Tables (*.csv *.tsv *.txt)", "All Files (*)"}))
        edit->setText(*name);
}

void TRecordsDialog::ListSeasons()
{
    // Clearing comes before the early returns, so a name that cannot be read shows no seasons
    // instead of those of the file before it. Checks the user had cleared are lost as well: each
    // change of the name starts with all seasons checked.
    m_seasons->clear();
    // A name half typed may be a folder, or a FIFO that no one writes into.
    if (!QFileInfo(m_breeders->text()).isFile())
        return;
    std::string text;
    // ReadAll returns 0 on success. A failure stays silent because this runs at each change of the
    // text, where an error box would interrupt the typing.
    if (m_files.ReadAll(m_breeders->text().toStdString(), text) != 0)
        return;
    for (const std::string &season : Records::SeasonsNamed(text)) {
        // Giving the list to the constructor appends the item and hands the list its ownership, so
        // the order of SeasonsNamed is kept.
        auto *item = new QListWidgetItem(Utf8(season), m_seasons);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

std::vector<std::string> TRecordsDialog::CheckedSeasons() const
{
    std::vector<std::string> seasons;
    for (int i = 0; i < m_seasons->count(); ++i)
        if (m_seasons->item(i)->checkState() == Qt::Checked)
            seasons.push_back(m_seasons->item(i)->text().toStdString());
    return seasons;
}

// With three seasons listed and two checked, 2 < 3 and the two are named in the request; with all
// three checked, or none listed, the comparison fails and the request's seasons keep their
// default.
Records::TRecordsRequest TRecordsDialog::Request() const
{
    Records::TRecordsRequest request;
    request.breeders = m_breeders->text().toStdString();
    request.offspring = m_offspring->text().toStdString();
    // All seasons checked is every season, whatever the file names later.
    if (const std::vector<std::string> checked = CheckedSeasons();
        checked.size() < static_cast<std::size_t>(m_seasons->count()))
        request.seasons = checked;
    request.resamples = m_resamples->value();
    // The default seed stands in only when the text is no valid seed, which the OK handler does
    // not accept.
    request.seed = SeedOf(m_seed->text()).value_or(Records::DefaultSeed);
    request.skipBadRows = m_skipBadRows->isChecked();
    return request;
}

} // namespace RecordsWindow
