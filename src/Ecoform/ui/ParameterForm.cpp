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

// One row of the tables below. The enum value gives the edit both its objectName and its slot in
// form.edits.
struct TEditField {
    TEdit edit;
    const char *label;
    const char *hint;
};

// The same for a check box, whose slot is in form.checks.
struct TCheckField {
    TCheck check;
    const char *caption;
    const char *hint;
};

// Shared by all edits, so that they line up from one group to the next.
constexpr int EditWidth = 72;

// Creates the edit and records its handle, but leaves placing it in a layout to the caller. The
// label of the field is not used here; MakeLabel shows the caption.
QLineEdit *MakeEdit(QWidget *parent, const TEditField &field, TParameterForm &form)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(ObjectName(field.edit));
    form.edits[Index(field.edit)] = edit;
    SetHint(edit, field.hint);
    edit->setFixedWidth(EditWidth);
    // With a fixed policy the spare room of a row goes to the label or the stretch beside the
    // edit.
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return edit;
}

// The label is the edit's buddy, which is how a screen reader names the edit.
QLabel *MakeLabel(QWidget *parent, const QString &caption, QWidget *buddy, const QString &name)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    buddy->setAccessibleName(caption);
    return label;
}

// Captions such as "n" occur in both variation panels, so the objectName and the index, not the
// caption, tell the boxes apart.
QCheckBox *MakeCheck(QWidget *parent, const TCheckField &field, TParameterForm &form)
{
    auto *check = new QCheckBox(field.caption, parent);
    check->setObjectName(ObjectName(field.check));
    form.checks[Index(field.check)] = check;
    SetHint(check, field.hint);
    return check;
}

// Lays out one row per field, label on the left and edit on the right. The label is named after
// its edit with "Label" added, so the names stay unique as long as each edit is used once.
QGroupBox *MakeEditGroup(QWidget *parent, const char *name, const char *title, std::initializer_list<TEditField> edits,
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
    for (const TEditField &field : edits) {
        // The edit comes first because its label needs it as buddy. Qt's default tab order follows
        // creation, so the order of the list is also the order of the Tab key.
        QLineEdit *edit = MakeEdit(group, field, form);
        layout->addWidget(MakeLabel(group, field.label, edit, ObjectName(field.edit) + "Label"), row, 0);
        layout->addWidget(edit, row, 1);
        ++row;
    }
    // The label column takes the spare width, which keeps the edits flush at the right edge.
    layout->setColumnStretch(0, 1);
    return group;
}

// The boxes belong to parent at once, but the row itself has no owner until the caller adds it to
// a layout.
QHBoxLayout *MakeCheckRow(QWidget *parent, std::initializer_list<TCheckField> checks, TParameterForm &form)
{
    auto *row = new QHBoxLayout;
    for (const TCheckField &field : checks)
        row->addWidget(MakeCheck(parent, field, form));
    // Keeps the boxes together at the left when the panel is wider than they need.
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
    // font() gives a constant reference, so a copy is changed and set back; the label keeps its
    // family and size.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Makes the empty frame that both variation panels start from. The callers fetch its layout and
// cast it to QVBoxLayout, so the type created here must not change without them.
QFrame *MakeVariationPanel(QWidget *parent, TShown shown)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(ObjectName(shown));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(2);
    return panel;
}

