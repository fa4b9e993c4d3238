// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <variant>

#include "Studies/Uncertainty.h"

class QComboBox;
class QLineEdit;

namespace Ecoform {
class TDialogs;
}

namespace StudyWindow {

class TReplicatesEdit;

// How uncertain each base value is: a law for each (off, normal, lognormal,
// uniform, beta) with its two figures, the mean left empty for the
// document's value, and the bootstrap resamples of field records; then the
// draws, their seed, the runs of each set, the targets and the generation
// the summaries start from.
class TUncertaintyDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int BaseValues = 11;

    TUncertaintyDialog(const Studies::TStudyForm &form, Ecoform::TDialogs &dialogs, QWidget *parent = nullptr);

    struct TLawRow {
        QComboBox *law;
        QLineEdit *first, *second;
    };
    const TLawRow &Row(Ecoform::TEdit edit) const { return m_rows[static_cast<std::size_t>(edit)]; }
    QLineEdit *Draws() const { return m_draws; }
    QLineEdit *Seed() const { return m_seed; }
    QLineEdit *Targets() const { return m_targets; }
    QLineEdit *Resamples() const { return m_resamples; }
    QLineEdit *SummaryFrom() const { return m_summaryFrom; }
    TReplicatesEdit *Replicates() const { return m_replicates; }

    // The settings, or what is wrong with them and the control to put right.
    struct TRefusal {
        QString message;
        QWidget *control;
    };
    std::variant<Studies::TUncertaintySettings, TRefusal> Settings() const;

    void accept() override;

private:
    void FollowLaw(Ecoform::TEdit edit);
    void BrowseResamples();

    Studies::TStudyForm m_form;
    Ecoform::TDialogs &m_dialogs;
    std::array<TLawRow, BaseValues> m_rows{};
    QLineEdit *m_resamples, *m_draws, *m_seed, *m_targets, *m_summaryFrom;
    TReplicatesEdit *m_replicates;
};

} // namespace StudyWindow
