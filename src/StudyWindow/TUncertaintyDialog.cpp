// SPDX-License-Identifier: GPL-3.0-or-later
#include "TUncertaintyDialog.h"

#include "DialogControls.h"
#include "StudyNumber.h"
#include "TReplicatesEdit.h"
#include "TabChain.h"

#include "Ecoform/form/Conversions.h"
#include "Ecoform/ui/ControlNames.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/StandardDialogs.h"
#include "Ecoform/ui/TDialogs.h"
#include "Studies/ParameterLaw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <vector>

namespace StudyWindow {

namespace {

// As tall as the law rows want, but no taller than the screen leaves room
// for, a window manager's title bar included.
void FitScreen(QDialog &dialog, const QScrollArea &scrolled, const QWidget &rows)
{
    // Without a screen to measure, the dialog keeps the size its layout gives it.
    const QScreen *screen = dialog.screen();
    if (!screen)
        return;
    const int room = screen->availableGeometry().height() * 9 / 10;
    QSize wanted = dialog.sizeHint();
    // The dialog's hint counts the scroll area at its own hint, not at the height of its rows;
    // exchanging one for the other gives the height at which nothing scrolls. A hint of 500 with
    // rows of 600 in an area of 200 wants 900, and a screen with 960 available cuts that to 864.
    wanted.rheight() += rows.sizeHint().height() - scrolled.sizeHint().height();
    dialog.resize(wanted.width(), std::min(wanted.height(), room));
}

using Studies::TLawKind;

// The combo's items after "off", in the order of TLawKind.
constexpr const char *LawNames[] = {"normal", "lognormal", "uniform", "beta"};

QString EditName(Ecoform::TEdit edit) { return Utf8(Ecoform::ControlName(edit)); }

} // namespace

// The dialog keeps the pointer to the imported resamples and Settings copies from it later, so
// they must outlive the dialog; null means there are none to offer. With TUse::DrawnSets the same
// controls are built, but the replicates and decision fields stay hidden and the group size cannot
// be varied.
TUncertaintyDialog::TUncertaintyDialog(const Studies::TStudyForm &form, Ecoform::TDialogs &dialogs, QWidget *parent,
                                       const Studies::TRecordsResamples *imported, TUse use)
    : QDialog(parent), m_form(form), m_dialogs(dialogs), m_imported(imported), m_resamples(new QLineEdit(this)),
      m_draws(new QLineEdit(this)), m_seed(new QLineEdit(this)), m_replicates(new TReplicatesEdit(1, this)),
      m_decision(this, Studies::TUncertaintySettings{}.targets, Studies::TUncertaintySettings{}.summaryFrom)
{
    setObjectName("UncertaintyDialog");
    setWindowTitle(use == TUse::Study ? "Uncertainty" : "Drawn Sets");
    const Studies::TUncertaintySettings defaults;
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel("For each base value that is an estimate, the law its true value may follow. An empty "
                             "mean is the document's value.",
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *grid = new QGridLayout;
    const char *heads[] = {"Base value", "Law", "Mean (low)", "SD (high)"};
    for (int column = 0; column < 4; ++column)
        grid->addWidget(new QLabel(heads[column], this), 0, column);
    std::vector<QWidget *> tabOrder;
    for (int i = 0; i < BaseValues; ++i) {
        // The base values are the first BaseValues entries of TEdit, so i is at once the edit, the
        // index in m_rows and, plus one for the headings, the grid row.
        const auto edit = static_cast<Ecoform::TEdit>(i);
        TLawRow &row = m_rows[static_cast<std::size_t>(i)];
        row.law = new QComboBox(this);
        row.law->setObjectName(EditName(edit) + "Law");
        row.law->addItem("off");
        for (const char *name : LawNames)
            row.law->addItem(name);
        row.first = new QLineEdit(this);
        row.first->setObjectName(EditName(edit) + "Mean");
        row.second = new QLineEdit(this);
        row.second->setObjectName(EditName(edit) + "Spread");
        auto *label = new QLabel(Utf8(Ecoform::EditSymbol(edit)) + " (" + EditName(edit) + "):", this);
        label->setBuddy(row.law);
        const QString document = Utf8(Ecoform::TextOf(form.texts, edit));
        row.law->setAccessibleName("Law of " + EditName(edit));
        row.first->setAccessibleName("Mean of " + EditName(edit));
        row.second->setAccessibleName("SD of " + EditName(edit));
        row.first->setPlaceholderText(document);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(row.law, i + 1, 1);
        grid->addWidget(row.first, i + 1, 2);
        grid->addWidget(row.second, i + 1, 3);
        // Connected once the items are in and both fields exist: adding the first item already
        // changes the current index, and FollowLaw would then meet a half-made row. The call after
        // it sets the "off" state by hand.
        connect(row.law, &QComboBox::currentIndexChanged, this, [this, edit] { FollowLaw(edit); });
        FollowLaw(edit);
        // The law stays on "off", so Settings passes over this row and its two fields stay
        // disabled.
        if (use == TUse::DrawnSets && edit == Ecoform::TEdit::GroupSize) {
            row.law->setEnabled(false);
            row.law->setToolTip("The number of groups is what the study finds; it cannot be varied too");
        }
        tabOrder.insert(tabOrder.end(), {row.law, row.first, row.second});
    }
    // At a large scale or on a small screen the law rows scroll, so that
    // the fields below them and OK and Cancel stay on the screen.
    auto *rows = new QWidget(this);
    rows->setLayout(grid);
    auto *scrolled = new QScrollArea(this);
    scrolled->setObjectName("LawRowsScrollArea");
    scrolled->setWidget(rows);
    scrolled->setWidgetResizable(true);
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar switched off, anything wider than the area would be out of reach, so
    // the width must hold the rows and the vertical bar together.
    scrolled->setMinimumWidth(rows->sizeHint().width() + scrolled->verticalScrollBar()->sizeHint().width());
    // The stretch gives spare height to the law rows, and the settings below keep their own.
    layout->addWidget(scrolled, 1);

    auto *settings = new QFormLayout;
    std::vector<QWidget *> settingsOrder;
    // The check box is made only when there are imported resamples, which is why FollowImported
    // and Settings test its pointer before asking whether it is checked.
    if (m_imported) {
        m_useImported = new QCheckBox(QString("Draw from the &imported records' resamples (%1)")
                                          .arg(CountText(m_imported->sets.size())),
                                      this);
        m_useImported->setObjectName(Ecoform::ObjectName(TDialogControl::ImportedResamplesCheck));
        m_useImported->setToolTip("The bootstrap resamples of the field records this document was typed from: draw d "
                                  "types resample (d - 1) mod R, and the laws above over it");
        m_useImported->setStatusTip(m_useImported->toolTip());
        // Checked before the connection is made: FollowImported uses m_browse, which is created
        // further down. The call near the end of the constructor brings the fields into line.
        m_useImported->setChecked(true);
        connect(m_useImported, &QCheckBox::toggled, this, &TUncertaintyDialog::FollowImported);
        settings->addRow(m_useImported);
        settingsOrder.push_back(m_useImported);
    }
    m_resamples->setObjectName(Ecoform::ObjectName(TDialogControl::ResamplesEdit));
    m_resamples->setPlaceholderText("none");
    m_resamples->setToolTip("The resamples that quillmere-records estimate --resamples wrote: draw d types resample "
                            "(d - 1) mod R, and the laws above over it");
    m_resamples->setAccessibleName("Records resamples file");
    m_browse = new QPushButton("&Browse...", this);
    m_browse->setObjectName("ResamplesBrowseButton");
    // Push buttons in a dialog are auto-default, and Enter could otherwise open the file dialog
    // instead of pressing OK.
    m_browse->setAutoDefault(false);
    connect(m_browse, &QPushButton::clicked, this, &TUncertaintyDialog::BrowseResamples);
    auto *resamples = new QHBoxLayout;
    resamples->addWidget(m_resamples, 1);
    resamples->addWidget(m_browse);
    auto *resamplesLabel = new QLabel("Records &resamples:", this);
    // The field is a layout of two widgets, and a form layout sets the buddy by itself only for a
    // single widget, so the label's shortcut needs this.
    resamplesLabel->setBuddy(m_resamples);
    settings->addRow(resamplesLabel, resamples);
    m_draws->setObjectName(Ecoform::ObjectName(TDialogControl::DrawsEdit));
    m_draws->setText(CountText(static_cast<unsigned long long>(defaults.draws)));
    m_seed->setObjectName(Ecoform::ObjectName(TDialogControl::SeedEdit));
    m_seed->setText(QString::number(defaults.seed));
    m_seed->setToolTip("The same seed and settings give the same draws");
    m_replicates->setToolTip("Runs of each drawn set, for the demographic noise of stochastic variation on top");
    settings->addRow("&Draws:", m_draws);
    settings->addRow("S&eed:", m_seed);
    if (use == TUse::Study) {
        settings->addRow("R&uns of each set:", m_replicates);
        m_decision.AddRows(*settings);
    } else {
        // These widgets are already children of the dialog, and outside any layout they would show
        // on top of the others. Settings still reads them, so they give the values they started
        // with.
        m_replicates->hide();
        for (QWidget *field : m_decision.TabOrder())
            field->hide();
    }
    layout->addLayout(settings);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // QDialog::accept is virtual, so this connection reaches the override below and its checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The order follows the form from top to bottom, after the law rows and, if present, the
    // import check box. Hidden fields are left out of the chain.
    settingsOrder.insert(settingsOrder.end(), {m_resamples, m_browse, m_draws, m_seed});
    if (use == TUse::Study) {
        settingsOrder.push_back(m_replicates);
        const std::vector<QWidget *> decisionOrder = m_decision.TabOrder();
        settingsOrder.insert(settingsOrder.end(), decisionOrder.begin(), decisionOrder.end());
    }
    settingsOrder.push_back(buttons);
    tabOrder.insert(tabOrder.end(), settingsOrder.begin(), settingsOrder.end());
    SetTabChain(tabOrder);
    FollowImported();
    // Comes last, because the size hints are right only when every row is in its layout.
    FitScreen(*this, *scrolled, *rows);
}

// The imported resamples stand in for a file while they are chosen.
void TUncertaintyDialog::FollowImported()
{
    // A file name already typed stays in the disabled field and counts again when the box is
    // unchecked.
    const bool imported = m_useImported && m_useImported->isChecked();
    m_resamples->setEnabled(!imported);
    m_browse->setEnabled(!imported);
}

// A row's figures are taken only while it has a law; uniform's are its bounds.
void TUncertaintyDialog::FollowLaw(Ecoform::TEdit edit)
{
    // Index 0 is "off" and a law sits at its TLawKind plus one. Figures typed earlier are kept
    // while the row is off, so they return with the law; only the placeholders change with the
    // kind.
    const TLawRow &row = Row(edit);
    const int law = row.law->currentIndex();
    row.first->setEnabled(law > 0);
    row.second->setEnabled(law > 0);
    const bool uniform = law == 1 + static_cast<int>(TLawKind::Uniform);
    row.first->setPlaceholderText(uniform ? "low" : Utf8(Ecoform::TextOf(m_form.texts, edit)));
    row.second->setPlaceholderText(uniform ? "high" : "SD");
}

// Reads every control anew and stops at the first problem, returning the message together with the
// widget it concerns, so that accept can show both. A chosen resamples file is opened and read on
// each call, so calling this is not free.
std::variant<Studies::TUncertaintySettings, TFieldRefusal> TUncertaintyDialog::Settings() const
{
    Studies::TUncertaintySettings settings;
    settings.form = m_form;
    for (int i = 0; i < BaseValues; ++i) {
        const auto edit = static_cast<Ecoform::TEdit>(i);
        const TLawRow &row = Row(edit);
        // A row that is off is skipped before its fields are read, so leftover text in them cannot
        // cause a refusal.
        if (row.law->currentIndex() == 0)
            continue;
        Studies::TVariedValue varied;
        varied.name = std::string(Ecoform::EditSymbol(edit));
        varied.edit = edit;
        varied.kind = static_cast<TLawKind>(row.law->currentIndex() - 1);
        const bool uniform = varied.kind == TLawKind::Uniform;
        // An empty mean is left unset and stands for the document's value. A uniform law has no
        // such default for its low bound, so its field is read even when empty.
        if (!row.first->text().trimmed().isEmpty() || uniform) {
            varied.mean = TypedNumber(row.first->text());
            if (!varied.mean)
                return TFieldRefusal{"Not a Valid Number.  " + EditName(edit) + (uniform ? ": the low bound" : ": the mean")
                                    + " must be a number" + (uniform ? "" : ", or empty for the document's value"),
                                row.first};
        }
        const std::optional<double> spread = TypedNumber(row.second->text());
        if (!spread)
            return TFieldRefusal{"Not a Valid Number.  " + EditName(edit) + (uniform ? ": the high bound" : ": the SD")
                                + " must be a number",
                            row.second};
        varied.spread = *spread;
        const double documentValue = Ecoform::LenientReal(Ecoform::TextOf(m_form.texts, edit)).toDouble();
        // Resolved here only to find out whether the law can be had with these figures and the
        // document's value; the result is dropped and the figures as typed are stored. A refusal
        // points at the second field, whichever figure is to blame.
        const auto law = Studies::ResolveLaw(varied, documentValue);
        if (const auto *message = std::get_if<std::string>(&law))
            return TFieldRefusal{"Not a Valid Number.  " + Utf8(*message), row.second};
        settings.varied.push_back(std::move(varied));
    }
    const QString resamples = m_resamples->text().trimmed();
    // The imported resamples win over a file name, and the settings get a copy of their own.
    if (m_useImported && m_useImported->isChecked()) {
        settings.records = *m_imported;
    } else if (!resamples.isEmpty()) {
        // A name half typed may be a folder, or a FIFO that no one writes into.
        QFile file(resamples);
        // The order matters: opening a FIFO for reading can block until someone writes, so isFile
        // must rule it out before open is tried.
        if (!QFileInfo(resamples).isFile() || !file.open(QIODevice::ReadOnly))
            return TFieldRefusal{"'" + resamples + "' is not a file that can be read", m_resamples};
        try {
            settings.records = Studies::ReadRecordsResamples(file.readAll().toStdString(), resamples.toStdString());
        } catch (const Studies::TStudyRefused &refused) {
            // Only a refusal of the file's contents becomes a message beside the field; other
            // exceptions pass on to the caller.
            return TFieldRefusal{Utf8(refused.what()), m_resamples};
        }
    }
    // With no law and no resamples nothing would differ between draws. The refusal points at the
    // group size's law, or at that of Females when the group size is disabled, since a disabled
    // widget cannot take the focus.
    if (settings.varied.empty() && settings.records.sets.empty())
        return TFieldRefusal{"Choose a law for at least one base value, or the resamples of field records",
                             Row(Row(Ecoform::TEdit::GroupSize).law->isEnabled() ? Ecoform::TEdit::GroupSize
                                                                                 : Ecoform::TEdit::Females)
                                 .law};
    const auto draws = TypedCount(m_draws->text(), 1, Studies::MaxDraws);
    if (!draws)
        return TFieldRefusal{"Not a Valid Number.  Draws must be a whole number from 1 to "
                            + CountText(static_cast<unsigned long long>(Studies::MaxDraws)),
                        m_draws};
    // The range was checked as the text was read, before the value is narrowed to int.
    settings.draws = static_cast<int>(*draws);
    // The upper limit is that of a signed 64-bit number, so the cast to std::uint64_t below keeps
    // the value as typed.
    const auto seed = TypedCount(m_seed->text(), 0, std::numeric_limits<long long>::max());
    if (!seed)
        return TFieldRefusal{"Not a Valid Number.  The seed must be a whole number from 0 up", m_seed};
    settings.seed = static_cast<std::uint64_t>(*seed);
    const std::optional<int> replicates = m_replicates->Count();
    if (!replicates)
        return TFieldRefusal{ReplicatesRangeMessage(), m_replicates};
    settings.replicates = *replicates;
    const auto decision = m_decision.Values();
    if (const auto *refusal = std::get_if<TFieldRefusal>(&decision))
        return *refusal;
    settings.targets = std::get<TDecisionFields::TValues>(decision).targets;
    settings.summaryFrom = std::get<TDecisionFields::TValues>(decision).summaryFrom;
    return settings;
}

void TUncertaintyDialog::BrowseResamples()
{
    // Without a name from the dialog the field keeps its text. A chosen name is not checked here
    // but when Settings reads the file.
    if (const auto name = Ecoform::AskExistingFile(m_dialogs, this, "ResamplesFileDialog", "Records Resamples",
                                                   {"Tables (*.tsv *.txt)", "All Files (*)"}))
        m_resamples->setText(*name);
}

// The settings made here serve only as a check and are dropped. A later call of Settings reads the
// controls and the file again, so it can still return a refusal if the file has changed since.
void TUncertaintyDialog::accept()
{
    const auto settings = Settings();
    if (const auto *refusal = std::get_if<TFieldRefusal>(&settings)) {
        ShowRefusal(m_dialogs, this, *refusal);
        return;
    }
    QDialog::accept();
}

} // namespace StudyWindow
