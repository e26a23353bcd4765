/*
 * One generator, built on first use and seeded from the steady clock, serves the integer and real
 * draws. RandSeed and Randomize reseed it, so a fixed seed repeats the sequence.
 */
#include "platform/KivRandom.h"

#include <chrono>
#include <random>

namespace kiv {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 Engine(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return Engine;
}

}  // namespace

int Random(int Range) {
  // Returns 0 without drawing, so the sequence does not advance.
  if (Range <= 0) return 0;
  std::uniform_int_distribution<int> Dist(0, Range - 1);
  return Dist(Generator());
}

double RandomFloat() {
  std::uniform_real_distribution<double> Dist(0.0, 1.0);
  return Dist(Generator());
}

void RandSeed(std::uint64_t Seed) { Generator().seed(Seed); }

void Randomize() {
  RandSeed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

}  // namespace kiv
