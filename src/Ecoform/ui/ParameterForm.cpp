// SPDX-License-Identifier: GPL-3.0-or-later
#include "EcoChildParts.h"

#include "ControlNames.h"
#include "Hint.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Ecoform {

namespace {

// A control's label and hint are the form's own words.
QString Words(std::string_view text)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One width for all the value boxes, so that they line up within a group.
constexpr int EditWidth = 72;

// Makes the box for one field and stores it at the field's index in form.edits. The caller still
// has to label it and place it in a layout. A second call for the same field would replace the
// first handle.
QLineEdit *MakeEdit(QWidget *parent, TEdit field, TParameterForm &form)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(ObjectName(field));
    form.edits[Index(field)] = edit;
    SetHint(edit, Words(WordsOf(field).hint));
    edit->setFixedWidth(EditWidth);
    // A line edit expands sideways by default; the fixed policy leaves spare width to the
    // stretches in the layouts.
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return edit;
}

// The label is the edit's buddy, which is how a screen reader names the edit.
QLabel *MakeLabel(QWidget *parent, const QString &caption, QWidget *buddy, const QString &name)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    // The edit has to exist before its label, so callers make the edit first.
    label->setBuddy(buddy);
    buddy->setAccessibleName(caption);
    return label;
}

// A check box carries its own label, so it needs no MakeLabel; its handle goes to the field's
// index in form.checks.
QCheckBox *MakeCheck(QWidget *parent, TCheck field, TParameterForm &form)
{
    auto *check = new QCheckBox(Words(WordsOf(field).label), parent);
    check->setObjectName(ObjectName(field));
    form.checks[Index(field)] = check;
    SetHint(check, Words(WordsOf(field).hint));
    return check;
}

// Builds a titled box with one row for each field, in list order: for Census Data, GroupSize is
// row 0, Females row 1 and Males row 2. Qt's default Tab order follows creation, so the list order
// is also the order of the Tab key.
QGroupBox *MakeEditGroup(QWidget *parent, const char *name, const char *title, std::initializer_list<TEdit> edits,
                         TParameterForm &form)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    // Unnamed, a group inside another is announced by the outer one's title.
    group->setAccessibleName(title);
    auto *layout = new QGridLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setVerticalSpacing(3);
    int row = 0;
    for (const TEdit field : edits) {
        QLineEdit *edit = MakeEdit(group, field, form);
        layout->addWidget(MakeLabel(group, Words(WordsOf(field).label), edit, ObjectName(field) + "Label"), row, 0);
        layout->addWidget(edit, row, 1);
        ++row;
    }
    // The caption column takes the spare width, which keeps the edits at the right edge.
    layout->setColumnStretch(0, 1);
    return group;
}

// The boxes belong to parent, but the row itself has no owner until the caller adds it to a
// layout.
QHBoxLayout *MakeCheckRow(QWidget *parent, std::initializer_list<TCheck> checks, TParameterForm &form)
{
    auto *row = new QHBoxLayout;
    for (const TCheck field : checks)
        row->addWidget(MakeCheck(parent, field, form));
    row->addStretch();
    return row;
}

QLabel *MakePanelCaption(QWidget *panel, const char *name, const char *caption)
{
    auto *label = new QLabel(caption, panel);
    label->setObjectName(name);
    // The panel's boxes share their captions with the other panel's; its
    // name tells a screen reader which panel they are in.
    panel->setAccessibleName(caption);
    // Changing a copy of the label's font keeps its family and size.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QFrame *MakeVariationPanel(QWidget *parent, TShown shown)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(ObjectName(shown));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Callers fetch this layout back through panel->layout() and cast it to QVBoxLayout, so its
    // type must not change without them.
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(2);
    return panel;
}

