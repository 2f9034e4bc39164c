// Encoding and decoding a 10,000-element array of each kind in its stored form (the text
// the preference store keeps): what a save or a load of a large typed value costs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/progress/ArrayCodec.h"

namespace {

using tr::game::ArrayCodec;

constexpr size_t kElements = 10000;

// Declared without a body on purpose: each element type supplies its own sample below, and a type
// that has none cannot be built.
template <class T>
std::vector<T> Sample();

template <>
std::vector<int> Sample() {
  std::vector<int> v(kElements);
  // The multiplication scatters the values over the whole int range, negatives included, so the
  // stored numbers differ in length. For i = 1 the low 32 bits of 2654435761 read as -1640531535.
  for (size_t i = 0; i < kElements; ++i) v[i] = static_cast<int>(i * 2654435761u);
  return v;
}
template <>
std::vector<float> Sample() {
  std::vector<float> v(kElements);
  for (size_t i = 0; i < kElements; ++i) v[i] = static_cast<float>(i) * 0.37f - 1000;
  // Runs from -1000 to about 2699.63 and changes sign near i = 2703, so both signs and fractional
  // digits are covered.
  return v;
}
template <>
std::vector<bool> Sample() {
  std::vector<bool> v(kElements);
  for (size_t i = 0; i < kElements; ++i) v[i] = (i * 7) % 3 == 0;
  return v;
}
template <>
std::vector<std::string> Sample() {
  std::vector<std::string> v(kElements);  // level names of 6 to 20 characters, some not ASCII
  // The accented letter takes two bytes in UTF-8, so bytes and characters differ: i = 10 gives 16
  // characters in 17 bytes.
  for (size_t i = 0; i < kElements; ++i) v[i] = (i % 5 == 0 ? "\xC3\xA9tape " : "level ") + std::string(i % 15, 'x');
  return v;
}
template <>
std::vector<tr::Vec2> Sample() {
  std::vector<tr::Vec2> v(kElements);
  // Dividing by 3 gives mostly fractions that do not end, such as -0.3333 for i = 1, which need
  // many digits.
  for (size_t i = 0; i < kElements; ++i) v[i] = {static_cast<float>(i), -static_cast<float>(i) / 3};
  return v;
}
template <>
std::vector<tr::Vec3> Sample() {
  std::vector<tr::Vec3> v(kElements);
  for (size_t i = 0; i < kElements; ++i) v[i] = {static_cast<float>(i), 0.5f, -static_cast<float>(i)};
  return v;
}
template <>
std::vector<tr::Quaternion> Sample() {
  std::vector<tr::Quaternion> v(kElements);
  // These are not unit rotations: w stays 1 while z climbs from 0 to 0.9999. They serve only as
  // four numbers to store.
  for (size_t i = 0; i < kElements; ++i) v[i] = {0, 0, static_cast<float>(i) / kElements, 1};
  return v;
}
template <>
std::vector<tr::Color> Sample() {
  std::vector<tr::Color> v(kElements);
  for (size_t i = 0; i < kElements; ++i) v[i] = {static_cast<float>(i % 256) / 255, 0.5f, 0.25f, 1};
  return v;
}

template <class T>
std::string Encoded(const std::vector<T>& values) {
  // The string encoder also takes a name and an error text, and its result has to be dereferenced.
  // The branch is chosen at compile time because neither call fits the other types.
  if constexpr (std::is_same_v<T, std::string>) {
    std::string error;
    return *ArrayCodec::Encode(values, "bench", error);
  } else {
    return ArrayCodec::Encode(values);
  }
}

template <class T>
void BM_Encode(benchmark::State& state) {
  const std::vector<T> values = Sample<T>();
  for (auto _ : state) benchmark::DoNotOptimize(Encoded(values));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kElements));
  // Encodes once more after the timed loop, so measuring the size of one array adds nothing to the
  // reported time.
  state.counters["stored_bytes"] = static_cast<double>(Encoded(values).size());
}

template <class T>
void BM_Decode(benchmark::State& state) {
  const std::string text = Encoded(Sample<T>());
  for (auto _ : state) {
    auto read = ArrayCodec::Decode<T>(text, "bench");
    // A decode that stopped early would look fast, so a wrong count marks the run as failed.
    if (read.values.size() != kElements) state.SkipWithError("decoded the wrong number of elements");
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kElements));
}

// The name must be a string literal, because it is joined to the prefix by literal concatenation:
// "int" becomes "Encode/int" and "Decode/int".
#define TILERUN_ARRAY_BENCH(T, name)                                               \
  BENCHMARK_TEMPLATE(BM_Encode, T)->Name("Encode/" name)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_TEMPLATE(BM_Decode, T)->Name("Decode/" name)->Unit(benchmark::kMicrosecond)

TILERUN_ARRAY_BENCH(int, "int");
TILERUN_ARRAY_BENCH(float, "float");
TILERUN_ARRAY_BENCH(bool, "bool");
TILERUN_ARRAY_BENCH(std::string, "string");
TILERUN_ARRAY_BENCH(tr::Vec2, "vector2");
TILERUN_ARRAY_BENCH(tr::Vec3, "vector3");
TILERUN_ARRAY_BENCH(tr::Quaternion, "quaternion");
TILERUN_ARRAY_BENCH(tr::Color, "color");

}  // namespace
