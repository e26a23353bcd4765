#pragma once
// The program-wide pseudo-random generator: Random(n) is uniform over 0..n-1.
// Seeded from the clock at start; tests and tools fix the seed with RandSeed.
#include <cstdint>

namespace kiv {

// Uniform integer in 0..Range-1; 0 when Range is 0 or negative.
int Random(int Range);
// Uniform double in [0, 1).
double RandomFloat();
void RandSeed(std::uint64_t Seed);
// Seeds from the clock (what happens at start).
void Randomize();

}  // namespace kiv