QWidget *BuildBasePanel(QWidget *parent, TParameterForm &form)
{
    auto *base = new QGroupBox("Base Values", parent);
    base->setObjectName("BasePanel");

    // The groups are created down the left column and then down the right, unlike the row order in
    // the grid below, so the default Tab order runs column by column.
    QGroupBox *census
        = MakeEditGroup(base, "GroupBox1", "Census Data", {TEdit::GroupSize, TEdit::Females, TEdit::Males}, form);
    QGroupBox *female
        = MakeEditGroup(base, "GroupBox2", "Female Reprod.", {TEdit::ProgenyNumber, TEdit::ProgenyVariance}, form);
    QGroupBox *male
        = MakeEditGroup(base, "GroupBox3", "Male Reprod.", {TEdit::MaleProgeny, TEdit::MaleProgenyVariance}, form);
    QGroupBox *mating
        = MakeEditGroup(base, "GroupBox4", "Male Mating", {TEdit::FemaleMates, TEdit::FemaleMatesVariance}, form);
    QGroupBox *dispersal
        = MakeEditGroup(base, "GroupBox5", "Dispersal", {TEdit::MaleDispersal, TEdit::FemaleDispersal}, form);

    // Built by hand because it mixes check boxes with an edit, which MakeEditGroup cannot do.
    auto *modes = new QGroupBox("Variation", base);
    modes->setObjectName("GroupBox6");
    modes->setAccessibleName(modes->title());
    auto *modesLayout = new QGridLayout(modes);
    modesLayout->setContentsMargins(6, 2, 6, 4);
    modesLayout->setVerticalSpacing(3);
    const TCheck modeBoxes[] = {
        TCheck::CyclesCheckBox,
        TCheck::StochasticCheckBox,
    };
    // Each box spans both columns. The bound matches modeBoxes, and the generation time sits in
    // row 2 right after; another mode would have to move both.
    for (int row = 0; row < 2; ++row)
        modesLayout->addWidget(MakeCheck(modes, modeBoxes[row], form), row, 0, 1, 2);
    QLineEdit *time = MakeEdit(modes, TEdit::GenerationTime, form);
    // This caption is named from the table of shown controls and kept in form, unlike the other
    // labels, so the window can reach it.
    form.timeCaption
        = MakeLabel(modes, Words(WordsOf(TEdit::GenerationTime).label), time, ObjectName(TShown::TimeCaption));
    modesLayout->addWidget(form.timeCaption, 2, 0);
    modesLayout->addWidget(time, 2, 1);

    // If the icon theme lacks this icon, fromTheme gives an empty one and the button shows its
    // text alone.
    auto *run = new QPushButton(QIcon::fromTheme("media-playback-start"), "Run", base);
    run->setObjectName(ObjectName(TCommand::BitBtn1));
    form.run = run;
    SetHint(run, "Perform Calculations");
    auto *reset = new QPushButton(QIcon::fromTheme("edit-undo"), "Reset", base);
    reset->setObjectName(ObjectName(TCommand::BitBtn2));
    form.reset = reset;
    SetHint(reset, "Reset Default Values");
    auto *help = new QPushButton(base->style()->standardIcon(QStyle::SP_DialogHelpButton), "Help", base);
    help->setObjectName(ObjectName(TCommand::BitBtn3));
    form.help = help;
    SetHint(help, "Help on Entering Values");

    // Made without a parent; addLayout below hands it to the base panel's layout.
    auto *grid = new QGridLayout;
    grid->addWidget(census, 0, 0);
    grid->addWidget(mating, 0, 1);
    grid->addWidget(female, 1, 0);
    grid->addWidget(dispersal, 1, 1);
    grid->addWidget(male, 2, 0);
    grid->addWidget(modes, 2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addWidget(reset);
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(base);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    return base;
}

QWidget *BuildCyclePanel(QWidget *parent, TParameterForm &form)
{
    QFrame *panel = MakeVariationPanel(parent, TShown::CyclePanel);
    form.cyclePanel = panel;
    QLineEdit *period = MakeEdit(panel, TEdit::CyclePeriod, form);
    QLineEdit *scale = MakeEdit(panel, TEdit::CycleScale, form);

    auto *values = new QHBoxLayout;
    values->addWidget(MakeLabel(panel, Words(WordsOf(TEdit::CyclePeriod).label), period, "CyclePeriodLabel"));
    values->addWidget(period);
    values->addSpacing(12);
    values->addWidget(MakeLabel(panel, Words(WordsOf(TEdit::CycleScale).label), scale, "CycleScaleLabel"));
    values->addWidget(scale);
    values->addStretch();

    // The cast holds because MakeVariationPanel gave the panel a QVBoxLayout.
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addWidget(MakePanelCaption(panel, "CycleCaption", "Cyclic Variation"));
    layout->addLayout(values);
    layout->addLayout(MakeCheckRow(panel,
        {TCheck::CycleNCheck, TCheck::CycleMCheck, TCheck::CyclePCheck, TCheck::CycleBCheck, TCheck::CycleDMCheck,
            TCheck::CycleDFCheck},
        form));
    return panel;
}

QWidget *BuildStochasticPanel(QWidget *parent, TParameterForm &form)
{
    QFrame *panel = MakeVariationPanel(parent, TShown::StochasticPanel);
    form.stochasticPanel = panel;
    QLineEdit *variance = MakeEdit(panel, TEdit::StochasticVariance, form);
    QLabel *varianceLabel = MakeLabel(panel, Words(WordsOf(TEdit::StochasticVariance).label), variance,
        ObjectName(TEdit::StochasticVariance) + "Label");
    // MakeLabel sets no hint, so the label gets its own here, apart from the one on the edit.
    SetHint(varianceLabel, "Degree of Stochastic Variance as a Function of Mean");
    QCheckBox *correlated = MakeCheck(panel, TCheck::CorrelatedCheckButton, form);
    QLineEdit *correlation = MakeEdit(panel, TEdit::CorrelationValue, form);
    // The check box stands where a label would, so the accessible name that MakeLabel would give
    // is set directly.
    correlation->setAccessibleName(Words(WordsOf(TEdit::CorrelationValue).label));

    auto *values = new QHBoxLayout;
    values->addWidget(varianceLabel);
    values->addWidget(variance);
    values->addWidget(new QLabel("%", panel));
    values->addSpacing(12);
    values->addWidget(correlated);
    values->addWidget(correlation);
    values->addStretch();

    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addWidget(MakePanelCaption(panel, "StochasticCaption", "Stochastic Variation"));
    layout->addLayout(values);
    // The boxes follow the same order as in the cyclic panel.
    layout->addLayout(MakeCheckRow(panel,
        {TCheck::StochasticNCheck, TCheck::StochasticMCheck, TCheck::StochasticPCheck, TCheck::StochasticBCheck,
            TCheck::StochasticDMCheck, TCheck::StochasticDFCheck},
        form));
    return panel;
}

} // namespace

// Passes one form through the three panel builders, which fill in their handles by reference. The
// result is a set of plain pointers: the widgets belong to parent's tree, and the handles are
// valid only as long as it lives.
TParameterForm BuildParameterForm(QWidget *parent)
{
    TParameterForm form{};
    form.form = new QWidget(parent);
    form.form->setObjectName("ParameterForm");
    auto *layout = new QVBoxLayout(form.form);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(BuildBasePanel(form.form, form));
    layout->addWidget(BuildCyclePanel(form.form, form));
    layout->addWidget(BuildStochasticPanel(form.form, form));
    // Spare height goes below the panels, so they stay at the top, and hiding one closes its gap.
    layout->addStretch();
    return form;
}

} // namespace Ecoform
