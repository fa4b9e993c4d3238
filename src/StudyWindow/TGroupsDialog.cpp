// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGroupsDialog.h"

#include "DialogControls.h"
#include "StudyNumber.h"
#include "TReplicatesEdit.h"
#include "TUncertaintyDialog.h"
#include "TabChain.h"

#include "Ecoform/ui/ControlNames.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "Ecoform/ui/TDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

namespace StudyWindow {

namespace {

// Asks for what a search for the number of groups needs and hands it over as one TGroupsSettings.
// Target and Assurance read their edits afresh at each call, so no parsed copy can fall behind the
// text; Settings joins them with the other fields, and accept asks them again to point at the
// first wrong one. The drawn sets come from a second dialog and are kept in m_draws, and each
// change to that is followed by ShowDrawnSets, which brings the label and the Clear button into
// line.
constexpr double LeastTarget = 0.001;
constexpr double MostTarget = 1e9;

// The lower limit is a fraction, so it goes through the locale as a double; the upper one is whole
// and can take CountText's grouping.
QString TargetRangeMessage()
{
    // As the document window words a value out of its range.
    return "Not a Valid Number.  Target Ne must be a number from " + CountLocale().toString(LeastTarget) + " to " +
           CountText(static_cast<unsigned long long>(MostTarget));
}

QString AssuranceRangeMessage()
{
    return "Not a Valid Number.  Assurance must be a percentage above 0 and below 100, or empty for the median";
}

} // namespace

// The form is copied, but the dialogs are held by reference and the imported resamples by pointer,
// so both must outlive this dialog.
TGroupsDialog::TGroupsDialog(const Studies::TStudyForm &form, Ecoform::TDialogs &dialogs, QWidget *parent,
                             const Studies::TRecordsResamples *imported)
    : QDialog(parent), m_form(form), m_dialogs(dialogs), m_target(new QLineEdit(this)),
      m_summary(new QComboBox(this)), m_replicates(new TReplicatesEdit(Studies::TGroupsSettings{}.replicates, this)),
      m_assurance(new QLineEdit(this)), m_decision(this, std::nullopt, Studies::TGroupsSettings{}.summaryFrom),
      m_imported(imported), m_drawnSets(new QLabel(this)), m_clearDraws(new QPushButton("C&lear", this))
{
    setObjectName("GroupsDialog");
    setWindowTitle("Groups Needed for Ne");
    const Studies::TGroupsSettings defaults;
    m_target->setObjectName("TargetEdit");
    m_target->setText(CountLocale().toString(defaults.target));
    auto *presets = new QHBoxLayout;
    presets->addWidget(m_target, 1);
    // Gathers the fields in the order of the rows for SetTabChain at the end; a widget added to
    // the layout needs its place here too.
    std::vector<QWidget *> rowOrder{m_target};
    for (int preset : {50, 500, 1000}) {
        auto *button = new QPushButton(QString::number(preset), this);
        button->setObjectName(QString("Target%1Button").arg(preset));
        button->setAccessibleName(QString("Target %1").arg(preset));
        button->setToolTip(QString("Aim at an Ne of %1").arg(preset));
        // A push button in a dialog is auto-default unless told otherwise, and Enter in an edit
        // could then press this one instead of OK.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, m_target, [this, preset] { m_target->setText(QString::number(preset)); });
        presets->addWidget(button);
        rowOrder.push_back(button);
    }
    m_summary->setObjectName("SummaryBox");
    // Settings casts the box's index straight back to TNe, so the items must stand in the order of
    // the enum's values.
    for (Studies::TNe ne : Studies::AllNe)
        m_summary->addItem(Utf8(Studies::NeName(ne)));
    m_summary->setCurrentIndex(static_cast<int>(defaults.summary));
    m_replicates->setToolTip("With more than one, the target applies to the median summary");
    auto *layout = new QFormLayout(this);
    // The row's field is a layout, for which QFormLayout sets no buddy; without this one the
    // label's Alt key would lead nowhere.
    auto *targetLabel = new QLabel("&Target Ne:", this);
    targetLabel->setBuddy(m_target);
    layout->addRow(targetLabel, presets);
    layout->addRow("&Summary:", m_summary);
    layout->addRow("&Replicates per point:", m_replicates);
    m_assurance->setObjectName(Ecoform::ObjectName(TDialogControl::AssuranceEdit));
    m_assurance->setAccessibleName("Assurance (%)");
    m_assurance->setPlaceholderText("median");
    m_assurance->setToolTip("The percentage of the runs (of the replicates, or of every drawn set) that must reach "
                            "the target, such as 90; empty for their median");
    m_assurance->setStatusTip(m_assurance->toolTip());
    layout->addRow("&Assurance (%):", m_assurance);
    m_decision.AddRows(*layout);
    m_drawnSets->setObjectName("DrawnSetsLabel");
    m_drawnSets->setWordWrap(true);
    auto *choose = new QPushButton("Dra&wn Sets...", this);
    choose->setObjectName("DrawnSetsButton");
    choose->setToolTip("Draw the estimated base values from their uncertainty, and type each number of groups into "
                       "every drawn set");
    choose->setStatusTip(choose->toolTip());
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &TGroupsDialog::ChooseDrawnSets);
    m_clearDraws->setObjectName("ClearDrawnSetsButton");
    m_clearDraws->setAccessibleName("Clear the drawn sets");
    m_clearDraws->setToolTip("Search over the document's values alone");
    m_clearDraws->setAutoDefault(false);
    connect(m_clearDraws, &QPushButton::clicked, this, [this] {
        m_draws.reset();
        ShowDrawnSets();
    });
    auto *drawn = new QHBoxLayout;
    drawn->addWidget(m_drawnSets, 1);
    drawn->addWidget(choose);
    drawn->addWidget(m_clearDraws);
    layout->addRow("Drawn sets:", drawn);
    // Needs both the label and the Clear button; it writes the first text and disables Clear while
    // nothing is drawn.
    ShowDrawnSets();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    rowOrder.insert(rowOrder.end(), {m_summary, m_replicates, m_assurance});
    for (QWidget *field : m_decision.TabOrder())
        rowOrder.push_back(field);
    rowOrder.insert(rowOrder.end(), {choose, m_clearDraws, buttons});
    SetTabChain(rowOrder);
}

