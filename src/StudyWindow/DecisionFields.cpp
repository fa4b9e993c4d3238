// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecisionFields.h"

#include "DialogControls.h"
#include "StudyNumber.h"

#include "Ecoform/ui/ControlNames.h"
#include "Ecoform/ui/MessageBoxes.h"
#include "GeneEng/TGeneData.h"
#include "Studies/LateSummary.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <cmath>

namespace StudyWindow {

// Shows the message, then puts the focus on the field at fault. In a line edit the whole text is
// selected, so that typing replaces it; another kind of control only gets the focus. The refusal
// must name a control, as it is used unchecked.
void ShowRefusal(Ecoform::TDialogs &dialogs, QWidget *dialog, const TFieldRefusal &refusal)
{
    Ecoform::ShowRangeBox(dialogs, dialog, refusal.message);
    refusal.control->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(refusal.control))
        edit->selectAll();
}

// Tries the reading of CountLocale first and the plain C form second. Where the locale has a
// decimal comma, "0,5" is read by the first and "0.5" by the second. Infinities and NaN can be
// read as numbers too, so they are turned away at the end.
std::optional<double> TypedNumber(const QString &text)
{
    const QString typed = text.trimmed();
    bool read = false;
    double value = CountLocale().toDouble(typed, &read);
    if (!read)
        value = QLocale::c().toDouble(typed, &read);
    return read && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Both bounds are allowed. Text that is no whole number gives nullopt just as one out of range
// does, so the caller needs a message that fits both.
std::optional<long long> TypedCount(const QString &text, long long low, long long high)
{
    bool read = false;
    const long long value = CountLocale().toLongLong(text.trimmed(), &read);
    if (!read || value < low || value > high)
        return std::nullopt;
    return value;
}

// Without targets the dialog gets no such field and m_targets stays null, which the other methods
// test for. An empty list is different: the field is there and shows its placeholder. The dialog
// is the parent of the edits and deletes them.
TDecisionFields::TDecisionFields(QWidget *dialog, std::optional<std::vector<double>> targets, int summaryFrom)
    : m_dialog(dialog), m_summaryFrom(new QLineEdit(dialog))
{
    if (targets) {
        m_targets = new QLineEdit(dialog);
        m_targets->setObjectName(Ecoform::ObjectName(TDialogControl::TargetsEdit));
        QStringList texts;
        // Written with a decimal point whatever the locale, and joined by the space at which
        // Values() splits.
        for (double target : *targets)
            texts << QString::number(target);
        m_targets->setText(texts.join(' '));
        m_targets->setPlaceholderText("none");
        m_targets->setAccessibleName("Targets Ne");
        m_targets->setToolTip("The effective sizes whose shortfall is reported, separated by spaces: the share of the "
                              "runs whose summary lies below each");
        m_targets->setStatusTip(m_targets->toolTip());
    }
    m_summaryFrom->setObjectName(Ecoform::ObjectName(TDialogControl::SummaryFromEdit));
    m_summaryFrom->setText(QString::number(summaryFrom));
    m_summaryFrom->setAccessibleName("Summaries from generation");
    m_summaryFrom->setToolTip("A run without equilibrium is summarised by its harmonic means from this generation on; "
                              "later than 3 leaves out the generations the model has not yet settled in");
    m_summaryFrom->setStatusTip(m_summaryFrom->toolTip());
}

void TDecisionFields::AddRows(QFormLayout &layout) const
{
    // The mnemonics are free in every study dialog.
    if (m_targets) {
        // The label's mnemonic, Alt+G here, moves the focus to its buddy, so the buddy must be
        // set.
        auto *label = new QLabel("Tar&gets Ne:", m_dialog);
        label->setBuddy(m_targets);
        layout.addRow(label, m_targets);
    }
    auto *label = new QLabel("Summaries &from generation:", m_dialog);
    label->setBuddy(m_summaryFrom);
    layout.addRow(label, m_summaryFrom);
}

// Follows the order of the rows in AddRows; the two must change together.
std::vector<QWidget *> TDecisionFields::TabOrder() const
{
    if (m_targets)
        return {m_targets, m_summaryFrom};
    return {m_summaryFrom};
}

// Reads the fields from top to bottom and stops at the first that is refused, so the refusal names
// one control. An empty targets field, or one with only spaces, gives an empty list and no
// refusal.
std::variant<TDecisionFields::TValues, TFieldRefusal> TDecisionFields::Values() const
{
    TValues values{{}, Studies::ReportSummaryFrom};
    if (m_targets)
        for (const QString &word : m_targets->text().split(' ', Qt::SkipEmptyParts)) {
            const std::optional<double> target = TypedNumber(word);
            if (!target)
                return TFieldRefusal{"Not a Valid Number.  Targets must be numbers separated by spaces", m_targets};
            values.targets.push_back(*target);
        }
    const auto from = TypedCount(m_summaryFrom->text(), Studies::ReportSummaryFrom, GeneEng::MaxGeneration);
    if (!from)
        return TFieldRefusal{QString("Not a Valid Number.  The summaries must start at a generation from %1 to %2")
                                 .arg(Studies::ReportSummaryFrom)
                                 .arg(GeneEng::MaxGeneration),
                             m_summaryFrom};
    values.summaryFrom = static_cast<int>(*from);
    return values;
}

// Shows the refusal, if there is one, and drops the values. After true the caller gets them from
// Values().
bool TDecisionFields::Check(Ecoform::TDialogs &dialogs) const
{
    const auto values = Values();
    if (const auto *refusal = std::get_if<TFieldRefusal>(&values)) {
        ShowRefusal(dialogs, m_dialog, *refusal);
        return false;
    }
    return true;
}

} // namespace StudyWindow
