#pragma once

#include <cstdint>

// The one program-wide pseudo-random generator: a 32-bit linear congruential generator
// (seed := seed * 134775813 + 1 mod 2^32). Every shuffle goes through it, so a test that
// fixes the seed predicts a deal exactly.
namespace platform {

// A uniform integer in 0 .. n - 1: the high 32 bits of n * seed after advancing the seed.
int random(int n);

// A uniform real number in [0, 1): seed * 2^-32 after advancing the seed.
double randomReal();

// Reseeds from the high-resolution counter (or the millisecond tick where there is none).
void randomize();

std::uint32_t randomSeed();
void setRandomSeed(std::uint32_t seed);

} // namespace platform