// Builds the groups first and arranges them afterwards. It fills the edits of the base values, the
// two mode boxes, the time caption and the three buttons of form; the remaining handles come from
// the two variation panels.
QWidget *BuildBasePanel(QWidget *parent, TParameterForm &form)
{
    auto *base = new QGroupBox("Base Values", parent);
    base->setObjectName("BasePanel");

    // The groups are created column by column, not row by row as the grid would suggest. By
    // default Tab therefore runs down the left column (census, female, male), then down the right
    // one (mating, dispersal, modes), and on to the buttons.
    QGroupBox *census = MakeEditGroup(base, "GroupBox1", "Census Data",
                                      {{TEdit::GroupSize, "s", "Number of Groups"},
                                       {TEdit::Females, "n", "Number of Females per Group"},
                                       {TEdit::Males, "m", "Number of Males per Group"}},
                                      form);
    QGroupBox *female = MakeEditGroup(base, "GroupBox2", "Female Reprod.",
                                      {{TEdit::ProgenyNumber, "k", "Average Number of Progeny per Female"},
                                       {TEdit::ProgenyVariance, "var(k)", "Variance in Number of Progeny per Female"}},
                                      form);
    QGroupBox *male = MakeEditGroup(
        base, "GroupBox3", "Male Reprod.",
        {{TEdit::MaleProgeny, "p", "Average Number of Progeny for each Mating of a Male"},
         {TEdit::MaleProgenyVariance, "var(p)", "Variance in the Number of Progeny for each Mating of a Male"}},
        form);
    QGroupBox *mating = MakeEditGroup(base, "GroupBox4", "Male Mating",
                                      {{TEdit::FemaleMates, "b", "Average Number of Mates per Male"},
                                       {TEdit::FemaleMatesVariance, "var(b)", "Variance in Number of Mates per Male"}},
                                      form);
    QGroupBox *dispersal = MakeEditGroup(base, "GroupBox5", "Dispersal",
                                         {{TEdit::MaleDispersal, "dm", "Male Dispersal Rate"},
                                          {TEdit::FemaleDispersal, "df", "Female Dispersal Rate"}},
                                         form);

    // Built by hand because it mixes check boxes with an edit, which MakeEditGroup cannot do;
    // margins and spacing repeat those used there so that the groups look alike.
    auto *modes = new QGroupBox("Variation", base);
    modes->setObjectName("GroupBox6");
    modes->setAccessibleName(modes->title());
    auto *modesLayout = new QGridLayout(modes);
    modesLayout->setContentsMargins(6, 2, 6, 4);
    modesLayout->setVerticalSpacing(3);
    const TCheckField modeBoxes[] = {
        {TCheck::CyclesCheckBox, "Cyclic", "Incorporate Cyclic Population Dynamics"},
        {TCheck::StochasticCheckBox, "Stochastic", "Incorporate Stochastic Population Dynamics"},
    };
    // Each box spans both columns and fills rows 0 and 1, which is why the time edit goes into row
    // 2. A further mode box would need a new loop bound and a new row for the time.
    for (int row = 0; row < 2; ++row)
        modesLayout->addWidget(MakeCheck(modes, modeBoxes[row], form), row, 0, 1, 2);
    QLineEdit *time =
        MakeEdit(modes, {TEdit::GenerationTime, "Time", "Number of Generations to Calculate Estimates"}, form);
    // This label is named from TShown rather than after its edit, and its handle is kept, so the
    // window can address the caption as a control of its own.
    form.timeCaption = MakeLabel(modes, "Time", time, ObjectName(TShown::TimeCaption));
    modesLayout->addWidget(form.timeCaption, 2, 0);
    modesLayout->addWidget(time, 2, 1);

    // An icon theme need not have this icon; fromTheme then returns an empty one and the button
    // shows its text alone. The same holds for Reset, while Help takes its icon from the style.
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

    // Neither this grid nor the button row below has a parent yet; addLayout on the panel's own
    // layout adopts them. The widgets are children of base already.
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

// Fills the cyclePanel handle, two edits and the six cycle boxes. The edits are created before the
// boxes, so Tab goes through the panel in the order it is seen.
QWidget *BuildCyclePanel(QWidget *parent, TParameterForm &form)
{
    QFrame *panel = MakeVariationPanel(parent, TShown::CyclePanel);
    form.cyclePanel = panel;
    QLineEdit *period =
        MakeEdit(panel, {TEdit::CyclePeriod, "Period", "Number of Generations for Complete Cycle"}, form);
    QLineEdit *scale =
        MakeEdit(panel, {TEdit::CycleScale, "Scale", "Magnitude of Cycles as a Proportion of the Mean"}, form);

    // Two captioned edits share one line here, so they are placed by hand: the spacing parts the
    // pairs and the stretch holds them to the left.
    auto *values = new QHBoxLayout;
    values->addWidget(MakeLabel(panel, "Period", period, "CyclePeriodLabel"));
    values->addWidget(period);
    values->addSpacing(12);
    values->addWidget(MakeLabel(panel, "Scale", scale, "CycleScaleLabel"));
    values->addWidget(scale);
    values->addStretch();

    // The cast is unchecked and relies on MakeVariationPanel having given the panel a QVBoxLayout.
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addWidget(MakePanelCaption(panel, "CycleCaption", "Cyclic Variation"));
    layout->addLayout(values);
    layout->addLayout(MakeCheckRow(
        panel, {{TCheck::CycleNCheck, "n", "Cycle Number of Females"},
                {TCheck::CycleMCheck, "m", "Cycle Number of Males"},
                {TCheck::CyclePCheck, "p", "Cycle Number of Progeny per Male Mating"},
                {TCheck::CycleBCheck, "b", "Cycle Number of Mate per Male"},
                {TCheck::CycleDMCheck, "dm", "Cycle Male dispersal Rate as a function of Male Population Size"},
                {TCheck::CycleDFCheck, "df", "Cycle Female Dispersal as a Function of Female Population Size"}},
        form));
    return panel;
}

// Arranged like the cyclic panel, except that a check box stands where the second edit would have
// its label.
QWidget *BuildStochasticPanel(QWidget *parent, TParameterForm &form)
{
    QFrame *panel = MakeVariationPanel(parent, TShown::StochasticPanel);
    form.stochasticPanel = panel;
    QLineEdit *variance =
        MakeEdit(panel, {TEdit::StochasticVariance, "Variance", "Variance As a Function of the Mean"}, form);
    QLabel *varianceLabel = MakeLabel(panel, "Variance", variance, ObjectName(TEdit::StochasticVariance) + "Label");
    // The label has a hint of its own, worded differently from the one of the edit.
    SetHint(varianceLabel, "Degree of Stochastic Variance as a Function of Mean");
    QCheckBox *correlated =
        MakeCheck(panel, {TCheck::CorrelatedCheckButton, "Corr.", "Make Parameters Correlated across Time"}, form);
    QLineEdit *correlation =
        MakeEdit(panel, {TEdit::CorrelationValue, "Corr.", "Degree of Cross-Generation Correlation"}, form);
    // The check box before this edit serves as its visible caption. With no label there is no
    // buddy to name the edit, so a screen reader's name is set by hand.
    correlation->setAccessibleName("Corr.");

    auto *values = new QHBoxLayout;
    values->addWidget(varianceLabel);
    values->addWidget(variance);
    // Plain text after the edit, which needs no name or handle because nothing is bound to it.
    values->addWidget(new QLabel("%", panel));
    values->addSpacing(12);
    values->addWidget(correlated);
    values->addWidget(correlation);
    values->addStretch();

    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addWidget(MakePanelCaption(panel, "StochasticCaption", "Stochastic Variation"));
    layout->addLayout(values);
    layout->addLayout(MakeCheckRow(panel,
                                   {{TCheck::StochasticNCheck, "n", "Vary Number of Females"},
                                    {TCheck::StochasticMCheck, "m", "Vary Number of Males"},
                                    {TCheck::StochasticPCheck, "p", "Vary Number of Progeny per Male Mating"},
                                    {TCheck::StochasticBCheck, "b", ""},
                                    {TCheck::StochasticDMCheck, "dm", "Vary Male Dispersal Rate"},
                                    {TCheck::StochasticDFCheck, "df", "Vary Female Dispersal Rate"}},
                                   form));
    return panel;
}

} // namespace

// The builders receive form by reference and each fills its own part, so the result is complete
// only after all three have run. The handles own nothing: the widgets live as long as the tree
// under parent.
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
    // Takes up the spare height, so the panels stay at the top and close up when one of them is
    // hidden.
    layout->addStretch();
    return form;
}

} // namespace Ecoform
