// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGroupsDialog.h"

#include "StudyNumber.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace StudyWindow {

TGroupsDialog::TGroupsDialog(const Studies::TStudyForm &form, QWidget *parent)
    : QDialog(parent), form(form), target(new QDoubleSpinBox(this)), summary(new QComboBox(this)),
      replicates(new QSpinBox(this))
{
    setObjectName("GroupsDialog");
    setWindowTitle("Groups Needed for Ne");
    const Studies::TGroupsSettings defaults;
    target->setObjectName("TargetEdit");
    target->setRange(0.001, 1e9);
    target->setDecimals(3);
    target->setValue(defaults.target);
    auto *presets = new QHBoxLayout;
    presets->addWidget(target, 1);
    for (int preset : {50, 500, 1000}) {
        auto *button = new QPushButton(QString::number(preset), this);
        button->setObjectName(QString("Target%1Button").arg(preset));
        button->setAccessibleName(QString("Target %1").arg(preset));
        button->setToolTip(QString("Aim at an Ne of %1").arg(preset));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, target, [this, preset] { target->setValue(preset); });
        presets->addWidget(button);
    }
    summary->setObjectName("SummaryBox");
    for (Studies::TNe ne : Studies::AllNe)
        summary->addItem(Utf8(Studies::NeName(ne)));
    summary->setCurrentIndex(static_cast<int>(defaults.summary));
    replicates->setObjectName("ReplicatesEdit");
    replicates->setRange(1, Studies::MaxReplicates);
    replicates->setValue(defaults.replicates);
    replicates->setToolTip("With more than one, the target applies to the median summary");
    auto *layout = new QFormLayout(this);
    auto *targetLabel = new QLabel("&Target Ne:", this);
    targetLabel->setBuddy(target);
    layout->addRow(targetLabel, presets);
    layout->addRow("&Summary:", summary);
    layout->addRow("&Replicates per point:", replicates);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

Studies::TGroupsSettings TGroupsDialog::Settings() const
{
    return {form, target->value(), static_cast<Studies::TNe>(summary->currentIndex()), replicates->value()};
}

} // namespace StudyWindow
