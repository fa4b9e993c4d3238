// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplicateValues.h"

#include <algorithm>
#include <bit>
#include <cstring>

// Keeps the result series of many replicates in one packed byte buffer. Keep writes a replicate's
// generations and CellStart tells At where to read a cell, both through Offset, so they agree on
// the layout. Different replicates occupy separate bytes.
static_assert(std::endian::native == std::endian::little, "the packed values are read back byte for byte");

namespace Studies {

namespace {

std::size_t BlocksOf(int first, int last)
{
    // Rounds up to whole blocks: generations 1 to 250 take 32 blocks of 8, and an empty range
    // takes none.
    const int generations = std::max(0, last - first + 1);
    return static_cast<std::size_t>((generations + TReplicateValues::BlockGenerations - 1) /
                                    TReplicateValues::BlockGenerations);
}

} // namespace

// The two bytes added at the end let At load eight bytes at the very last value without leaving
// the buffer.
TReplicateValues::TReplicateValues(std::size_t replicates, int first, int last)
    : m_replicates(replicates), m_blockBytes(std::size_t{BlockGenerations} * Series * BytesPerValue), m_first(first),
      m_last(last), m_bytes(std::make_unique_for_overwrite<std::uint8_t[]>(BlocksOf(first, last) * replicates * m_blockBytes +
                                                              sizeof(std::uint64_t) - BytesPerValue))
{
}

std::size_t TReplicateValues::BytesPerReplicate(int first, int last)
{
    return BlocksOf(first, last) * std::size_t{BlockGenerations} * Series * BytesPerValue;
}

std::size_t TReplicateValues::Offset(std::size_t replicate, int t) const
{
    const auto generation = static_cast<std::size_t>(t - m_first);
    const std::size_t block = generation / BlockGenerations;
    const std::size_t within = generation % BlockGenerations;
    // A replicate's block is 8 * 9 * 6 = 432 bytes. With 100 replicates from generation 1,
    // replicate 3 at t = 10 is in block 1, row 1: (100 + 3) * 432 + 54 = 44550.
    return (block * m_replicates + replicate) * m_blockBytes + within * Series * BytesPerValue;
}

void TReplicateValues::Keep(std::size_t replicate, const GeneEng::TGeneData &data, int generations)
{
    // Later generations stay unwritten, so a reader must check that the replicate reached t before
    // calling At.
    const int last = std::min(m_last, generations);
    for (int t = m_first; t <= last; ++t) {
        std::uint8_t *at = &m_bytes[Offset(replicate, t)];
        // Eight-byte stores, each next one writing over the two bytes too
        // many; the last stays within its six, which may border another
        // thread's replicate. Little-endian: the low six bytes come first.
        for (int series = 0; series < Series; ++series, at += BytesPerValue) {
            const std::uint64_t packed = Pack(data[GeneEng::TGeneData::FIndex + series][t].toDouble());
            std::memcpy(at, &packed, series + 1 < Series ? sizeof packed : BytesPerValue);
        }
    }
}

std::size_t TReplicateValues::CellStart(int t, int series) const
{
    return Offset(0, t) + static_cast<std::size_t>(series) * BytesPerValue;
}

} // namespace Studies
