/*
 * Expands one 64-bit seed into four state words and steps them for each 64-bit draw, from which
 * the integer and float results are derived. Every draw advances the same state, so the order of
 * calls decides what each caller gets.
 */
#include "engine/core/Random.h"

namespace tr {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

// xoshiro256**: small, fast and the same everywhere.
void Random::Seed(uint64_t seed) {
  // Seed 0 works too: four successive SplitMix results differ, so the state is never all zero,
  // which NextU64 could not leave.
  uint64_t x = seed;
  for (auto& s : s_) s = SplitMix(x);
}

uint64_t Random::NextU64() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, as the distance between two ints can overflow int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  // With span 10, the top six values are redrawn.
  do {
    v = NextU64();
  } while (v >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(v % span));
}

float Random::Value() {
  // 24 random bits over [0, 2^24], so both 0 and 1 are possible.
  const uint64_t v = NextU64() >> 40;
  return static_cast<float>(static_cast<double>(v) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace tr
