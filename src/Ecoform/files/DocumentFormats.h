// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "GeneEng/TGeneEng.h"

namespace Ecoform {

// The texts of the three document files, written from an engine and the
// number of generations it holds: every line ends with CR LF, every real has
// three decimals.
std::string BaseValuesText(const GeneEng::TGeneEng &engine, int generations);
std::string AllValuesText(const GeneEng::TGeneEng &engine, int generations);
std::string TableText(const GeneEng::TGeneEng &engine, int generations);

// The readers fill the engine as they read, so that what came before a
// failure stays stored, and set its GenCount. A failure throws FileError.
void ReadBaseValues(std::string_view text, GeneEng::TGeneEng &engine);
void ReadAllValues(std::string_view text, GeneEng::TGeneEng &engine);
void ReadTable(std::string_view text, GeneEng::TGeneEng &engine);

} // namespace Ecoform
