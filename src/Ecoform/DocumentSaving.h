#pragma once

#include <string>

#include "GeneEng/TGeneEng.h"

namespace Ecoform {

// The writers: create or replace fileName with the engine's document, kept
// whole on failure (FileError).
void SaveTable(const std::string &fileName, const GeneEng::TGeneEng &engine, int generations);
void SaveBaseValues(const std::string &fileName, const GeneEng::TGeneEng &engine, int generations);
void SaveAllValues(const std::string &fileName, const GeneEng::TGeneEng &engine, int generations);

// The writer that the name's extension chooses.
void SaveDocument(const std::string &fileName, const GeneEng::TGeneEng &engine, int generations);

} // namespace Ecoform
