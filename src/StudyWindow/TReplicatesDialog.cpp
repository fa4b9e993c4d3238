// SPDX-License-Identifier: GPL-3.0-or-later
#include "TReplicatesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace StudyWindow {

TReplicatesDialog::TReplicatesDialog(const Studies::TStudyForm &form, bool varied, QWidget *parent)
    : QDialog(parent), form(form), replicates(new QSpinBox(this))
{
    setObjectName("ReplicatesDialog");
    setWindowTitle("Replicates");
    replicates->setObjectName("ReplicatesEdit");
    replicates->setRange(1, Studies::MaxReplicates);
    replicates->setValue(Studies::TReplicatesSettings{}.replicates);
    replicates->setGroupSeparatorShown(true);
    auto *layout = new QFormLayout(this);
    layout->addRow("&Replicates:", replicates);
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
    return {form, replicates->value()};
}

} // namespace StudyWindow
