#pragma once

#include <cstdint>

#include "Extended.h"

namespace GeneEng {

// The program's one uniform random source: x <- 134775813 x + 1 (mod 2^32)
// from x = 0, each draw (x as signed 32-bit + 2^31) / 2^32, in [0, 1).
// Every window and run shares it, so a fresh program repeating the same runs
// draws the same numbers.
Extended UniformRandom();

// Puts the source at the given state; 0 is its fixed start (a fresh program).
void ResetUniformRandom(std::uint32_t state = 0);

} // namespace GeneEng
