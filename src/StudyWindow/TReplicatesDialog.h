// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "DecisionFields.h"
#include "Studies/Replicates.h"

namespace Ecoform {
class TDialogs;
}

namespace StudyWindow {

class TReplicatesEdit;

// How many replicates of the document's run (1000 unless told otherwise),
// the targets whose shortfall is reported and where the summaries start.
class TReplicatesDialog : public QDialog {
    Q_OBJECT
public:
    TReplicatesDialog(const Studies::TStudyForm &form, bool varied, Ecoform::TDialogs &dialogs,
                      QWidget *parent = nullptr);

    TReplicatesEdit *Replicates() const { return m_replicates; }
    const TDecisionFields &Decision() const { return m_decision; }
    // Empty while a field holds what the study does not take.
    std::optional<Studies::TReplicatesSettings> Settings() const;

    void accept() override;

private:
    Studies::TStudyForm m_form;
    Ecoform::TDialogs &m_dialogs;
    TReplicatesEdit *m_replicates;
    TDecisionFields m_decision;
};

} // namespace StudyWindow
