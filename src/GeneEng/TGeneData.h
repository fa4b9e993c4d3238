// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "Real6.h"

namespace GeneEng {

constexpr int MaxGeneration = 250;
constexpr int SeriesLength = MaxGeneration + 1;
constexpr int SeriesCount = 28;

// One stored value per generation 0 .. 250; element 0 holds the base values.
using Series = std::array<Real6, SeriesLength>;

// The engine's data block: 28 series in a fixed order, then GenCount.
struct TGeneData {
    enum Index {
        sIndex, nIndex, mIndex, kIndex, vkIndex, pIndex, vpIndex, bIndex, vbIndex, kpIndex,
        dmIndex, dfIndex, zmIndex, znIndex, Reserved14Index, Reserved15Index,
        phifIndex, phiwIndex, phimIndex, FIndex, ThetaIndex, AlphaIndex,
        FisIndex, FitIndex, FstIndex, NeIIndex, NetIndex, NeaIndex,
    };

    Series s{}, n{}, m{}, k{}, vk{}, p{}, vp{}, b{}, vb{}, kp{}, dm{}, df{}, zm{}, zn{};
    Series Reserved14{}, Reserved15{};
    Series phif{}, phiw{}, phim{}, F{}, Theta{}, Alpha{}, Fis{}, Fit{}, Fst{}, NeI{}, Net{}, Nea{};
    std::int16_t GenCount = 0;

    Series &operator[](int index) { return this->*members()[index]; }
    const Series &operator[](int index) const { return this->*members()[index]; }

private:
    using Member = Series TGeneData::*;
    static const std::array<Member, SeriesCount> &members();
};

} // namespace GeneEng
