// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "GeneEng/TGeneEng.h"

namespace Batch {

// Every stored value of generations 0 .. generations exactly ("%.17Lg"), in
// a form other programs compare value by value; then the run summary.
void WritePreciseTable(std::ostream &out, const GeneEng::TGeneEng &engine, int generations);

} // namespace Batch
