// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "Extended.h"

namespace GeneEng {

// The reference uniform generator: x <- 134775813 x + 1 (mod 2^32) from
// x = 0, each draw (x as signed 32-bit + 2^31) / 2^32, in [0, 1). A value:
// the program's one source is one of these, and a study gives each of its
// engines its own.
class TUniformRandom {
public:
    // 0 is the fixed start, the state of a freshly started program.
    explicit constexpr TUniformRandom(std::uint32_t state = 0) : m_state(state) {}

    Extended Next()
    {
        m_state = m_state * Multiplier + Increment;
        // (signed x + 2^31) is x with its top bit flipped, read unsigned.
        return static_cast<Extended>(m_state ^ 0x80000000u) / 4294967296.0L;
    }

    std::uint32_t State() const { return m_state; }

    // Moves on as `draws` calls of Next would, in O(log draws) steps.
    void Skip(std::uint64_t draws);

    friend bool operator==(TUniformRandom, TUniformRandom) = default;

private:
    static constexpr std::uint32_t Multiplier = 134775813u;
    static constexpr std::uint32_t Increment = 1u;
    std::uint32_t m_state;
};

} // namespace GeneEng
