// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "GeneEng/Real6.h"

namespace Ecoform {

// Free-format reading of a document file's text: before each number, blanks,
// TABs and line ends are skipped, and a number ends at the next blank, TAB or
// line end. The text ends at its last byte or at a Ctrl-Z. A number missing
// because the text has ended reads as 0; a text that is not a number throws
// "Invalid numeric input".
class TDocumentReader {
public:
    explicit TDocumentReader(std::string_view text);

    GeneEng::Real6 ReadReal(); // the stored value nearest to the number
    long ReadInteger(); // a 16-bit integer
    bool ReadFlag();    // on only if its integer is exactly 1
    void SkipLine();    // to the start of the next line

    bool AtEnd() const;
    bool OnlyWhiteSpaceLeft() const;

    // The 1-based line on which the next number starts.
    int NextNumberLine();

private:
    std::string_view NextToken();
    void SkipWhiteSpace();
    void Advance();

    std::string_view m_text;
    std::size_t m_position = 0;
    int m_line = 1;
};

} // namespace Ecoform