// Leaves m_draws as it was if the second dialog is cancelled or its settings hold something other
// than TUncertaintySettings, so an earlier choice survives a failed attempt to change it.
void TGroupsDialog::ChooseDrawnSets()
{
    TUncertaintyDialog dialog(m_form, m_dialogs, this, m_imported, TUncertaintyDialog::TUse::DrawnSets);
    if (m_dialogs.Exec(dialog) != QDialog::Accepted)
        return;
    // Checked again: an answer may come without the dialog's own OK.
    auto settings = dialog.Settings();
    if (auto *drawn = std::get_if<Studies::TUncertaintySettings>(&settings)) {
        m_draws = std::move(*drawn);
        ShowDrawnSets();
    }
}

void TGroupsDialog::ShowDrawnSets()
{
    m_clearDraws->setEnabled(m_draws.has_value());
    if (!m_draws) {
        m_drawnSets->setText("none: the document's values");
        return;
    }
    QStringList sources;
    for (const Studies::TVariedValue &varied : m_draws->varied)
        sources << Utf8(varied.name);
    if (!m_draws->records.sets.empty())
        sources << "the records' resamples";
    // The number of draws is grouped by the user's separator while the seed stays plain digits, as
    // in "10,000 draws of A, B, from seed 12345".
    m_drawnSets->setText(QString("%1 draws of %2, from seed %3")
                             .arg(CountText(static_cast<unsigned long long>(m_draws->draws)), sources.join(", "))
                             .arg(m_draws->seed));
}

std::optional<double> TGroupsDialog::Target() const
{
    const std::optional<double> target = TypedNumber(m_target->text());
    // Written as a negated "within the range" because every comparison with NaN is false: a NaN is
    // refused here, where "below or above the limits" would let it pass.
    if (!target || !(*target >= LeastTarget && *target <= MostTarget))
        return std::nullopt;
    return target;
}

// The outer optional tells whether the text is acceptable, the inner one whether a share was
// given. An empty edit gives a present outer with an empty inner (the median), 90 gives 0.9, and 0
// or 100 gives an empty outer. Callers must test the outer one before they read the inner.
std::optional<std::optional<double>> TGroupsDialog::Assurance() const
{
    if (m_assurance->text().trimmed().isEmpty())
        return std::optional<double>();
    const std::optional<double> percent = TypedNumber(m_assurance->text());
    if (!percent || !(*percent > 0 && *percent < 100))
        return std::nullopt;
    return std::optional(*percent / 100);
}

std::optional<Studies::TGroupsSettings> TGroupsDialog::Settings() const
{
    const std::optional<double> target = Target();
    const std::optional<int> replicates = m_replicates->Count();
    const std::optional<std::optional<double>> assurance = Assurance();
    // get_if returns a pointer into this variant, so it has to be a named local that lives until
    // the return below.
    const auto decision = m_decision.Values();
    const auto *values = std::get_if<TDecisionFields::TValues>(&decision);
    if (!target || !replicates || !assurance || !values)
        return std::nullopt;
    // Filled by position, so the values must follow the order of TGroupsSettings' members. The
    // assurance is unwrapped once and stays optional, since its absence stands for the median.
    return Studies::TGroupsSettings{m_form,      *target,   static_cast<Studies::TNe>(m_summary->currentIndex()),
                                    *replicates, *assurance, values->summaryFrom, m_draws};
}

// Checks the fields from the top down and stops at the first wrong one, so that one message shows
// at a time and the focus lands on the edit it speaks of. The base accept, which closes the
// dialog, is reached only after every check has passed.
void TGroupsDialog::accept()
{
    if (!Target()) {
        Ecoform::ShowRangeBox(m_dialogs, this, TargetRangeMessage());
        m_target->setFocus(Qt::OtherFocusReason);
        m_target->selectAll();
        return;
    }
    if (!m_replicates->CheckCount(m_dialogs))
        return;
    if (!Assurance()) {
        Ecoform::ShowRangeBox(m_dialogs, this, AssuranceRangeMessage());
        m_assurance->setFocus(Qt::OtherFocusReason);
        m_assurance->selectAll();
        return;
    }
    if (!m_decision.Check(m_dialogs))
        return;
    QDialog::accept();
}

} // namespace StudyWindow
