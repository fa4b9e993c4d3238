// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "Ecoform/form/Conversions.h"
#include "Ecoform/form/QuotedText.h"
#include "GridText.h"
#include "Sweep.h"

namespace Studies {

namespace {

// Turns one NAME=VALUES assignment into the texts typed into the swept edit, and counts the points
// of the grid. A colon in the values chooses the range form, which computes in whole thousandths
// so that no rounding error builds up along the steps; otherwise the list form checks each text
// and keeps it as typed. Both helpers return the texts or a message, and ParseSweepAxis puts the
// quoted assignment before that message.
constexpr std::size_t MaxAxisValues = 1000000;
// Thousandths beyond this cannot be typed into any edit, and keep the
// arithmetic below far from overflowing.
constexpr double LargestGridValue = 1e12;

// x as a whole number of thousandths, where x lies on the form's grid.
std::optional<std::int64_t> Thousandths(std::string_view text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reads "inf" and "nan" as numbers, so they need a test of their own.
    if (error != std::errc() || stop != end || !std::isfinite(value) || std::fabs(value) > LargestGridValue)
        return std::nullopt;
    const double scaled = value * 1000;
    const double nearest = std::round(scaled);
    // Most decimals have no exact double, so a small relative error is let through. 1.234 scales
    // to about 1234 and passes; 1.2345 scales to 1234.5, which is 0.5 away where about 0.0012 is
    // allowed.
    if (std::fabs(scaled - nearest) > 1e-6 * std::fmax(1.0, std::fabs(scaled)))
        return std::nullopt;
    return static_cast<std::int64_t>(nearest);
}

std::variant<std::vector<std::string>, std::string> RangeTexts(std::string_view values, bool whole)
{
    const auto first = values.find(':');
    const auto second = values.find(':', first + 1);
    if (second == std::string_view::npos || values.find(':', second + 1) != std::string_view::npos)
        return std::string("FROM:TO:STEP has three parts");
    const auto from = Thousandths(values.substr(0, first));
    const auto to = Thousandths(values.substr(first + 1, second - first - 1));
    const auto step = Thousandths(values.substr(second + 1));
    if (!from || !to || !step)
        return std::string("FROM, TO and STEP must be numbers with at most three decimals");
    if (whole && (*from % 1000 != 0 || *to % 1000 != 0 || *step % 1000 != 0))
        return std::string("GenerationTime takes whole numbers");
    // Equal FROM and TO pass with any STEP but zero and give one value. Otherwise the step's sign
    // must match the direction, which also keeps the quotient below from being negative.
    if (*step == 0 || (*to != *from && (*to > *from) != (*step > 0)))
        return std::string("STEP must lead from FROM to TO");
    // The division drops the remainder, so 0:1:0.3 gives 1000 / 300 + 1 = 4 values, the last 0.9.
    // The count is tested before any room is reserved for it.
    const auto count = static_cast<std::uint64_t>((*to - *from) / *step) + 1;
    if (count > MaxAxisValues)
        return "at most " + std::to_string(MaxAxisValues) + " values";
    // GenerationTime is written as the whole number it is.
    const std::int64_t scale = whole ? 1000 : 1;
    std::vector<std::string> texts;
    texts.reserve(count);
    // For GenerationTime, 10:30:10 is held as 10000, 30000 and 10000; dividing by the scale of
    // 1000 gives 10, 20 and 30, written without decimals.
    for (std::uint64_t i = 0; i < count; ++i)
        texts.push_back(GridText(*from / scale + static_cast<std::int64_t>(i) * (*step / scale), whole ? 0 : FormDecimals));
    return texts;
}

std::variant<std::vector<std::string>, std::string> ListTexts(std::string_view values, Ecoform::TEdit edit)
{
    std::vector<std::string> texts;
    for (std::size_t start = 0;;) {
        const auto comma = values.find(',', start);
        // Without a further comma the length runs past the end and substr takes the rest. Two
        // commas in a row, or one at the end, leave an empty text, which is refused.
        const std::string_view text = values.substr(start, comma - start);
        // GenerationTime's own integer check refuses a text that is no number.
        if (text.empty() || (edit != Ecoform::TEdit::GenerationTime && !Ecoform::IsStrictNumber(text)))
            return Ecoform::QuotedText(text) + " is not a valid floating point value.";
        // Tested before adding, so a list of exactly MaxAxisValues is still accepted.
        if (texts.size() == MaxAxisValues)
            return "at most " + std::to_string(MaxAxisValues) + " values";
        texts.emplace_back(text);
        if (comma == std::string_view::npos)
            return texts;
        start = comma + 1;
    }
}

} // namespace

std::variant<TSweepAxis, std::string> ParseSweepAxis(std::string_view assignment)
{
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return "a swept edit needs NAME=FROM:TO:STEP or NAME=V1,V2,..., not " + Ecoform::QuotedText(assignment);
    TSweepAxis axis;
    axis.name = assignment.substr(0, equals);
    axis.values = assignment.substr(equals + 1);
    const auto edit = Ecoform::EditNamedOrSymbol(axis.name);
    if (!edit)
        return "no edit is named " + Ecoform::QuotedText(axis.name);
    axis.edit = *edit;
    const bool range = axis.values.find(':') != std::string::npos;
    auto texts = range ? RangeTexts(axis.values, axis.edit == Ecoform::TEdit::GenerationTime)
                       : ListTexts(axis.values, axis.edit);
    if (const auto *message = std::get_if<std::string>(&texts))
        return Ecoform::QuotedText(assignment) + ": " + *message;
    axis.texts = std::move(std::get<std::vector<std::string>>(texts));
    return axis;
}

// The product of the axes' value counts: 3 and 4 values make 12 points. Without axes it is 0
// rather than the empty product 1, and an axis without values makes it 0 too.
std::size_t SweepPointCount(const TSweepSettings &settings)
{
    std::size_t count = settings.axes.empty() ? 0 : 1;
    for (const TSweepAxis &axis : settings.axes)
        count *= axis.texts.size();
    return count;
}

} // namespace Studies
