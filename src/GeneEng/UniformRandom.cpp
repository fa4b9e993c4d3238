#include "UniformRandom.h"

namespace GeneEng {

namespace {
std::uint32_t randomState = 0;
}

Extended UniformRandom()
{
    randomState = randomState * 134775813u + 1u;
    // (signed x + 2^31) is x with its top bit flipped, read unsigned.
    return static_cast<Extended>(randomState ^ 0x80000000u) / 4294967296.0L;
}

void ResetUniformRandom(std::uint32_t state)
{
    randomState = state;
}

} // namespace GeneEng
