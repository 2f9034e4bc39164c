#pragma once
// The one seedable source of randomness. The same seed gives the same sequence on every
// platform (the distributions are our own, not the standard library's).
#include <cstdint>

namespace tr {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [min, max] (both ends possible).
  float Range(float min, float max);
  // A float in [0, 1].
  float Value();
  uint64_t NextU64();

 private:
  uint64_t s_[4];
};

}  // namespace tr
