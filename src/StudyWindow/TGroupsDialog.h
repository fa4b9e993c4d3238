// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "DecisionFields.h"
#include "Studies/GroupsNeeded.h"
#include "Studies/Replicates.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ecoform {
class TDialogs;
}

namespace StudyWindow {

class TReplicatesEdit;

// The target Ne (500, with the rule of thumb's 50 and 500 and 1000 a click
// away), the summary it applies to, the replicates of each point and the
// share of them that must reach the target (empty: their median), the
// generation the summaries start from, and the sets drawn from the
// uncertainty of the base values that each number of groups is typed into
// (none: the document's values).
class TGroupsDialog : public QDialog {
    Q_OBJECT
public:
    TGroupsDialog(const Studies::TStudyForm &form, Ecoform::TDialogs &dialogs, QWidget *parent = nullptr,
                  const Studies::TRecordsResamples *imported = nullptr);

    // Empty while the target or the replicates are not what the study takes.
    std::optional<Studies::TGroupsSettings> Settings() const;
    const TDecisionFields &Decision() const { return m_decision; }

    void accept() override;

    QLabel *DrawnSets() const { return m_drawnSets; }

private:
    void ChooseDrawnSets();
    void ShowDrawnSets();

    // Empty for a text that is not a target in the dialog's range.
    std::optional<double> Target() const;
    // The share of the replicates, or nothing for the median; empty for a
    // text that is not a percentage between 0 and 100.
    std::optional<std::optional<double>> Assurance() const;

    Studies::TStudyForm m_form;
    Ecoform::TDialogs &m_dialogs;
    // A spin box would put the last target back over a 0 or an empty
    // edit; this one keeps what was typed for OK to refuse.
    QLineEdit *m_target;
    QComboBox *m_summary;
    TReplicatesEdit *m_replicates;
    QLineEdit *m_assurance;
    TDecisionFields m_decision;
    const Studies::TRecordsResamples *m_imported;
    std::optional<Studies::TUncertaintySettings> m_draws;
    QLabel *m_drawnSets;
    QPushButton *m_clearDraws;
};

} // namespace StudyWindow
