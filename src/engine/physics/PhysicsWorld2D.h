#pragma once
// The 2D collision world of a scene: shapes placed by game code, ray and
// overlap queries against layer masks, and trigger contacts found once per
// physics step. There is no dynamics: nothing here moves a shape.
//
// Rays that start inside a shape hit it at distance 0, at the origin, with the
// normal facing back along the ray; so a probe sees a body it already overlaps.
// Triggers are hit by rays and overlap queries like any other shape.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Shape2D.h"

namespace tr {

class PhysicsWorld2D {
 public:
  // Rays longer than this (including infinite ones) are cut to it: far
  // beyond any level, and short enough to keep float precision in a hit.
  static constexpr float kMaxRayLength = 1e4f;

  explicit PhysicsWorld2D(const CollisionMatrix& matrix = CollisionMatrix());
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  // Throws std::invalid_argument, naming the fault, for unusable geometry
  // (self-intersecting polygon, non-positive size...) or a layer outside
  // 0..31; the world is then unchanged.
  ShapeId AddShape(const ShapeDef2D& def);
  // Removing a touching shape reports an exit at the next step. Stale ids are ignored.
  void RemoveShape(ShapeId id);
  bool IsValid(ShapeId id) const;
  std::size_t ShapeCount() const;

  // Setters ignore stale ids. Moving a shape without changing its scale only
  // moves it; a new scale rebuilds its geometry.
  void SetTransform(ShapeId id, const Transform2D& transform);
  void SetEnabled(ShapeId id, bool enabled);
  void SetTrigger(ShapeId id, bool isTrigger);
  // Throws std::invalid_argument for a layer outside 0..31.
  void SetLayer(ShapeId id, int layer);
  // Throws std::invalid_argument for unusable geometry; the shape keeps its old one.
  void SetGeometry(ShapeId id, const Geometry2D& geometry);

  // Read-back; stale ids give defaults.
  OwnerId GetOwner(ShapeId id) const;
  int GetLayer(ShapeId id) const;
  bool IsTrigger(ShapeId id) const;
  bool IsEnabled(ShapeId id) const;
  // World bounds (lower-left corner, size); empty rect for stale, disabled or
  // squashed shapes.
  Rect GetBounds(ShapeId id) const;

  // Layer pairs. Switching a pair off ends its trigger contacts at the next step.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  const CollisionMatrix& Matrix() const;

  // The closest enabled shape on a layer of `mask` along the ray; direction
  // need not be normalised (zero gives no hit). Ties go to the lower id.
  std::optional<ShapeHit2D> RayCast(Vec2 origin, Vec2 direction, float distance,
                                      std::uint32_t mask = 0xFFFFFFFFu) const;
  // Every shape along the ray, one hit each (its nearest), nearest first.
  std::vector<ShapeHit2D> RayCastAll(Vec2 origin, Vec2 direction, float distance,
                                       std::uint32_t mask = 0xFFFFFFFFu) const;

  // Overlap queries list each enabled shape on a layer of `mask` once, by
  // increasing id; touching counts as overlapping. Closed loops and chains
  // are only their edges, so OverlapPoint never reports them.
  std::vector<ShapeId> OverlapPointAll(Vec2 point, std::uint32_t mask = 0xFFFFFFFFu) const;
  std::vector<ShapeId> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                     std::uint32_t mask = 0xFFFFFFFFu) const;
  std::vector<ShapeId> OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask = 0xFFFFFFFFu) const;
  // The axis-aligned box with corners a and b (in any order).
  std::vector<ShapeId> OverlapAreaAll(Vec2 a, Vec2 b, std::uint32_t mask = 0xFFFFFFFFu) const;
  // The lowest-id shape of the matching *All query, or ShapeId{} for none.
  ShapeId OverlapPoint(Vec2 point, std::uint32_t mask = 0xFFFFFFFFu) const;
  ShapeId OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::uint32_t mask = 0xFFFFFFFFu) const;
  ShapeId OverlapCircle(Vec2 center, float radius, std::uint32_t mask = 0xFFFFFFFFu) const;
  ShapeId OverlapArea(Vec2 a, Vec2 b, std::uint32_t mask = 0xFFFFFFFFu) const;

  // Region queries, for bodies that cast many short rays around themselves:
  // GatherRegion walks the trees once for the box with corners a and b; the
  // ray and area checks through the region then only look at what it
  // gathered. Their answers are exactly those of RayCast and OverlapArea
  // (with the region's mask); a ray or area reaching outside the region, or a
  // world changed since the gathering, is answered by those directly.
  void GatherRegion(Vec2 a, Vec2 b, std::uint32_t mask, ShapeRegion2D& region) const;
  std::optional<ShapeHit2D> RayCast(const ShapeRegion2D& region, Vec2 origin, Vec2 direction, float distance) const;
  ShapeId OverlapArea(const ShapeRegion2D& region, Vec2 a, Vec2 b) const;

  // Finds the trigger contacts after game code has moved things: pairs of
  // enabled shapes that overlap, where at least one is a trigger, the layer
  // pair collides and the owners differ (owner 0 counts as no owner). Returns
  // the step's events (valid until the next Step): an enter when a pair
  // starts touching, a stay every later step while it still touches, an exit when it stops, when either shape is disabled or
  // removed, or when its layer pair is switched off.
  const std::vector<TriggerEvent2D>& Step();
  const std::vector<TriggerEvent2D>& LastEvents() const;
  // Ends the shape's contacts now, before it goes away: forgets its touching
  // pairs and returns them as exits, which the next Step then does not report.
  std::vector<TriggerEvent2D> TakeContacts(ShapeId id);

  struct Impl;  // internal to the physics folder

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tr
