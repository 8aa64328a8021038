#pragma once

#include <cstdint>
#include <random>

namespace Platform {

// The process-wide pseudo-random generator (random sort order and anything else that draws by
// chance). Every entry point seeds it with the time; tests seed it with fixed values.
using RandomEngine = std::mt19937;

RandomEngine& RandomGenerator();
void SeedRandom(std::uint32_t seed);
// The current time in seconds, as each entry point does.
void SeedRandomWithTime();
// A generator for one run, seeded from the process's one: runs on different threads never share
// a generator, and a seeded process still gives the same orders.
RandomEngine NewRunGenerator();

} // namespace Platform
