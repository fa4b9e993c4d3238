// SPDX-License-Identifier: GPL-3.0-or-later
// The strict conversion of an edit's text: a number with blanks around it,
// or the conversion error that quotes the text.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "DisplayRoundTrip.h"
#include "Ecoform/form/Conversions.h"
#include "Ecoform/form/QuotedText.h"
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An edit's text comes from a widget or an argument: it holds no NUL.
    const std::string text(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), size));
    GeneEng::Real6 value;
    try {
        value = Ecoform::StrictReal(text);
    } catch (const Ecoform::ConversionError &error) {
        Fuzz::Require(error.what() == Ecoform::QuotedText(text) + " is not a valid floating point value.",
                      "a refused text is quoted in the conversion error", error.what());
        Fuzz::Require(std::strchr(error.what(), '\n') == nullptr && std::strlen(error.what()) < 5 * Ecoform::LongestQuotedText,
                      "the conversion error is one short line", error.what());
        Fuzz::Require(Ecoform::LenientReal(text) == GeneEng::Real6(), "a text the strict conversion refuses is 0 to the lenient one");
        return 0;
    } catch (const GeneEng::FloatError &error) {
        Fuzz::Require(error.kind() == GeneEng::FloatError::Kind::Overflow, "only a too large number fails otherwise",
                      error.what());
        return 0;
    }
    if (text.find_last_not_of(' ') + 1 == text.size())
        Fuzz::Require(Ecoform::LenientReal(text) == value, "without trailing blanks both conversions agree", text);
    Fuzz::RequireDisplayRoundTrip(value);
    return 0;
}
