// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "GeneEng/TGeneData.h"

namespace Studies {

// The nine result series of generations first .. last of every replicate,
// six bytes a value: a stored value has a sign, 8 exponent bits and 39
// fraction bits, so the double it reads as packs without loss. Laid out by
// generation and series, so that one cell's values over the replicates lie
// side by side.
class TReplicateValues {
public:
    static constexpr int Series = 9;
    static constexpr std::size_t BytesPerValue = 6;

    TReplicateValues(std::size_t replicates, int first, int last);

    int First() const { return m_first; }
    int Last() const { return m_last; }

    // Keeps generations First() .. min(Last(), generations) of one replicate.
    void Keep(std::size_t replicate, const GeneEng::TGeneData &data, int generations);

    // The value of a replicate that reached generation t.
    double At(std::size_t replicate, int t, int series) const;

private:
    std::size_t Offset(std::size_t replicate, int t, int series) const;

    std::size_t m_replicates;
    int m_first, m_last;
    std::unique_ptr<std::uint8_t[]> m_bytes; // left unwritten until kept: most of it is written once
};

} // namespace Studies
