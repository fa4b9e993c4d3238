// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "Studies/Replicates.h"

class QSpinBox;

namespace StudyWindow {

// How many replicates of the document's run: 1000 unless told otherwise.
class TReplicatesDialog : public QDialog {
    Q_OBJECT
public:
    TReplicatesDialog(const Studies::TStudyForm &form, bool varied, QWidget *parent = nullptr);

    QSpinBox *Replicates() const { return m_replicates; }
    Studies::TReplicatesSettings Settings() const;

private:
    Studies::TStudyForm m_form;
    QSpinBox *m_replicates;
};

} // namespace StudyWindow
