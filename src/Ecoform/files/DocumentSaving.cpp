// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/files/DocumentSaving.h"

#include "Ecoform/files/DocumentFormats.h"
#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/files/SaveFileSafely.h"
#include "Ecoform/files/TFileSystem.h"

namespace Ecoform {

// Formats an engine as a document and hands the text to SaveFileSafely. The three single-format
// savers write their format whatever the name's extension, while SaveDocument picks one of them by
// WriterKindOf. The text is complete before the file system is touched, so a failure while
// formatting leaves an existing file as it was.
void SaveTable(TFileSystem &files, const std::string &fileName, const GeneEng::TGeneEng &engine, int generations)
{
    SaveFileSafely(files, fileName, TableText(engine, generations));
}

void SaveBaseValues(TFileSystem &files, const std::string &fileName, const GeneEng::TGeneEng &engine, int generations)
{
    SaveFileSafely(files, fileName, BaseValuesText(engine, generations));
}

void SaveAllValues(TFileSystem &files, const std::string &fileName, const GeneEng::TGeneEng &engine, int generations)
{
    SaveFileSafely(files, fileName, AllValuesText(engine, generations));
}

void SaveDocument(TFileSystem &files, const std::string &fileName, const GeneEng::TGeneEng &engine, int generations)
{
    switch (WriterKindOf(fileName)) {
    case DocumentKind::ResultsTable:
        return SaveTable(files, fileName, engine, generations);
    case DocumentKind::BaseValues:
        return SaveBaseValues(files, fileName, engine, generations);
    // WriterKindOf does not return Chart; the label keeps each DocumentKind covered by the switch.
    case DocumentKind::Chart:
    case DocumentKind::AllValues:
        return SaveAllValues(files, fileName, engine, generations);
    }
}

} // namespace Ecoform
