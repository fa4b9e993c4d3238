#pragma once

#include <cstdint>

namespace Ecoform {

// How many generations of results the active document holds. There is one
// for the whole program: activating a document, a run and a load set it; the
// report, the charts and the file writers read it.
inline std::int16_t GenerationsRun = 0;

} // namespace Ecoform
