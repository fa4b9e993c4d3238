// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace Studies {

// The random numbers of one varied value of one draw of an uncertainty
// study: a stream of its own, fixed by the study's seed, the draw and the
// value, so that a draw comes out the same whichever thread or shard makes
// it and whatever was drawn before. Apart from the runs' random source,
// which stays the program's own.
class TDrawStream {
public:
    TDrawStream(std::uint64_t seed, std::uint64_t draw, std::uint64_t value);

    // Uniform on (0, 1), 0 and 1 excluded.
    double Uniform();
    // Standard normal.
    double Normal();
    // Gamma with shape `shape` > 0 and scale 1.
    double Gamma(double shape);

private:
    std::uint64_t Next();

    std::uint64_t m_state;
};

} // namespace Studies
