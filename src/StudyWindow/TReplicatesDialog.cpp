// SPDX-License-Identifier: GPL-3.0-or-later
#include "TReplicatesDialog.h"

#include "TReplicatesEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace StudyWindow {

// Asks for a replicate count and pairs it with the form handed in. The edit does the reading and
// the range check: Settings passes its empty answer on, and accept closes the dialog only once
// CheckCount agrees, so after OK Settings has a value.
TReplicatesDialog::TReplicatesDialog(const Studies::TStudyForm &form, bool varied, Ecoform::TDialogs &dialogs,
                                     QWidget *parent)
    : QDialog(parent), m_form(form), m_dialogs(dialogs),
      m_replicates(new TReplicatesEdit(Studies::TReplicatesSettings{}.replicates, this))
{
    setObjectName("ReplicatesDialog");
    setWindowTitle("Replicates");
    auto *layout = new QFormLayout(this);
    layout->addRow("&Replicates:", m_replicates);
    // The note only informs; the count can still be changed and accepted.
    if (!varied) {
        auto *note = new QLabel("Without stochastic variation every replicate is the same run.", this);
        note->setObjectName("SameRunNote");
        note->setWordWrap(true);
        layout->addRow(note);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so OK reaches the override below and its check even though the base class
    // is named here.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

std::optional<Studies::TReplicatesSettings> TReplicatesDialog::Settings() const
{
    const std::optional<int> count = m_replicates->Count();
    if (!count)
        return std::nullopt;
    return Studies::TReplicatesSettings{m_form, *count};
}

void TReplicatesDialog::accept()
{
    if (m_replicates->CheckCount(m_dialogs))
        QDialog::accept();
}

} // namespace StudyWindow
