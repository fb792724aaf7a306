#pragma once
// The game's seedable random source (one stream for the whole game, so a seed replays a run).
#include <cstdint>
#include <random>

namespace kb {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float Value();
  static std::mt19937_64& Engine();
};

}  // namespace kb
