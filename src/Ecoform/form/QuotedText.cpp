// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/form/QuotedText.h"

namespace Ecoform {

namespace {

std::string Escaped(unsigned char c)
{
    switch (c) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (c < 0x20 || c == 0x7f) {
        constexpr char Hex[] = "0123456789abcdef";
        return {'\\', 'x', Hex[c >> 4], Hex[c & 15]};
    }
    return std::string(1, static_cast<char>(c));
}

// A UTF-8 character is its first byte and the continuation bytes after it;
// a cut between them would leave half a character.
bool IsContinuation(unsigned char c)
{
    return (c & 0xc0) == 0x80;
}

} // namespace

std::string QuotedText(std::string_view text)
{
    std::string quoted = "'";
    std::size_t characters = 0;
    int continuations = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        // No character has more than three continuation bytes: more are
        // counted as characters of their own, so that no text escapes the cut.
        continuations = IsContinuation(c) ? continuations + 1 : 0;
        if (continuations == 0 || continuations > 3) {
            const std::string piece = Escaped(c);
            if (characters + piece.size() > LongestQuotedText)
                return quoted + "'...";
            characters += piece.size();
        }
        quoted += Escaped(c);
    }
    return quoted + "'";
}

} // namespace Ecoform
