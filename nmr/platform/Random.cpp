/*
 * Keeps one process-wide generator in a function-local static. A lock guards seeding and guards
 * the draws that seed per-run generators.
 */
#include "platform/Random.h"

#include <ctime>
#include <mutex>

namespace Platform {

namespace {

std::mutex& GeneratorLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

RandomEngine& RandomGenerator()
{
    static RandomEngine generator;
    return generator;
}

void SeedRandom(std::uint32_t seed)
{
    const std::lock_guard<std::mutex> guard(GeneratorLock());
    RandomGenerator().seed(seed);
}

RandomEngine NewRunGenerator()
{
    const std::lock_guard<std::mutex> guard(GeneratorLock());
    // Each call consumes one draw, so successive runs get distinct seeds, and those seeds repeat
    // after a fixed SeedRandom.
    return RandomEngine(static_cast<std::uint32_t>(RandomGenerator()()));
}

void SeedRandomWithTime()
{
    SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
}

} // namespace Platform
