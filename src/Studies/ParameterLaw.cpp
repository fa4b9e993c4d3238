// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterLaw.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Ecoform/form/QuotedText.h"
#include "Ecoform/report/TableNumbers.h"

namespace Studies {

namespace {

// Turns an assignment such as k=normal(5,1) into random draws in three steps. ParseVariedValue
// checks only the form of the text and leaves the mean empty where one figure is given. ResolveLaw
// fills that gap with the document's value and rejects figures the law cannot take. DrawValue
// repeats none of those checks, so it should be given a law that ResolveLaw has passed.
// VariedValueText goes the other way, from the parsed value to text.
struct TLawName {
    std::string_view name;
    TLawKind kind;
};
// Parsing and printing share this table: a kind without a row could not be parsed and would print
// with an empty name.
constexpr TLawName LawNames[] = {
    {"normal", TLawKind::Normal},
    {"lognormal", TLawKind::Lognormal},
    {"uniform", TLawKind::Uniform},
    {"beta", TLawKind::Beta},
};

std::string_view NameOf(TLawKind kind)
{
    for (const auto &[name, each] : LawNames)
        if (each == kind)
            return name;
    return {};
}

// The whole text, less the spaces around it, must be one number: "1 2" and an empty text give
// nothing. from_chars also reads "inf" and "nan", hence the test for a finite value.
std::optional<double> Number(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

const std::string Usage = "NAME=normal(MEAN,SD), lognormal(MEAN,SD), beta(MEAN,SD) (MEAN may be left out for the "
                          "document's value) or uniform(LOW,HIGH)";

} // namespace

std::variant<TVariedValue, std::string> ParseVariedValue(std::string_view assignment)
{
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return Usage;
    TVariedValue varied;
    varied.name = std::string(assignment.substr(0, equals));
    // An edit without a symbol is refused just like an unknown name.
    const std::optional<Ecoform::TEdit> edit = Ecoform::EditNamedOrSymbol(varied.name);
    if (!edit || Ecoform::EditSymbol(*edit).empty())
        return Ecoform::QuotedText(varied.name) + " is not one of the eleven base values (s n m k vk p vp b vb dm df)";
    varied.edit = *edit;

    const std::string_view law = assignment.substr(equals + 1);
    const auto open = law.find('(');
    if (open == std::string_view::npos || law.empty() || law.back() != ')')
        return Usage;
    // The match is exact, so capitals or a space before the bracket give the usage message.
    const auto named = std::find_if(std::begin(LawNames), std::end(LawNames),
                                    [&](const TLawName &each) { return each.name == law.substr(0, open); });
    if (named == std::end(LawNames))
        return Usage;
    varied.kind = named->kind;

    // The bracket at `open` and the closing one are two different characters, so the length cannot
    // wrap below zero. For "normal(5,1)" it is 11 - 6 - 2 = 3, which leaves "5,1".
    const std::string_view figures = law.substr(open + 1, law.size() - open - 2);
    const auto comma = figures.find(',');
    if (comma == std::string_view::npos) {
        // One figure: the spread about the document's value.
        const std::optional<double> spread = Number(figures);
        // A uniform law has no figure that the document's value could replace, so it needs both.
        if (!spread || varied.kind == TLawKind::Uniform)
            return Usage;
        varied.spread = *spread;
        return varied;
    }
    const std::optional<double> first = Number(figures.substr(0, comma));
    // A third figure fails here: "1,2,3" leaves "2,3", which is not one number.
    const std::optional<double> second = Number(figures.substr(comma + 1));
    if (!first || !second)
        return Usage;
    varied.mean = first;
    varied.spread = *second;
    return varied;
}

std::string VariedValueText(const TVariedValue &varied)
{
    std::string text = varied.name + "=" + std::string(NameOf(varied.kind)) + "(";
    if (varied.mean)
        text += Ecoform::TableNumber(*varied.mean) + ",";
    return text + Ecoform::TableNumber(varied.spread) + ")";
}

std::variant<TParameterLaw, std::string> ResolveLaw(const TVariedValue &varied, double documentValue)
{
    const TParameterLaw law{varied.kind, varied.mean.value_or(documentValue), varied.spread};
    const std::string name = varied.name + ": ";
    switch (law.kind) {
    case TLawKind::Normal:
        if (law.b < 0)
            return name + "SD must not be below 0";
        break;
    case TLawKind::Lognormal:
        if (law.a <= 0 || law.b < 0)
            return name + "a lognormal law needs MEAN above 0 and SD not below 0";
        // Beyond this the logarithm's spread is infinite and a draw has no value.
        if (!std::isfinite(std::log1p(law.b * law.b / (law.a * law.a))))
            return name + "a lognormal law's SD cannot lie this far above its MEAN";
        break;
    case TLawKind::Uniform:
        if (law.a > law.b)
            return name + "LOW must not lie above HIGH";
        break;
    case TLawKind::Beta:
        // The last test keeps both gamma shapes in DrawValue above 0.
        if (law.a <= 0 || law.a >= 1 || law.b < 0 || law.b * law.b >= law.a * (1 - law.a))
            return name + "a beta law needs MEAN between 0 and 1 and SD below sqrt(MEAN (1 - MEAN))";
        break;
    }
    return law;
}

double DrawValue(const TParameterLaw &law, TDrawStream &stream)
{
    switch (law.kind) {
    case TLawKind::Normal:
        return law.a + law.b * stream.Normal();
    case TLawKind::Lognormal: {
        // MEAN and SD are of the value, not of its logarithm.
        const double sigma2 = std::log1p(law.b * law.b / (law.a * law.a));
        // Taking off half of sigma2 makes the mean of the drawn values MEAN itself; without it
        // they would average too high.
        return std::exp(std::log(law.a) - sigma2 / 2 + std::sqrt(sigma2) * stream.Normal());
    }
    case TLawKind::Uniform:
        return law.a + (law.b - law.a) * stream.Uniform();
    case TLawKind::Beta: {
        // The sum of the two gamma shapes: MEAN 0.5 and SD 0.1 give 0.25 / 0.01 - 1 = 24, so 12
        // each.
        const double common = law.a * (1 - law.a) / (law.b * law.b) - 1;
        // An SD whose square is lost below the doubles' range leaves the
        // draws on the mean, as an SD of 0 does.
        if (law.b == 0 || !std::isfinite(common))
            return law.a;
        const double x = stream.Gamma(law.a * common);
        const double y = stream.Gamma((1 - law.a) * common);
        // Near the largest SD both draws can be lost below the doubles'
        // range; the law is then all but one of its ends, 1 with chance MEAN.
        if (x + y == 0)
            return stream.Uniform() < law.a ? 1 : 0;
        return x / (x + y);
    }
    }
    return law.a;
}

} // namespace Studies
