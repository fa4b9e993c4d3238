// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The size of an exported picture: width and height in pixels, centimetres
// or inches, and the resolution. A length in centimetres or inches keeps its
// length when the resolution changes; a length in pixels keeps its pixels.

#include <QDialog>

#include "ChartPictures.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace Chartfrm {

enum class LengthUnit { Pixels, Centimetres, Inches };

double PixelsOf(double length, LengthUnit unit, double dpi);
double LengthOf(double pixels, LengthUnit unit, double dpi);

class TPictureSizeDialog : public QDialog {
    Q_OBJECT
public:
    TPictureSizeDialog(const PictureSize &initial, QWidget *parent = nullptr);

    PictureSize Size() const;

    QDoubleSpinBox *const WidthEdit;
    QDoubleSpinBox *const HeightEdit;
    QComboBox *const UnitBox;
    QSpinBox *const DpiEdit;

private:
    LengthUnit Unit() const;
    void ShowLengths();
    void TakeLengths();

    double m_widthPixels;
    double m_heightPixels;
    bool m_showing = false;
};

} // namespace Chartfrm
