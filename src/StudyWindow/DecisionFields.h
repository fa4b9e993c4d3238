// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <variant>
#include <vector>

class QFormLayout;
class QLineEdit;
class QWidget;

namespace Ecoform {
class TDialogs;
}

namespace StudyWindow {

// What a study dialog refuses, and the control to put it right in.
struct TFieldRefusal {
    QString message;
    QWidget *control;
};
// As the document window words a value out of its range, with the text
// left selected to be typed over.
void ShowRefusal(Ecoform::TDialogs &dialogs, QWidget *dialog, const TFieldRefusal &refusal);

// A number in the user's own notation, or with a point as the document's
// edits read it; empty for anything else, infinities included.
std::optional<double> TypedNumber(const QString &text);
// A whole number from low to high in the user's notation.
std::optional<long long> TypedCount(const QString &text, long long low, long long high);

// How a study decides: the effective sizes whose shortfall it reports and
// the first generation of the harmonic means it summarises a run by. Each
// study dialog that has them takes them through these fields.
class TDecisionFields {
public:
    // No targets: the dialog's study reports no shortfalls.
    TDecisionFields(QWidget *dialog, std::optional<std::vector<double>> targets, int summaryFrom);

    QLineEdit *Targets() const { return m_targets; } // null without targets
    QLineEdit *SummaryFrom() const { return m_summaryFrom; }
    // The fields' rows, and their controls in that order for the tab chain.
    void AddRows(QFormLayout &layout) const;
    std::vector<QWidget *> TabOrder() const;

    struct TValues {
        std::vector<double> targets;
        int summaryFrom;
    };
    std::variant<TValues, TFieldRefusal> Values() const;
    // False, after the refusal, while a field holds what the studies do not take.
    bool Check(Ecoform::TDialogs &dialogs) const;

private:
    QWidget *m_dialog;
    QLineEdit *m_targets = nullptr;
    QLineEdit *m_summaryFrom;
};

} // namespace StudyWindow
