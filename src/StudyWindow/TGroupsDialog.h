// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "Studies/GroupsNeeded.h"
#include "Studies/Replicates.h"

class QComboBox;
class QDoubleSpinBox;

namespace Ecoform {
class TDialogs;
}

namespace StudyWindow {

class TReplicatesEdit;

// The target Ne (500, with the rule of thumb's 50 and 500 and 1000 a click
// away), the summary it applies to and the replicates of each point.
class TGroupsDialog : public QDialog {
    Q_OBJECT
public:
    TGroupsDialog(const Studies::TStudyForm &form, Ecoform::TDialogs &dialogs, QWidget *parent = nullptr);

    // Empty while the replicates are not a count the study takes.
    std::optional<Studies::TGroupsSettings> Settings() const;

    void accept() override;

private:
    Studies::TStudyForm m_form;
    Ecoform::TDialogs &m_dialogs;
    QDoubleSpinBox *m_target;
    QComboBox *m_summary;
    TReplicatesEdit *m_replicates;
};

} // namespace StudyWindow
