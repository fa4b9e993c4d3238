// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawStream.h"

#include <cmath>
#include <numbers>

namespace Studies {

namespace {

constexpr std::uint64_t Golden = 0x9e3779b97f4a7c15;

// The finaliser of SplitMix64: neighbouring inputs give unrelated outputs.
std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

} // namespace

TDrawStream::TDrawStream(std::uint64_t seed, std::uint64_t draw, std::uint64_t value)
    : m_state(Mix(Mix(Mix(seed) + draw * Golden) + value))
{
}

std::uint64_t TDrawStream::Next()
{
    m_state += Golden;
    return Mix(m_state);
}

double TDrawStream::Uniform()
{
    // The top 53 bits, moved half a step off 0.
    return (static_cast<double>(Next() >> 11) + 0.5) * 0x1p-53;
}

double TDrawStream::Normal()
{
    const double u = Uniform();
    const double v = Uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}

double TDrawStream::Gamma(double shape)
{
    // Marsaglia and Tsang's method, boosted below shape 1.
    if (shape < 1)
        return Gamma(shape + 1) * std::pow(Uniform(), 1 / shape);
    const double d = shape - 1.0 / 3;
    const double c = 1 / std::sqrt(9 * d);
    for (;;) {
        const double x = Normal();
        const double v = std::pow(1 + c * x, 3);
        if (v <= 0)
            continue;
        if (std::log(Uniform()) < 0.5 * x * x + d - d * v + d * std::log(v))
            return d * v;
    }
}

} // namespace Studies
