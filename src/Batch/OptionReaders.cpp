// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionReaders.h"

#include <charconv>
#include <cmath>

#include "Ecoform/report/TableNumbers.h"

namespace Batch {

// Converts the text of option values into numbers, giving nullopt for a text that does not fit so
// that the caller can word the refusal. ByteSize strips its suffixes and leaves the rest to
// Number, while WholeNumberInto pairs WholeNumber with an option's field.
std::optional<long long> WholeNumber(std::string_view text, long long low, long long high)
{
    return Ecoform::ReadWholeNumber(text, low, high);
}

std::optional<double> Number(std::string_view text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left over ("3x"), a value too large for a double ("1e999") and the spellings "inf" and
    // "nan", which from_chars accepts, are all refused.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::size_t> ByteSize(std::string_view text)
{
    constexpr std::string_view Units = "KMGT";
    double scale = 1;
    for (const std::string_view suffix : {"iB", "B"})
        if (text.size() > suffix.size() && text.ends_with(suffix)) {
            text.remove_suffix(suffix.size());
            break;
        }
    if (const auto unit = Units.find(text.empty() ? ' ' : text.back()); unit != std::string_view::npos) {
        // K is at index 0 and gives 2^10, M gives 2^20: "512MiB" becomes 512 * 2^20 = 536870912.
        scale = std::ldexp(1.0, 10 * static_cast<int>(unit + 1));
        text.remove_suffix(1);
    } else if (text.ends_with('i')) {
        return std::nullopt; // "iB" without its unit
    }
    const std::optional<double> number = Number(text);
    if (!number)
        return std::nullopt;
    const double bytes = *number * scale;
    if (!(bytes >= std::ldexp(1.0, 20) && bytes <= std::ldexp(1.0, 60)))
        return std::nullopt;
    // The range check above makes this cast fit a 64-bit size. A fraction of a byte is dropped:
    // "1.3M" is 1363148.8 and gives 1363148.
    return static_cast<std::size_t>(bytes);
}

std::string WholeNumberRange(long long low, long long high)
{
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

} // namespace Batch
