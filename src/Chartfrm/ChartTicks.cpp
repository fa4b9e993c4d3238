// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartTicks.h"

#include <algorithm>
#include <cmath>

namespace Chartfrm {

namespace {

constexpr int AxisDecimals = 2;
constexpr double LargestFixedLabel = 1e7; // beyond it labels take the exponent form
// From 2^52 on, neighbouring multiples of a step may be one double: a range
// of a few units in the last place of its values has no round steps to count.
constexpr double LargestMultiple = 0x1p52;
constexpr int MostTicks = 100;

// A round step, 1, 2 or 5 times a power of ten, for about `ticks` ticks.
double TickStep(double span, int ticks)
{
    if (!(span > 0))
        return 1;
    const double raw = span / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normal = raw / magnitude;
    const double round = normal < 1.5 ? 1 : normal < 3 ? 2 : normal < 7 ? 5 : 10;
    return round * magnitude;
}

QString EndLabel(double value, double low, double high, bool wholeNumbers)
{
    return std::max(std::abs(low), std::abs(high)) >= LargestFixedLabel
               ? QString::number(value, 'e', AxisDecimals)
               : QString::number(value, 'f', wholeNumbers ? 0 : AxisDecimals);
}

// The ends as exact as two decimals say; one where they read alike.
QList<Tick> Ends(double low, double high, bool wholeNumbers)
{
    QList<Tick> ends{{EndLabel(low, low, high, wholeNumbers), low}};
    const QString highLabel = EndLabel(high, low, high, wholeNumbers);
    if (highLabel != ends.first().label)
        ends.append({highLabel, high});
    return ends;
}

} // namespace

QList<Tick> Ticks(double low, double high, bool wholeNumbers, int wanted)
{
    if (wanted < 2 && low < high) {
        // No room for round steps: the ends.
        if (wanted < 1)
            return {{EndLabel(high, low, high, wholeNumbers), high}};
        const QList<Tick> ends = Ticks(low, high, wholeNumbers, 2);
        if (ends.size() == 2 && ends.first().value == low && ends.last().value == high)
            return ends;
        return Ends(low, high, wholeNumbers);
    }
    double step = TickStep(high - low, std::max(wanted, 1));
    if (wholeNumbers)
        step = std::max(1.0, std::round(step));
    const bool large = std::max(std::abs(low), std::abs(high)) >= LargestFixedLabel;
    const int decimals = wholeNumbers ? 0 : std::max(AxisDecimals, static_cast<int>(std::ceil(-std::log10(step))));
    const double tolerance = step * 1e-9;
    const double first = std::ceil((low - tolerance) / step);
    if (!std::isfinite(first) || !std::isfinite(high - low) || std::abs(first) >= LargestMultiple ||
        (high - low) / step > MostTicks)
        return Ends(low, high, wholeNumbers);
    QList<Tick> ticks;
    for (double k = first; k * step <= high + tolerance; ++k) {
        // A multiple, not a running sum, and no "-0.00" for a value a rounding away from 0.
        const double value = std::abs(k * step) < tolerance ? 0.0 : k * step;
        const QString label = large ? QString::number(value, 'e', AxisDecimals) : QString::number(value, 'f', decimals);
        if (ticks.isEmpty() || ticks.last().label != label)
            ticks.append({label, std::clamp(value, low, high)});
    }
    // A range of one value between two round steps still shows where it is.
    return ticks.isEmpty() ? Ends(low, high, wholeNumbers) : ticks;
}

QList<Tick> LogTicks(double lowLog, double highLog, int wanted)
{
    if (!std::isfinite(lowLog) || !std::isfinite(highLog))
        return {};
    if (wanted < 1)
        return {{QString::number(std::pow(10.0, highLog), 'g', 6), highLog}};
    const double span = highLog - lowLog;
    // Whole decades while there are enough of them, else 1, 2 and 5 (or every
    // digit) of each decade.
    QList<double> mantissas{1};
    if (9 * span < 0.75 * wanted)
        mantissas = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    else if (3 * span < wanted)
        mantissas = {1, 2, 5};
    const double decadeStep = std::max(1.0, std::ceil(span / std::max(wanted, 1)));
    QList<Tick> ticks;
    for (double decade = std::floor(lowLog); decade <= std::ceil(highLog); decade += decadeStep)
        for (double mantissa : mantissas) {
            const double position = decade + std::log10(mantissa);
            if (position < lowLog - 1e-9 || position > highLog + 1e-9)
                continue;
            const double value = mantissa * std::pow(10.0, decade);
            ticks.append({QString::number(value, 'g', 6), std::clamp(position, lowLog, highLog)});
        }
    return ticks;
}

} // namespace Chartfrm
