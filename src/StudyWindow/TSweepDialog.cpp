// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSweepDialog.h"

#include "StudyNumber.h"
#include "TReplicatesEdit.h"
#include "TabChain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <cmath>

namespace StudyWindow {

namespace {

// Turns one or two rows of typed controls into the settings of a parameter sweep. Each row pairs a
// box of edits with a text of values, and choosing another edit refills the text with a range
// around that edit's value on the form. Settings reads the controls afresh on each call and gives
// either the sweep or the first message about what is wrong. ShowPoints puts that answer in the
// label, and accept lets the dialog close only when there is a sweep.
QString OnGrid(double value)
{
    return QString::number(std::round(value * 1000) / 1000, 'f', 3);
}

} // namespace

// The text is read in the system's locale first, then with a decimal point. The step is a tenth of
// the value rounded to 0.001: for 2.5 it is 0.25, which gives 1.250:3.750:0.250.
QString RangeAround(const std::string &text)
{
    bool read = false;
    double value = QLocale::system().toDouble(QString::fromStdString(text), &read);
    if (!read)
        value = QString::fromStdString(text).toDouble(&read);
    // Negative values and text that is no number get the same range as a zero.
    if (!read || value <= 0)
        return "0.000:1.000:0.100";
    // The lower limit keeps the step from becoming zero: for 0.004, round(0.4) is 0.
    const double step = std::max(0.001, std::round(value * 100) / 1000);
    return OnGrid(value - 5 * step) + ":" + OnGrid(value + 5 * step) + ":" + OnGrid(step);
}

TSweepDialog::TSweepDialog(const Studies::TStudyForm &form, Ecoform::TEdit firstEdit, Ecoform::TDialogs &dialogs,
                           QWidget *parent)
    : QDialog(parent), m_form(form), m_dialogs(dialogs),
      m_twoEdits(new QCheckBox("&Two edits: one line per value of the second", this)),
      m_replicates(new TReplicatesEdit(1, this)), m_points(new QLabel(this)),
      m_decision(this, Studies::TSweepSettings{}.targets, Studies::TSweepSettings{}.summaryFrom)
{
    setObjectName("SweepDialog");
    setWindowTitle("Parameter Sweep");
    m_first = MakeAxis("First", firstEdit);
    // The second axis must start on another edit than the first, since Settings refuses two axes
    // over the same one.
    m_second = MakeAxis("Second", firstEdit == Ecoform::TEdit::GroupSize ? Ecoform::TEdit::Females
                                                                        : Ecoform::TEdit::GroupSize);
    m_twoEdits->setObjectName("TwoEditsCheck");
    m_replicates->setToolTip("Each point's replicates start from the same random numbers");
    m_points->setObjectName("PointsLabel");
    m_points->setWordWrap(true);

    auto *layout = new QFormLayout(this);
    layout->addRow("&Edit:", m_first.edit);
    layout->addRow("&Values:", m_first.values);
    layout->addRow(m_twoEdits);
    layout->addRow("Se&cond edit:", m_second.edit);
    layout->addRow("Va&lues:", m_second.values);
    layout->addRow("&Replicates per point:", m_replicates);
    m_decision.AddRows(*layout);
    layout->addRow(m_points);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TSweepDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    std::vector<QWidget *> order{m_first.edit, m_first.values, m_twoEdits, m_second.edit, m_second.values, m_replicates};
    for (QWidget *field : m_decision.TabOrder())
        order.push_back(field);
    order.push_back(buttons);
    SetTabChain(order);

    const auto followSecond = [this] {
        m_second.edit->setEnabled(m_twoEdits->isChecked());
        m_second.values->setEnabled(m_twoEdits->isChecked());
        ShowPoints();
    };
    connect(m_twoEdits, &QCheckBox::toggled, this, followSecond);
    connect(m_replicates, &QLineEdit::textChanged, this, &TSweepDialog::ShowPoints);
    // toggled fires only on a change, so the first state is set by hand: the second row disabled
    // and the points counted. By now every control that Settings reads exists.
    followSecond();
}

TSweepDialog::TAxisControls TSweepDialog::MakeAxis(const QString &name, Ecoform::TEdit edit)
{
    TAxisControls axis{new QComboBox(this), new QLineEdit(this)};
    axis.edit->setObjectName(name + "EditBox");
    // A base value goes by its symbol, as on the form and the command line;
    // the other edits by their names.
    for (int i = 0; i < Ecoform::EditCount; ++i) {
        // Items are added in the order of TEdit, so an item's index is the edit's value, which the
        // casts here and in the signal handler rely on. The inner name hides the parameter only
        // inside this loop.
        const auto edit = static_cast<Ecoform::TEdit>(i);
        const QString name = Utf8(Ecoform::ControlName(edit));
        const QString symbol = Utf8(Ecoform::EditSymbol(edit));
        axis.edit->addItem(symbol.isEmpty() ? name : symbol + " (" + name + ")", symbol.isEmpty() ? name : symbol);
    }
    axis.edit->setCurrentIndex(static_cast<int>(edit));
    axis.values->setObjectName(name + "ValuesEdit");
    // Both rows read "Values:"; a screen reader tells them apart by these.
    axis.values->setAccessibleName(name + " edit's values");
    axis.edit->setAccessibleName(name + " edit");
    axis.values->setPlaceholderText("FROM:TO:STEP or V1,V2,...");
    axis.values->setText(RangeAround(Ecoform::TextOf(m_form.texts, edit)));
    // Connected after the first index and text are set, so that building the row sets off no
    // signals. The handler copies axis, a local whose pointers stay good because the dialog owns
    // the controls. Changing the edit replaces whatever values were typed.
    connect(axis.edit, &QComboBox::currentIndexChanged, this, [this, axis](int index) {
        axis.values->setText(RangeAround(Ecoform::TextOf(m_form.texts, static_cast<Ecoform::TEdit>(index))));
    });
    connect(axis.values, &QLineEdit::textChanged, this, &TSweepDialog::ShowPoints);
    return axis;
}

// The checks run from the top of the dialog down and stop at the first failure. The second row is
// left unread while its box is unchecked, so bad text there does no harm.
std::variant<Studies::TSweepSettings, std::string> TSweepDialog::Settings() const
{
    Studies::TSweepSettings settings;
    settings.form = m_form;
    std::vector<TAxisControls> axes{m_first};
    if (m_twoEdits->isChecked())
        axes.push_back(m_second);
    for (const TAxisControls &axis : axes) {
        // The item's data, not its caption, goes before the "=", so the parser gets the bare
        // symbol or name followed by the typed values.
        const std::string assignment = (axis.edit->currentData().toString() + "=" + axis.values->text()).toStdString();
        auto parsed = Studies::ParseSweepAxis(assignment);
        if (auto *message = std::get_if<std::string>(&parsed))
            return *message;
        settings.axes.push_back(std::get<Studies::TSweepAxis>(std::move(parsed)));
    }
    // Compared after parsing, when both axes are known to be good.
    if (settings.axes.size() == 2 && settings.axes[0].edit == settings.axes[1].edit)
        return std::string("The two edits must differ");
    const std::optional<int> replicates = m_replicates->Count();
    if (!replicates)
        return ReplicatesRangeMessage().toStdString();
    settings.replicates = *replicates;
    const auto decision = m_decision.Values();
    if (const auto *refusal = std::get_if<TFieldRefusal>(&decision))
        return refusal->message.toStdString();
    settings.targets = std::get<TDecisionFields::TValues>(decision).targets;
    settings.summaryFrom = std::get<TDecisionFields::TValues>(decision).summaryFrom;
    return settings;
}

void TSweepDialog::ShowPoints()
{
    const auto settings = Settings();
    if (const auto *message = std::get_if<std::string>(&settings)) {
        m_points->setText(QString::fromStdString(*message));
        return;
    }
    const auto &sweep = std::get<Studies::TSweepSettings>(settings);
    const std::size_t count = Studies::SweepPointCount(sweep);
    // Runs are points times replicates, multiplied as std::size_t: 11 points at 20 replicates show
    // 220 runs.
    m_points->setText(QString("%1 points, %2 runs")
                          .arg(CountText(count), CountText(count * static_cast<std::size_t>(sweep.replicates))));
}

// The replicates and decision fields are checked first, one at a time, with the dialogs at hand.
// What is still wrong after that, such as a bad axis, is told in the label, and the dialog stays
// open.
void TSweepDialog::accept()
{
    if (!m_replicates->CheckCount(m_dialogs) || !m_decision.Check(m_dialogs))
        return;
    if (std::holds_alternative<std::string>(Settings())) {
        ShowPoints();
        return;
    }
    QDialog::accept();
}

} // namespace StudyWindow
