// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "GeneEng/TGeneEng.h"
#include "Ecoform/files/TFileSystem.h"

namespace Ecoform {

// The writers: create or replace fileName with the engine's document, kept
// whole on failure (FileError).
void SaveTable(TFileSystem &files, const std::string &fileName, const GeneEng::TGeneEng &engine, int generations);
void SaveBaseValues(TFileSystem &files, const std::string &fileName, const GeneEng::TGeneEng &engine, int generations);
void SaveAllValues(TFileSystem &files, const std::string &fileName, const GeneEng::TGeneEng &engine, int generations);

// The writer that the name's extension chooses.
void SaveDocument(TFileSystem &files, const std::string &fileName, const GeneEng::TGeneEng &engine, int generations);

} // namespace Ecoform
