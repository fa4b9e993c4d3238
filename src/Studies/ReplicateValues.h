// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "GeneEng/TGeneData.h"

namespace Studies {

// The nine result series of generations first .. last of every replicate,
// six bytes a value: a stored value has a sign, 8 exponent bits and 39
// fraction bits, so the double it reads as packs without loss. Laid out in
// blocks of a few generations, each replicate's values of a block together:
// a replicate is kept in a few stretches of writes, and a block's cells are
// read in one pass through its memory.
class TReplicateValues {
public:
    static constexpr int Series = 9;
    static constexpr std::size_t BytesPerValue = 6;
    static constexpr int BlockGenerations = 8;

    TReplicateValues(std::size_t replicates, int first, int last);

    // What one replicate's values of generations first .. last take.
    static std::size_t BytesPerReplicate(int first, int last);

    std::size_t Replicates() const { return m_replicates; }
    int First() const { return m_first; }
    int Last() const { return m_last; }

    // Keeps generations First() .. min(Last(), generations) of one replicate.
    void Keep(std::size_t replicate, const GeneEng::TGeneData &data, int generations);

    // Where one cell's values start; a replicate's value of the cell, for
    // a replicate that reached its generation, lies a replicate's stride
    // further on for each replicate before it.
    std::size_t CellStart(int t, int series) const;
    std::size_t ReplicateStride() const { return m_blockBytes; }
    double At(std::size_t cellStart, std::size_t replicate) const
    {
        // One eight-byte load, masked: a six-byte copy would stall on
        // forwarding its two stores to the load that follows.
        std::uint64_t word = 0;
        std::memcpy(&word, &m_bytes[cellStart + replicate * m_blockBytes], sizeof word);
        return Unpack(word & PackedMask);
    }

private:
    std::size_t Offset(std::size_t replicate, int t) const;

    // A stored value's double has 13 trailing zero bits and an exponent
    // within 2^-128 .. 2^126, zero keeping exponent 0.
    static constexpr int UnusedBits = 13;
    static constexpr std::uint64_t ExponentBias = 1023 - 129;
    static constexpr std::uint64_t PackedMask = (std::uint64_t{1} << (8 * BytesPerValue)) - 1;
    static constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 39) - 1;
    static std::uint64_t Pack(double value)
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        const std::uint64_t exponent = (bits >> 52) & 0x7ff;
        const std::uint64_t packedExponent = exponent == 0 ? 0 : exponent - ExponentBias;
        return (bits >> 63) << 47 | packedExponent << 39 | ((bits >> UnusedBits) & FractionMask);
    }
    static double Unpack(std::uint64_t packed)
    {
        const std::uint64_t sign = packed >> 47;
        const std::uint64_t packedExponent = (packed >> 39) & 0xff;
        const std::uint64_t exponent = packedExponent == 0 ? 0 : packedExponent + ExponentBias;
        return std::bit_cast<double>(sign << 63 | exponent << 52 | (packed & FractionMask) << UnusedBits);
    }

    std::size_t m_replicates;
    std::size_t m_blockBytes; // one replicate's values of one block
    int m_first, m_last;
    std::unique_ptr<std::uint8_t[]> m_bytes; // left unwritten until kept: most of it is written once
};

} // namespace Studies
