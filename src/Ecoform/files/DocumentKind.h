// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Ecoform {

// What a document file holds, chosen by its name's extension alone.
enum class DocumentKind { ResultsTable, BaseValues, Chart, AllValues };

// The text from the last "." of the name part, or empty when the name part
// has no ".". The name part follows the last "/", "\" or ":".
std::string_view ExtensionOf(std::string_view fileName);

// The name without its folder.
std::string_view NamePartOf(std::string_view fileName);

// By one rule for every kind of file, each extension compared exactly with
// its spellings in capitals and in small letters: ".TAB" and ".tab" are
// tables, ".Tab" is not; a chart is ".CHF" alone.
DocumentKind KindOf(std::string_view fileName);
// Whether the name is one of a study's tables (".tsv", ".TSV"), by the same rule.
bool NamesStudyTable(std::string_view fileName);

// A chart name carries a document's chart, not the document itself, so a
// document saved under one is written with all its values.
DocumentKind WriterKindOf(std::string_view fileName);

} // namespace Ecoform
