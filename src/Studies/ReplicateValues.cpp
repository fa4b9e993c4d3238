// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplicateValues.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the packed values are read back byte for byte");

namespace Studies {

namespace {

// A stored value's double has 13 trailing zero bits and an exponent within
// 2^-128 .. 2^126; zero keeps exponent 0.
constexpr int UnusedBits = 13;
constexpr std::uint64_t ExponentBias = 1023 - 129;
constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 39) - 1;

std::uint64_t Pack(double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t sign = bits >> 63;
    const std::uint64_t exponent = (bits >> 52) & 0x7ff;
    const std::uint64_t fraction = (bits >> UnusedBits) & FractionMask;
    const std::uint64_t packedExponent = exponent == 0 ? 0 : exponent - ExponentBias;
    return sign << 47 | packedExponent << 39 | fraction;
}

double Unpack(std::uint64_t packed)
{
    const std::uint64_t sign = packed >> 47;
    const std::uint64_t packedExponent = (packed >> 39) & 0xff;
    const std::uint64_t fraction = packed & FractionMask;
    const std::uint64_t exponent = packedExponent == 0 ? 0 : packedExponent + ExponentBias;
    return std::bit_cast<double>(sign << 63 | exponent << 52 | fraction << UnusedBits);
}

} // namespace

TReplicateValues::TReplicateValues(std::size_t replicates, int first, int last)
    : m_replicates(replicates), m_first(first), m_last(last),
      m_bytes(std::make_unique_for_overwrite<std::uint8_t[]>(
          replicates * static_cast<std::size_t>(std::max(0, last - first + 1)) * Series * BytesPerValue))
{
}

std::size_t TReplicateValues::Offset(std::size_t replicate, int t, int series) const
{
    const std::size_t cell = static_cast<std::size_t>(t - m_first) * Series + static_cast<std::size_t>(series);
    return (cell * m_replicates + replicate) * BytesPerValue;
}

void TReplicateValues::Keep(std::size_t replicate, const GeneEng::TGeneData &data, int generations)
{
    const int last = std::min(m_last, generations);
    for (int t = m_first; t <= last; ++t)
        for (int series = 0; series < Series; ++series) {
            const std::uint64_t packed = Pack(data[GeneEng::TGeneData::FIndex + series][t].toDouble());
            // Little-endian hosts keep the low six bytes first.
            std::memcpy(&m_bytes[Offset(replicate, t, series)], &packed, BytesPerValue);
        }
}

double TReplicateValues::At(std::size_t replicate, int t, int series) const
{
    std::uint64_t packed = 0;
    std::memcpy(&packed, &m_bytes[Offset(replicate, t, series)], BytesPerValue);
    return Unpack(packed);
}

} // namespace Studies
