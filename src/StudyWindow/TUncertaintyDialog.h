// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <variant>

#include "DecisionFields.h"
#include "Studies/Uncertainty.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ecoform {
class TDialogs;
}

namespace StudyWindow {

class TReplicatesEdit;

// How uncertain each base value is: a law for each (off, normal, lognormal,
// uniform, beta) with its two figures, the mean left empty for the
// document's value, and the bootstrap resamples of field records; then the
// draws, their seed, the runs of each set, the targets and the generation
// the summaries start from. A document typed from field records hands the
// resamples of their import, which are then offered in place of a file.
class TUncertaintyDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int BaseValues = 11;

    // An uncertainty study of its own, or the drawn sets a groups-needed
    // study searches over: those have no runs, targets or summaries of
    // their own, and the number of groups is what the search finds.
    enum class TUse { Study, DrawnSets };

    TUncertaintyDialog(const Studies::TStudyForm &form, Ecoform::TDialogs &dialogs, QWidget *parent = nullptr,
                       const Studies::TRecordsResamples *imported = nullptr, TUse use = TUse::Study);

    struct TLawRow {
        QComboBox *law;
        QLineEdit *first, *second;
    };
    const TLawRow &Row(Ecoform::TEdit edit) const { return m_rows[static_cast<std::size_t>(edit)]; }
    QLineEdit *Draws() const { return m_draws; }
    QLineEdit *Seed() const { return m_seed; }
    QLineEdit *Targets() const { return m_decision.Targets(); }
    QLineEdit *Resamples() const { return m_resamples; }
    QCheckBox *ImportedResamples() const { return m_useImported; } // null without an import
    QLineEdit *SummaryFrom() const { return m_decision.SummaryFrom(); }
    TReplicatesEdit *Replicates() const { return m_replicates; }

    // The settings, or what is wrong with them and the control to put right.
    std::variant<Studies::TUncertaintySettings, TFieldRefusal> Settings() const;

    void accept() override;

private:
    void FollowLaw(Ecoform::TEdit edit);
    void BrowseResamples();
    void FollowImported();

    Studies::TStudyForm m_form;
    Ecoform::TDialogs &m_dialogs;
    const Studies::TRecordsResamples *m_imported;
    std::array<TLawRow, BaseValues> m_rows{};
    QLineEdit *m_resamples, *m_draws, *m_seed;
    QCheckBox *m_useImported = nullptr;
    QPushButton *m_browse = nullptr;
    TReplicatesEdit *m_replicates;
    TDecisionFields m_decision;
};

} // namespace StudyWindow
