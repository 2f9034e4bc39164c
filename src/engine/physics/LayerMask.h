#pragma once
// A set of collision layers as game code holds it (a behaviour's PlayerMask,
// a controller's PlatformMask). The static helpers read the running engine's layer table.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tr {

struct LayerMask {
  std::uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(std::uint32_t v) : value(v) {}  // NOLINT: masks are plain bit sets
  constexpr operator std::uint32_t() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  constexpr bool operator==(const LayerMask&) const = default;

  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }

  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace tr
