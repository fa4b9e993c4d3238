// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/files/DocumentKind.h"

#include <optional>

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

namespace {

// Every extension a file name may end in, as each of its kinds spells it:
// one rule for every kind, the spellings compared exactly.
struct TExtension {
    std::string_view spelling;
    std::optional<DocumentKind> kind; // none: a study's table, which no document reader reads
};
constexpr TExtension Extensions[] = {
    {".TAB", DocumentKind::ResultsTable}, {".tab", DocumentKind::ResultsTable}, {".BAS", DocumentKind::BaseValues},
    {".bas", DocumentKind::BaseValues},   {".CHF", DocumentKind::Chart},        {".tsv", std::nullopt},
    {".TSV", std::nullopt},
};

const TExtension *ExtensionNamed(std::string_view fileName)
{
    const std::string_view extension = ExtensionOf(fileName);
    for (const TExtension &each : Extensions)
        if (each.spelling == extension)
            return &each;
    return nullptr;
}

} // namespace

DocumentKind KindOf(std::string_view fileName)
{
    const TExtension *extension = ExtensionNamed(fileName);
    return extension && extension->kind ? *extension->kind : DocumentKind::AllValues;
}

bool NamesStudyTable(std::string_view fileName)
{
    const TExtension *extension = ExtensionNamed(fileName);
    return extension && !extension->kind;
}

DocumentKind WriterKindOf(std::string_view fileName)
{
    const DocumentKind kind = KindOf(fileName);
    // So "run.CHF" is written as AllValues, while other kinds pass unchanged.
    return kind == DocumentKind::Chart ? DocumentKind::AllValues : kind;
}

} // namespace Ecoform
