// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPictureSizeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <cmath>

namespace Chartfrm {

namespace {

constexpr double CentimetresPerInch = 2.54;
constexpr int LargestSide = 20000; // pixels: a picture beyond it would not fit in memory
constexpr int LowestDpi = 30;
constexpr int HighestDpi = 2400;

struct UnitEntry {
    LengthUnit unit;
    const char *text;
    int decimals;
};
// The order matters: the constructor fills UnitBox from this table, so a box index is also an
// index here.
constexpr UnitEntry UnitEntries[] = {
    {LengthUnit::Pixels, "pixels", 0},
    {LengthUnit::Centimetres, "cm", 2},
    {LengthUnit::Inches, "inches", 3},
};

// Gives 1 for pixels too, but both callers handle pixels before they ask.
double InchesPer(LengthUnit unit)
{
    return unit == LengthUnit::Centimetres ? 1 / CentimetresPerInch : 1;
}

QDoubleSpinBox *LengthEdit(const QString &name)
{
    auto *edit = new QDoubleSpinBox;
    edit->setObjectName(name);
    return edit;
}

} // namespace

// The result is not rounded: 2.54 cm at 300 dpi gives 300 pixels, 1 cm gives about 118.11.
double PixelsOf(double length, LengthUnit unit, double dpi)
{
    return unit == LengthUnit::Pixels ? length : length * InchesPer(unit) * dpi;
}

// The inverse of PixelsOf. For a unit other than pixels dpi must not be zero, which DpiEdit's
// range ensures.
double LengthOf(double pixels, LengthUnit unit, double dpi)
{
    return unit == LengthUnit::Pixels ? pixels : pixels / dpi / InchesPer(unit);
}

TPictureSizeDialog::TPictureSizeDialog(const PictureSize &initial, QWidget *parent)
    : QDialog(parent), WidthEdit(LengthEdit(QStringLiteral("WidthEdit"))),
      HeightEdit(LengthEdit(QStringLiteral("HeightEdit"))), UnitBox(new QComboBox), DpiEdit(new QSpinBox),
      m_widthPixels(initial.pixels.width()), m_heightPixels(initial.pixels.height())
{
    setObjectName(QStringLiteral("PictureSizeDlg"));
    setWindowTitle(tr("Picture Size"));
    UnitBox->setObjectName(QStringLiteral("UnitBox"));
    for (const UnitEntry &entry : UnitEntries)
        UnitBox->addItem(tr(entry.text));
    DpiEdit->setObjectName(QStringLiteral("DpiEdit"));
    DpiEdit->setRange(LowestDpi, HighestDpi);
    DpiEdit->setSuffix(tr(" dpi"));
    DpiEdit->setValue(qRound(initial.dpi));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(tr("&Width:"), WidthEdit);
    form->addRow(tr("&Height:"), HeightEdit);
    form->addRow(tr("&Unit:"), UnitBox);
    form->addRow(tr("&Resolution:"), DpiEdit);
    form->addRow(buttons);

    // Connected only now, because adding the first unit and setting the resolution above already
    // emit these signals.
    connect(UnitBox, &QComboBox::currentIndexChanged, this, &TPictureSizeDialog::ShowLengths);
    connect(DpiEdit, &QSpinBox::valueChanged, this, [this] {
        // A length on paper stays; pixels stay pixels.
        if (Unit() != LengthUnit::Pixels)
            TakeLengths();
    });
    for (QDoubleSpinBox *edit : {WidthEdit, HeightEdit})
        connect(edit, &QDoubleSpinBox::valueChanged, this, &TPictureSizeDialog::TakeLengths);
    ShowLengths();
}

// A box without a selection has index -1, which counts as the first entry, pixels.
LengthUnit TPictureSizeDialog::Unit() const { return UnitEntries[std::max(0, UnitBox->currentIndex())].unit; }

// Shows the kept pixel sizes in the chosen unit. They stay unrounded here, so changing units does
// not drift: 1000 pixels at 300 dpi show as 8.47 cm and return as 1000, not 1000.39.
void TPictureSizeDialog::ShowLengths()
{
    // Changing decimals, limits or values can emit valueChanged; without the flag TakeLengths
    // would read an old number in the new unit and overwrite the kept sizes.
    m_showing = true;
    const int decimals = UnitEntries[std::max(0, UnitBox->currentIndex())].decimals;
    for (QDoubleSpinBox *edit : {WidthEdit, HeightEdit}) {
        // Decimals come first, since the box rounds its limits to them: with none, a minimum of
        // 0.01 would become 0.
        edit->setDecimals(decimals);
        edit->setMinimum(Unit() == LengthUnit::Pixels ? 1 : 0.01);
        // The lowest resolution gives the longest length, about 666.667 inches, so the limit need
        // not follow DpiEdit.
        edit->setMaximum(LengthOf(LargestSide, Unit(), LowestDpi));
    }
    WidthEdit->setValue(LengthOf(m_widthPixels, Unit(), DpiEdit->value()));
    HeightEdit->setValue(LengthOf(m_heightPixels, Unit(), DpiEdit->value()));
    m_showing = false;
}

void TPictureSizeDialog::TakeLengths()
{
    if (m_showing)
        return;
    m_widthPixels = PixelsOf(WidthEdit->value(), Unit(), DpiEdit->value());
    m_heightPixels = PixelsOf(HeightEdit->value(), Unit(), DpiEdit->value());
}

PictureSize TPictureSizeDialog::Size() const
{
    // At higher resolutions an allowed length can exceed LargestSide, and 0.01 cm at 30 dpi rounds
    // to 0, so each side is clamped after rounding.
    const auto side = [](double pixels) { return std::clamp(static_cast<int>(std::lround(pixels)), 1, LargestSide); };
    return {QSize(side(m_widthPixels), side(m_heightPixels)), static_cast<double>(DpiEdit->value())};
}

} // namespace Chartfrm
