// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "GeneEng/UniformRandom.h"

namespace Ecoform {

// What there is one of for the whole program: main() owns it (the runner
// its own), and every document is handed it. A study makes its own, so that
// it never touches the program's.
struct TProgramState {
    // Every window and run draws from it, so that a fresh program repeating
    // the same runs draws the same numbers.
    GeneEng::TUniformRandom Random;
    // How many generations of results the active document holds: activating
    // a document, a run and a load set it; the report, the charts and the
    // file writers read it.
    std::int16_t GenerationsRun = 0;
    // The last generation of a run with cyclic or stochastic variation, as
    // the last transfer with a variation mode on set it; 0 sets no limit.
    std::int16_t GenerationLimit = 0;
};

} // namespace Ecoform
