// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace Chartfrm {

struct Tick {
    QString label;
    double value; // where the tick stands on its axis
};

// About how many ticks an axis has where it has room for them.
constexpr int UsualTickCount = 6;

// The ticks of an axis from low to high, about `wanted` of them: whole
// multiples of a round step, labelled with two decimals (more where the
// step needs them, none for whole numbers, the exponent form for very
// large values). One wanted gives the two ends, none the high end alone; so
// does a range without round steps a double can count (values a few units
// in their last place apart, or a span wider than a double holds).
QList<Tick> Ticks(double low, double high, bool wholeNumbers, int wanted = UsualTickCount);

// The ticks of a logarithmic axis whose ends are given as logarithms to
// base 10: at round values (decades, or 1, 2 and 5 of each decade when
// the axis spans few), labelled with the values themselves.
QList<Tick> LogTicks(double lowLog, double highLog, int wanted = UsualTickCount);

} // namespace Chartfrm
