/*
 * Turns an engine's results into text and writes it through SaveFileSafely to the current document
 * file system. Each writer differs only in the text it asks for, and that text is built in full
 * before the file is touched. SaveDocument picks the writer from the file name and lets its errors
 * pass to the caller.
 */
#include "DocumentSaving.h"

#include "DocumentFormats.h"
#include "DocumentKind.h"
#include "SaveFileSafely.h"
#include "TFileSystem.h"

namespace Ecoform {

void SaveTable(const std::string &fileName, const GeneEng::TGeneEng &engine, int generations)
{
    SaveFileSafely(DocumentFileSystem(), fileName, TableText(engine, generations));
}

void SaveBaseValues(const std::string &fileName, const GeneEng::TGeneEng &engine, int generations)
{
    SaveFileSafely(DocumentFileSystem(), fileName, BaseValuesText(engine, generations));
}

void SaveAllValues(const std::string &fileName, const GeneEng::TGeneEng &engine, int generations)
{
    SaveFileSafely(DocumentFileSystem(), fileName, AllValuesText(engine, generations));
}

void SaveDocument(const std::string &fileName, const GeneEng::TGeneEng &engine, int generations)
{
    switch (WriterKindOf(fileName)) {
    case DocumentKind::ResultsTable:
        return SaveTable(fileName, engine, generations);
    case DocumentKind::BaseValues:
        return SaveBaseValues(fileName, engine, generations);
    // A chart's file name is saved with the same text as all values.
    case DocumentKind::Chart:
    case DocumentKind::AllValues:
        return SaveAllValues(fileName, engine, generations);
    }
}

} // namespace Ecoform
