#include "EcoChildParts.h"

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

struct TEditField {
    const char *name;
    const char *label;
    const char *hint;
};

struct TCheckField {
    const char *name;
    const char *caption;
    const char *hint;
};

constexpr int EditWidth = 72;

QLineEdit *MakeEdit(QWidget *parent, const TEditField &field)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(field.name);
    SetHint(edit, field.hint);
    edit->setFixedWidth(EditWidth);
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

QCheckBox *MakeCheck(QWidget *parent, const TCheckField &field)
{
    auto *check = new QCheckBox(field.caption, parent);
    check->setObjectName(field.name);
    SetHint(check, field.hint);
    return check;
}

QGroupBox *MakeEditGroup(QWidget *parent, const char *name, const char *title, std::initializer_list<TEditField> edits)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto *layout = new QGridLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setVerticalSpacing(3);
    int row = 0;
    for (const TEditField &field : edits) {
        QLineEdit *edit = MakeEdit(group, field);
        layout->addWidget(MakeLabel(group, field.label, edit, QString(field.name) + "Label"), row, 0);
        layout->addWidget(edit, row, 1);
        ++row;
    }
    layout->setColumnStretch(0, 1);
    return group;
}

QHBoxLayout *MakeCheckRow(QWidget *parent, std::initializer_list<TCheckField> checks)
{
    auto *row = new QHBoxLayout;
    for (const TCheckField &field : checks)
        row->addWidget(MakeCheck(parent, field));
    row->addStretch();
    return row;
}

