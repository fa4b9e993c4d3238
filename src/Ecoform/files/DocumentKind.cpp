// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/files/DocumentKind.h"

namespace Ecoform {

// Chooses a document kind from a file name by comparing its extension, point included, with fixed
// spellings. Whatever matches none of them, a name without an extension included, counts as
// AllValues.
std::string_view NamePartOf(std::string_view fileName)
{
    const auto separator = fileName.find_last_of("/\\:");
    return separator == std::string_view::npos ? fileName : fileName.substr(separator + 1);
}

std::string_view ExtensionOf(std::string_view fileName)
{
    // The folder goes first, so the point in "runs.tab/first" is not taken for the start of an
    // extension.
    const std::string_view name = NamePartOf(fileName);
    const auto point = name.rfind('.');
    return point == std::string_view::npos ? std::string_view() : name.substr(point);
}

DocumentKind KindOf(std::string_view fileName)
{
    const std::string_view extension = ExtensionOf(fileName);
    if (extension == ".TAB" || extension == ".tab")
        return DocumentKind::ResultsTable;
    if (extension == ".BAS" || extension == ".bas")
        return DocumentKind::BaseValues;
    if (extension == ".CHF")
        return DocumentKind::Chart;
    return DocumentKind::AllValues;
}

DocumentKind WriterKindOf(std::string_view fileName)
{
    const DocumentKind kind = KindOf(fileName);
    // So "run.CHF" is written as AllValues, while other kinds pass unchanged.
    return kind == DocumentKind::Chart ? DocumentKind::AllValues : kind;
}

} // namespace Ecoform
