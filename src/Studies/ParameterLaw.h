// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "DrawStream.h"
#include "Ecoform/form/FormControls.h"

namespace Studies {

enum class TLawKind { Normal, Lognormal, Uniform, Beta };

// How one base value is drawn, as the user gave it with NAME=LAW(...):
// normal(MEAN,SD), lognormal(MEAN,SD) with MEAN and SD of the value itself,
// beta(MEAN,SD), where MEAN may be left out - normal(SD) - to take the
// document's value; uniform(LOW,HIGH).
struct TVariedValue {
    std::string name; // an edit's name or symbol, as given
    Ecoform::TEdit edit = Ecoform::TEdit::GroupSize;
    TLawKind kind = TLawKind::Normal;
    std::optional<double> mean; // LOW for uniform; none: the document's value
    double spread = 0;          // SD; HIGH for uniform

    friend bool operator==(const TVariedValue &, const TVariedValue &) = default;
};

// NAME=LAW(...) for one of the eleven base values; the string is the usage
// message of a malformed one.
std::variant<TVariedValue, std::string> ParseVariedValue(std::string_view assignment);
// The assignment as ParseVariedValue reads it back, numbers shortest.
std::string VariedValueText(const TVariedValue &varied);

// A law with every figure known, checked: draws come from it.
struct TParameterLaw {
    TLawKind kind = TLawKind::Normal;
    double a = 0, b = 0; // mean and sd; low and high for uniform
};

// The law of `varied` with the document's value where the mean was left
// out; the string says what is wrong with its figures.
std::variant<TParameterLaw, std::string> ResolveLaw(const TVariedValue &varied, double documentValue);

double DrawValue(const TParameterLaw &law, TDrawStream &stream);

} // namespace Studies
