#pragma once
// Queries and layer switches on the running scene's 2D physics, for game code:
//   if (RaycastHit2D hit = Physics2D::Raycast(origin, {0, 1}, 0.5f, PlayerMask)) hit.collider->gameObject();
// Rays and overlaps see triggers too. A ray that starts inside a collider hits
// it at distance 0 with the normal pointing back along the ray.
#include <limits>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Shape2D.h"

namespace tr {

class Collider2D;

struct RaycastHit2D {
  // What was hit; null for no hit. Valid for the rest of the frame (objects go
  // at its end).
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // distance / the cast's length
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              LayerMask mask = LayerMask::Everything());
  // Every collider along the ray, nearest first, one hit each.
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              LayerMask mask = LayerMask::Everything());

  // The first collider overlapping (by creation order), or null; *All lists every one.
  static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::Everything());
  static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask = LayerMask::Everything());
  static Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::Everything());
  static Collider2D* OverlapArea(Vec2 cornerA, Vec2 cornerB, LayerMask mask = LayerMask::Everything());
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::Everything());
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                                LayerMask mask = LayerMask::Everything());
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::Everything());
  static std::vector<Collider2D*> OverlapAreaAll(Vec2 cornerA, Vec2 cornerB, LayerMask mask = LayerMask::Everything());

  // Layer pairs of the running scene; every scene starts with the project's.
  // Switching a pair off ends its trigger contacts at the next physics step.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Brings every collider in line with its object now (queries otherwise do
  // it at most once per fixed step or frame phase).
  static void SyncTransforms();
};

// The colliders near a box, gathered once for the many short rays and area
// checks a body makes around itself in one move (the kit's controllers): the
// level is searched once instead of once a ray.
//   Physics2DRegion near;
//   near.Gather(lowerLeft, upperRight, mask);
//   RaycastHit2D hit = near.Raycast(feet, {0, -1}, 0.1f);
// Raycast and OverlapArea through it answer exactly as Physics2D's own with the
// region's mask; one reaching outside the box, or asked after anything moved,
// is answered by those. Keep one and gather again for each move: it reuses its
// storage.
class Physics2DRegion {
 public:
  void Gather(Vec2 cornerA, Vec2 cornerB, LayerMask mask);
  LayerMask mask() const { return LayerMask{shapes_.mask}; }
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance) const;
  Collider2D* OverlapArea(Vec2 cornerA, Vec2 cornerB) const;

 private:
  ShapeRegion2D shapes_;
};

}  // namespace tr
