// SPDX-License-Identifier: GPL-3.0-or-later
#include "TReplicatesDialog.h"

#include "TReplicatesEdit.h"
#include "TabChain.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace StudyWindow {

// Builds the dialog for a replicates study and turns its fields into TReplicatesSettings. The note
// about identical runs appears only if varied is false, and the tab chain is set last, once every
// field exists. Settings reads the fields silently and gives nothing if one is wrong, while accept
// makes them show their messages. The form is copied, but the dialogs are held by reference and
// must outlive this one.
TReplicatesDialog::TReplicatesDialog(const Studies::TStudyForm &form, bool varied, Ecoform::TDialogs &dialogs,
                                     QWidget *parent)
    : QDialog(parent), m_form(form), m_dialogs(dialogs),
      m_replicates(new TReplicatesEdit(Studies::TReplicatesSettings{}.replicates, this)),
      m_decision(this, Studies::TReplicatesSettings{}.targets, Studies::TReplicatesSettings{}.summaryFrom)
{
    setObjectName("ReplicatesDialog");
    setWindowTitle("Replicates");
    auto *layout = new QFormLayout(this);
    layout->addRow("&Replicates:", m_replicates);
    if (!varied) {
        auto *note = new QLabel("Without stochastic variation every replicate is the same run.", this);
        note->setObjectName("SameRunNote");
        note->setWordWrap(true);
        layout->addRow(note);
    }
    m_decision.AddRows(*layout);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    std::vector<QWidget *> order{m_replicates};
    for (QWidget *field : m_decision.TabOrder())
        order.push_back(field);
    order.push_back(buttons);
    SetTabChain(order);
}

std::optional<Studies::TReplicatesSettings> TReplicatesDialog::Settings() const
{
    const std::optional<int> count = m_replicates->Count();
    // Kept in a local because values points into it until the return.
    const auto decision = m_decision.Values();
    const auto *values = std::get_if<TDecisionFields::TValues>(&decision);
    if (!count || !values)
        return std::nullopt;
    return Studies::TReplicatesSettings{m_form, *count, values->summaryFrom, values->targets};
}

// The && stops at a wrong count, so its message comes first and the decision fields are checked
// only once the count is right.
void TReplicatesDialog::accept()
{
    if (m_replicates->CheckCount(m_dialogs) && m_decision.Check(m_dialogs))
        QDialog::accept();
}

} // namespace StudyWindow