QLabel *MakePanelCaption(QWidget *panel, const char *name, const char *caption)
{
    auto *label = new QLabel(caption, panel);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QFrame *MakeVariationPanel(QWidget *parent, const char *name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(2);
    return panel;
}

QWidget *BuildBasePanel(QWidget *parent)
{
    auto *base = new QGroupBox("Base Values", parent);
    base->setObjectName("BasePanel");

    QGroupBox *census = MakeEditGroup(base, "GroupBox1", "Census Data",
                                      {{"GroupSize", "s", "Number of Groups"},
                                       {"Females", "n", "Number of Females per Group"},
                                       {"Males", "m", "Number of Males per Group"}});
    QGroupBox *female = MakeEditGroup(base, "GroupBox2", "Female Reprod.",
                                      {{"ProgenyNumber", "k", "Average Number of Progeny per Female"},
                                       {"ProgenyVariance", "var(k)", "Variance in Number of Progeny per Female"}});
    QGroupBox *male = MakeEditGroup(
        base, "GroupBox3", "Male Reprod.",
        {{"MaleProgeny", "p", "Average Number of Progeny for each Mating of a Male"},
         {"MaleProgenyVariance", "var(p)", "Variance in the Number of Progeny for each Mating of a Male"}});
    QGroupBox *mating = MakeEditGroup(base, "GroupBox4", "Male Mating",
                                      {{"FemaleMates", "b", "Average Number of Mates per Male"},
                                       {"FemaleMatesVariance", "var(b)", "Variance in Number of Mates per Male"}});
    QGroupBox *dispersal = MakeEditGroup(base, "GroupBox5", "Dispersal",
                                         {{"MaleDispersal", "dm", "Male Dispersal Rate"},
                                          {"FemaleDispersal", "df", "Female Dispersal Rate"}});

    auto *modes = new QGroupBox("Variation", base);
    modes->setObjectName("GroupBox6");
    auto *modesLayout = new QGridLayout(modes);
    modesLayout->setContentsMargins(6, 2, 6, 4);
    modesLayout->setVerticalSpacing(3);
    modesLayout->addWidget(MakeCheck(modes, {"CyclesCheckBox", "Cyclic", "Incorporate Cyclic Population Dynamics"}),
                           0, 0, 1, 2);
    modesLayout->addWidget(
        MakeCheck(modes, {"StochasticCheckBox", "Stochastic", "Incorporate Stochastic Population Dynamics"}), 1, 0, 1,
        2);
    QLineEdit *time =
        MakeEdit(modes, {"GenerationTime", "Time", "Number of Generations to Calculate Estimates"});
    modesLayout->addWidget(MakeLabel(modes, "Time", time, "TimeCaption"), 2, 0);
    modesLayout->addWidget(time, 2, 1);

    auto *run = new QPushButton(QIcon::fromTheme("media-playback-start"), "Run", base);
    run->setObjectName("BitBtn1");
    SetHint(run, "Perform Calculations");
    auto *reset = new QPushButton(QIcon::fromTheme("edit-undo"), "Reset", base);
    reset->setObjectName("BitBtn2");
    SetHint(reset, "Reset Default Values");
    auto *help = new QPushButton(base->style()->standardIcon(QStyle::SP_DialogHelpButton), "Help", base);
    help->setObjectName("BitBtn3");
    SetHint(help, "Help on Entering Values");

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

QWidget *BuildCyclePanel(QWidget *parent)
{
    QFrame *panel = MakeVariationPanel(parent, "CyclePanel");
    QLineEdit *period = MakeEdit(panel, {"CyclePeriod", "Period", "Number of Generations for Complete Cycle"});
    QLineEdit *scale = MakeEdit(panel, {"CycleScale", "Scale", "Magnitude of Cycles as a Proportion of the Mean"});

    auto *values = new QHBoxLayout;
    values->addWidget(MakeLabel(panel, "Period", period, "CyclePeriodLabel"));
    values->addWidget(period);
    values->addSpacing(12);
    values->addWidget(MakeLabel(panel, "Scale", scale, "CycleScaleLabel"));
    values->addWidget(scale);
    values->addStretch();

    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addWidget(MakePanelCaption(panel, "CycleCaption", "Cyclic Variation"));
    layout->addLayout(values);
    layout->addLayout(MakeCheckRow(
        panel, {{"CycleNCheck", "n", "Cycle Number of Females"},
                {"CycleMCheck", "m", "Cycle Number of Males"},
                {"CyclePCheck", "p", "Cycle Number of Progeny per Male Mating"},
                {"CycleBCheck", "b", "Cycle Number of Mate per Male"},
                {"CycleDMCheck", "dm", "Cycle Male dispersal Rate as a function of Male Population Size"},
                {"CycleDFCheck", "df", "Cycle Female Dispersal as a Function of Female Population Size"}}));
    return panel;
}

QWidget *BuildStochasticPanel(QWidget *parent)
{
    QFrame *panel = MakeVariationPanel(parent, "StochasticPanel");
    QLineEdit *variance = MakeEdit(panel, {"StochasticVariance", "Variance", "Variance As a Function of the Mean"});
    QLabel *varianceLabel = MakeLabel(panel, "Variance", variance, "StochasticVarianceLabel");
    SetHint(varianceLabel, "Degree of Stochastic Variance as a Function of Mean");
    QCheckBox *correlated =
        MakeCheck(panel, {"CorrelatedCheckButton", "Corr.", "Make Parameters Correlated across Time"});
    QLineEdit *correlation =
        MakeEdit(panel, {"CorrelationValue", "Corr.", "Degree of Cross-Generation Correlation"});
    correlation->setAccessibleName("Corr.");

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
    layout->addLayout(MakeCheckRow(panel, {{"StochasticNCheck", "n", "Vary Number of Females"},
                                           {"StochasticMCheck", "m", "Vary Number of Males"},
                                           {"StochasticPCheck", "p", "Vary Number of Progeny per Male Mating"},
                                           {"StochasticBCheck", "b", ""},
                                           {"StochasticDMCheck", "dm", "Vary Male Dispersal Rate"},
                                           {"StochasticDFCheck", "df", "Vary Female Dispersal Rate"}}));
    return panel;
}

} // namespace

QWidget *BuildParameterForm(QWidget *parent)
{
    auto *form = new QWidget(parent);
    form->setObjectName("ParameterForm");
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(BuildBasePanel(form));
    layout->addWidget(BuildCyclePanel(form));
    layout->addWidget(BuildStochasticPanel(form));
    layout->addStretch();
    return form;
}

} // namespace Ecoform
