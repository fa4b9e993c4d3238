// SPDX-License-Identifier: GPL-3.0-or-later
#include "UniformRandom.h"

namespace GeneEng {

void TUniformRandom::Skip(std::uint64_t draws)
{
    // Composes the affine step x -> a x + c with itself by squaring:
    // (a, c) applied twice is (a a, (a + 1) c).
    std::uint32_t multiplier = 1, increment = 0;
    std::uint32_t stepMultiplier = Multiplier, stepIncrement = Increment;
    for (; draws != 0; draws >>= 1) {
        if (draws & 1u) {
            multiplier *= stepMultiplier;
            increment = increment * stepMultiplier + stepIncrement;
        }
        stepIncrement *= stepMultiplier + 1u;
        stepMultiplier *= stepMultiplier;
    }
    m_state = m_state * multiplier + increment;
}

} // namespace GeneEng
