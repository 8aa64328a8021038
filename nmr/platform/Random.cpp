#include "platform/Random.h"

#include <ctime>

namespace Platform {

RandomEngine& RandomGenerator()
{
    static RandomEngine generator;
    return generator;
}

void SeedRandom(std::uint32_t seed)
{
    RandomGenerator().seed(seed);
}

void SeedRandomWithTime()
{
    SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
}

} // namespace Platform
