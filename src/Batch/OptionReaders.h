// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "OptionTable.h"

namespace Batch {

// The whole number text spells, when it lies in [low, high].
std::optional<long long> WholeNumber(std::string_view text, long long low, long long high);
// The finite number text spells.
std::optional<double> Number(std::string_view text);
// A size in bytes: a number, optionally with K, M, G or T for powers of
// 1024 (and an optional "B" or "iB" after them), from 1 MiB to 2^60 bytes.
std::optional<std::size_t> ByteSize(std::string_view text);
// "a whole number from 1 to 1024", what a whole-number option needs.
std::string WholeNumberRange(long long low, long long high);

// A reader of a whole number from low to high into field.
template <typename Request, typename Whole>
auto WholeNumberInto(Whole Request::*field, long long low, long long high)
{
    return [field, low, high](Request &request, const TOptionValue &value) -> TOptionRefusal {
        const auto number = WholeNumber(value.text, low, high);
        if (!number)
            return value.Refused();
        request.*field = static_cast<Whole>(*number);
        return std::nullopt;
    };
}

} // namespace Batch
