#pragma once
// Which pairs of collision layers interact. Symmetric; every pair collides
// until told otherwise. Each physics world holds its own copy, so a switch
// made during one scene (the player's short invulnerability) cannot leak into
// the next one.
#include <array>
#include <cstdint>

namespace tr {

class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(0xFFFFFFFFu); }

  // Layers outside 0..31 are ignored: there is no such pair to switch.
  void IgnoreLayerCollision(int a, int b, bool ignore = true) {
    if (!Valid(a) || !Valid(b)) return;
    if (ignore) {
      rows_[a] &= ~(1u << b);
      rows_[b] &= ~(1u << a);
    } else {
      rows_[a] |= 1u << b;
      rows_[b] |= 1u << a;
    }
  }
  bool GetIgnoreLayerCollision(int a, int b) const { return Valid(a) && Valid(b) && !((rows_[a] >> b) & 1u); }
  bool Collides(int a, int b) const { return Valid(a) && Valid(b) && ((rows_[a] >> b) & 1u); }
  // The layers that layer a interacts with.
  std::uint32_t Row(int a) const { return Valid(a) ? rows_[a] : 0u; }

  bool operator==(const CollisionMatrix&) const = default;

 private:
  static constexpr bool Valid(int l) { return l >= 0 && l < 32; }
  std::array<std::uint32_t, 32> rows_;
};

}  // namespace tr
