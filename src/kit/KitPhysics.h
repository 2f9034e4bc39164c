#pragma once
// The kit's view of the 2D physics: a body's box, the rays it casts against the terrain,
// its collider switch and the layer pairs of the short invulnerability. Kept in one
// place so the movement rules read as geometry, not engine calls.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/physics/Physics2D.h"

namespace tr {
class GameObject;
class Scene;
class Collider2D;
class BoxCollider2D;
}  // namespace tr

namespace tr::kit {

// The body's box in world space.
struct ControllerBox {
  Vec2 center;
  Vec2 half;  // half extents
  bool valid = false;
};

struct ControllerHit {
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  GameObject* object = nullptr;  // the object of the collider hit
};

class KitPhysics {
 public:
  // The box of the object's BoxCollider2D (size and offset, scaled by the object's scale);
  // invalid when the object has none.
  static ControllerBox BoxOf(const GameObject& body);
  // The same, remembering the collider in `cache` so the next call need not look for it.
  static ControllerBox BoxOf(const GameObject& body, Ref<BoxCollider2D>& cache);
  // The closest collider on a layer of `mask` along the ray that does not belong to
  // `self`. Triggers count: the terrain built from a map is made of trigger colliders.
  static bool Cast(const GameObject& self, Vec2 origin, Vec2 direction, float length, std::uint32_t mask,
                   ControllerHit& hit);
  // Gathers the colliders of `mask` around the box with corners a and b, for the casts
  // and area checks of one move; those below answer exactly as the plain ones.
  static void Gather(Physics2DRegion& near, Vec2 a, Vec2 b, std::uint32_t mask);
  static bool Cast(const GameObject& self, const Physics2DRegion& near, Vec2 origin, Vec2 direction, float length,
                   std::uint32_t mask, ControllerHit& hit);
  static bool AnyInArea(const GameObject& self, const Physics2DRegion& near, Vec2 a, Vec2 b, std::uint32_t mask);
  // Whether any collider on a layer of `mask` other than `self`'s touches the
  // axis-aligned box with corners a and b: when none does, no ray inside it can hit.
  static bool AnyInArea(const GameObject& self, Vec2 a, Vec2 b, std::uint32_t mask);
  // Resizes the object's BoxCollider2D (size and offset in the object's space).
  static void SetBox(GameObject& body, Vec2 size, Vec2 offset);
  // Switches the object's 2D colliders on or off.
  static void SetCollidersEnabled(GameObject& body, bool enabled);
  // Layer pairs of the scene's physics world.
  static void IgnoreLayerCollision(Scene& scene, int a, int b, bool ignore);
  static bool GetIgnoreLayerCollision(Scene& scene, int a, int b);
  // The object a collider belongs to.
  static GameObject& ObjectOf(Collider2D& collider);
};

}  // namespace tr::kit
