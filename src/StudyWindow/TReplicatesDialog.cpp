// SPDX-License-Identifier: GPL-3.0-or-later
#include "TReplicatesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace StudyWindow {

TReplicatesDialog::TReplicatesDialog(const Studies::TStudyForm &form, bool varied, QWidget *parent)
    : QDialog(parent), m_form(form), m_replicates(new QSpinBox(this))
{
    setObjectName("ReplicatesDialog");
    setWindowTitle("Replicates");
    m_replicates->setObjectName("ReplicatesEdit");
    m_replicates->setRange(1, Studies::MaxReplicates);
    m_replicates->setValue(Studies::TReplicatesSettings{}.replicates);
    m_replicates->setGroupSeparatorShown(true);
    auto *layout = new QFormLayout(this);
    layout->addRow("&Replicates:", m_replicates);
    if (!varied) {
        auto *note = new QLabel("Without cyclic or stochastic variation every replicate is the same run.", this);
        note->setObjectName("SameRunNote");
        note->setWordWrap(true);
        layout->addRow(note);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

Studies::TReplicatesSettings TReplicatesDialog::Settings() const
{
    return {m_form, m_replicates->value()};
}

} // namespace StudyWindow
