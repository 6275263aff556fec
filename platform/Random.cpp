/*
 * Holds one 32-bit seed that each draw advances first. random maps it to 0..n-1 by the high half
 * of a 64-bit product, and randomReal by dividing by 2^32.
 */
#include "platform/Random.h"

#include "platform/Clock.h"

namespace platform {
namespace {

std::uint32_t seed = 0;

void advance() {
    seed = seed * 134775813u + 1u;
}

} // namespace

int random(int n) {
    advance();
    // For example, n = 52 and seed = 2^31 give (52 * 2^31) >> 32 = 26. The seed's fraction of 2^32
    // picks the same fraction of n.
    return static_cast<int>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * seed) >>
                            32);
}

double randomReal() {
    advance();
    return seed * (1.0 / 4294967296.0);
}

void randomize() {
    seed = static_cast<std::uint32_t>(clock::performanceCounter());
}

std::uint32_t randomSeed() {
    return seed;
}

void setRandomSeed(std::uint32_t value) {
    seed = value;
}

} // namespace platform
