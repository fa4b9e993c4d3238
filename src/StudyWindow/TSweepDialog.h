// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "DecisionFields.h"
#include "Studies/Replicates.h"
#include "Studies/Sweep.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Ecoform {
class TDialogs;
}

namespace StudyWindow {

class TReplicatesEdit;

// One or two edits, each over FROM:TO:STEP or a list of values; the first
// starts on the edit that had the focus, over a range around its value.
// The number of points is shown as the values are typed, and the dialog
// closes only on values the sweep takes. The targets and the first
// generation of the summaries are each point's.
class TSweepDialog : public QDialog {
    Q_OBJECT
public:
    TSweepDialog(const Studies::TStudyForm &form, Ecoform::TEdit first, Ecoform::TDialogs &dialogs,
                 QWidget *parent = nullptr);

    struct TAxisControls {
        QComboBox *edit;
        QLineEdit *values;
    };
    TAxisControls FirstAxis() const { return m_first; }
    TReplicatesEdit *Replicates() const { return m_replicates; }
    QLabel *Points() const { return m_points; }
    const TDecisionFields &Decision() const { return m_decision; }

    // The sweep, or what is wrong with the values typed.
    std::variant<Studies::TSweepSettings, std::string> Settings() const;

    void accept() override;

private:
    TAxisControls MakeAxis(const QString &name, Ecoform::TEdit edit);
    void ShowPoints();

    Studies::TStudyForm m_form;
    Ecoform::TDialogs &m_dialogs;
    TAxisControls m_first{}, m_second{};
    QCheckBox *m_twoEdits;
    TReplicatesEdit *m_replicates;
    QLabel *m_points;
    TDecisionFields m_decision;
};

// FROM:TO:STEP around the value of an edit's text: half to one and a half
// times it in ten steps on the form's 0.001 grid (0 to 1 for a zero).
QString RangeAround(const std::string &text);

} // namespace StudyWindow
