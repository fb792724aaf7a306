/*
 * Draws numbers from one engine, created with a fixed seed on first use, so results depend on the
 * order of calls across all callers.
 */
#include "platform/core/Random.h"

namespace kb {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(20261223);
  return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Engine());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace kb
