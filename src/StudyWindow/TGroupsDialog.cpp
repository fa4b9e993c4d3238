// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGroupsDialog.h"

#include "StudyNumber.h"
#include "TReplicatesEdit.h"
#include "TabChain.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace StudyWindow {

TGroupsDialog::TGroupsDialog(const Studies::TStudyForm &form, Ecoform::TDialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_form(form), m_dialogs(dialogs), m_target(new QDoubleSpinBox(this)),
      m_summary(new QComboBox(this)), m_replicates(new TReplicatesEdit(Studies::TGroupsSettings{}.replicates, this))
{
    setObjectName("GroupsDialog");
    setWindowTitle("Groups Needed for Ne");
    const Studies::TGroupsSettings defaults;
    m_target->setObjectName("TargetEdit");
    m_target->setRange(0.001, 1e9);
    m_target->setDecimals(3);
    m_target->setValue(defaults.target);
    auto *presets = new QHBoxLayout;
    presets->addWidget(m_target, 1);
    std::vector<QWidget *> rowOrder{m_target};
    for (int preset : {50, 500, 1000}) {
        auto *button = new QPushButton(QString::number(preset), this);
        button->setObjectName(QString("Target%1Button").arg(preset));
        button->setAccessibleName(QString("Target %1").arg(preset));
        button->setToolTip(QString("Aim at an Ne of %1").arg(preset));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, m_target, [this, preset] { m_target->setValue(preset); });
        presets->addWidget(button);
        rowOrder.push_back(button);
    }
    m_summary->setObjectName("SummaryBox");
    for (Studies::TNe ne : Studies::AllNe)
        m_summary->addItem(Utf8(Studies::NeName(ne)));
    m_summary->setCurrentIndex(static_cast<int>(defaults.summary));
    m_replicates->setToolTip("With more than one, the target applies to the median summary");
    auto *layout = new QFormLayout(this);
    auto *targetLabel = new QLabel("&Target Ne:", this);
    targetLabel->setBuddy(m_target);
    layout->addRow(targetLabel, presets);
    layout->addRow("&Summary:", m_summary);
    layout->addRow("&Replicates per point:", m_replicates);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    rowOrder.insert(rowOrder.end(), {m_summary, m_replicates, buttons});
    SetTabChain(rowOrder);
}

std::optional<Studies::TGroupsSettings> TGroupsDialog::Settings() const
{
    const std::optional<int> replicates = m_replicates->Count();
    if (!replicates)
        return std::nullopt;
    return Studies::TGroupsSettings{m_form, m_target->value(), static_cast<Studies::TNe>(m_summary->currentIndex()),
                                    *replicates};
}

void TGroupsDialog::accept()
{
    if (m_replicates->CheckCount(m_dialogs))
        QDialog::accept();
}

} // namespace StudyWindow
