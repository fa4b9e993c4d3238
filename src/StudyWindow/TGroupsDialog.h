// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "Studies/GroupsNeeded.h"
#include "Studies/Replicates.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace StudyWindow {

// The target Ne (500, with the rule of thumb's 50 and 500 and 1000 a click
// away), the summary it applies to and the replicates of each point.
class TGroupsDialog : public QDialog {
    Q_OBJECT
public:
    TGroupsDialog(const Studies::TStudyForm &form, QWidget *parent = nullptr);

    Studies::TGroupsSettings Settings() const;

private:
    Studies::TStudyForm m_form;
    QDoubleSpinBox *m_target;
    QComboBox *m_summary;
    QSpinBox *m_replicates;
};

} // namespace StudyWindow
