#pragma once

#include <QString>
#include <random>

namespace harness {

// Text a player might type or paste: any length, any script, digits that overflow, signs, hex
// prefixes, control characters, surrogate pairs and combining marks.
QString randomText(std::mt19937 &rng);

} // namespace harness
