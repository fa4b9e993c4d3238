// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/files/TDocumentReader.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

#include "Ecoform/files/FileError.h"
#include "Ecoform/form/Conversions.h"

namespace Ecoform {

namespace {

// Turns a document's text into numbers, one token at a time. The constructor cuts the text at the
// first Ctrl-Z; after that a single position moves forward only, through Advance, which keeps the
// line count in step. The reads take a token from NextToken, check its whole spelling with the
// helpers below and only then convert it, so a read that throws has already consumed its token.
// The reader keeps a view, so the text must outlive it.
constexpr char EndOfFileMark = '\x1a';

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::size_t DigitsFrom(std::string_view text, std::size_t position)
{
    std::size_t end = position;
    // The cast matters because isdigit is undefined for a negative char, which a byte above 127
    // can be.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return end - position;
}

std::size_t SignFrom(std::string_view text, std::size_t position)
{
    return position < text.size() && (text[position] == '+' || text[position] == '-') ? 1 : 0;
}

// An optional sign, digits with an optional point and fraction (one digit at
// least), and an optional exponent.
bool IsDecimalNumber(std::string_view token)
{
    // For "-.5e3" the sign takes 1, whole is 0 and fraction 1, so position reaches 3; the exponent
    // then brings it to 5, the token's size.
    std::size_t position = SignFrom(token, 0);
    const std::size_t whole = DigitsFrom(token, position);
    position += whole;
    std::size_t fraction = 0;
    if (position < token.size() && token[position] == '.') {
        fraction = DigitsFrom(token, position + 1);
        position += 1 + fraction;
    }
    // Refuses "-" and "." but lets "5." and ".5" through.
    if (whole + fraction == 0)
        return false;
    if (position < token.size() && (token[position] == 'E' || token[position] == 'e')) {
        position += 1 + SignFrom(token, position + 1);
        const std::size_t exponent = DigitsFrom(token, position);
        if (exponent == 0)
            return false;
        position += exponent;
    }
    return position == token.size();
}

} // namespace

TDocumentReader::TDocumentReader(std::string_view text)
    : m_text(text.substr(0, text.find(EndOfFileMark)))
{
}

bool TDocumentReader::AtEnd() const
{
    return m_position >= m_text.size();
}

bool TDocumentReader::OnlyWhiteSpaceLeft() const
{
    for (std::size_t i = m_position; i < m_text.size(); ++i)
        if (!IsSeparator(m_text[i]))
            return false;
    return true;
}

void TDocumentReader::Advance()
{
    // Callers check AtEnd first, as the index is not tested here. A line end still belongs to the
    // line it closes.
    if (m_text[m_position++] == '\n')
        ++m_line;
}

void TDocumentReader::SkipWhiteSpace()
{
    while (!AtEnd() && IsSeparator(m_text[m_position]))
        Advance();
}

int TDocumentReader::NextNumberLine()
{
    // The next read would skip the same white space, but a SkipLine after this call drops the
    // number's line, not the rest of the line before it.
    SkipWhiteSpace();
    return m_line;
}

void TDocumentReader::SkipLine()
{
    while (!AtEnd() && m_text[m_position] != '\n')
        Advance();
    if (!AtEnd())
        Advance();
}

std::string_view TDocumentReader::NextToken()
{
    SkipWhiteSpace();
    const std::size_t start = m_position;
    while (!AtEnd() && !IsSeparator(m_text[m_position]))
        Advance();
    return m_text.substr(start, m_position - start);
}

GeneEng::Real6 TDocumentReader::ReadReal()
{
    const std::string_view token = NextToken();
    if (token.empty())
        return {};
    if (!IsDecimalNumber(token))
        throw FileError::InvalidNumericInput();
    // Read as the edits read it, whatever the user's locale says a decimal
    // point is.
    try {
        return StrictReal(token);
    } catch (const GeneEng::FloatError &) {
        // Beyond the largest stored magnitude.
        throw FileError::InvalidNumericInput();
    } catch (const ConversionError &) {
        throw FileError::InvalidNumericInput();
    }
}

long TDocumentReader::ReadInteger()
{
    const std::string_view token = NextToken();
    if (token.empty())
        return 0;
    const std::size_t sign = SignFrom(token, 0);
    const std::size_t digits = DigitsFrom(token, sign);
    // The whole token must be used up, so "3.0" and "1e2", which ReadReal takes, are refused here.
    if (digits == 0 || sign + digits != token.size())
        throw FileError::InvalidNumericInput();
    std::int16_t value = 0;
    // from_chars reads a minus but not a plus, so a plus is stepped over.
    const char *first = token.data() + (token[0] == '+' ? 1 : 0);
    // The 16-bit target sets the range: -32768 passes, 32768 fails.
    if (std::from_chars(first, token.data() + token.size(), value).ec != std::errc())
        throw FileError::InvalidNumericInput();
    return value;
}

bool TDocumentReader::ReadFlag()
{
    return ReadInteger() == 1;
}

} // namespace Ecoform
