// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// What the exact number writers share: powers of five for products that
// 128-bit integers hold exactly, and digits written two at a time.
namespace Ecoform::DecimalDigits {

using Wide = unsigned __int128;

// 5^27 is the largest power of five below 2^63.
constexpr int MostPowerOfFive = 27;

inline constexpr std::array<std::uint64_t, MostPowerOfFive + 1> PowersOfFive = [] {
    std::array<std::uint64_t, MostPowerOfFive + 1> powers{};
    std::uint64_t power = 1;
    for (auto &p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

inline constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto &p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// Two digits at a time from one table, in independent halves: a loop of
// divisions by 100 would wait on each one in turn.
inline constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

inline void PutFour(char *to, std::uint32_t x)
{
    std::memcpy(to, &DigitPairs[2 * (x / 100)], 2);
    std::memcpy(to + 2, &DigitPairs[2 * (x % 100)], 2);
}

inline void PutEight(char *to, std::uint32_t x)
{
    PutFour(to, x / 10000);
    PutFour(to + 4, x % 10000);
}

// n below 10^17, as exactly 17 digits with leading zeros.
inline void PutSeventeen(char *to, std::uint64_t n)
{
    const std::uint64_t high = n / 100000000;
    to[0] = static_cast<char>('0' + high / 100000000);
    PutEight(to + 1, static_cast<std::uint32_t>(high % 100000000));
    PutEight(to + 9, static_cast<std::uint32_t>(n % 100000000));
}

// Of 17 digits, how many are left without the trailing zeros (1 at
// least), found eight at a time from the last: a loop over them would
// mispredict at its end.
inline int SignificantCount(const char *digits)
{
    static_assert(std::endian::native == std::endian::little, "the last digit is the highest byte");
    constexpr std::uint64_t Zeros = 0x3030303030303030;
    std::uint64_t last = 0, middle = 0;
    std::memcpy(&last, digits + 9, 8);
    std::memcpy(&middle, digits + 1, 8);
    last ^= Zeros;
    middle ^= Zeros;
    if (last != 0)
        return 17 - std::countl_zero(last) / 8;
    if (middle != 0)
        return 9 - std::countl_zero(middle) / 8;
    return 1;
}

} // namespace Ecoform::DecimalDigits
