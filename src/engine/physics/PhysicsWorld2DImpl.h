#pragma once
// Internal to the physics folder: the state behind PhysicsWorld2D, shared by
// its shape bookkeeping (PhysicsWorld2D.cpp), queries and trigger step.
#include <box2d/b2_dynamic_tree.h>

#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/ShapeBuilder2D.h"

namespace tr {

struct ShapeRecord2D {
  std::uint32_t generation = 0;
  bool alive = false;
  OwnerId owner = 0;
  int layer = 0;
  bool isTrigger = false;
  bool enabled = true;
  Transform2D transform;
  b2Transform xf{b2Vec2_zero, b2Rot(0.0f)};
  PreparedGeometry2D geometry;
  std::vector<ShapeChild2D> children;
  bool dirty = false;  // needs a fresh contact search at the next step
};

struct TouchingPair2D {
  ShapeId a, b;  // a < b
  OwnerId ownerA = 0, ownerB = 0;
  auto Key() const { return std::pair(a, b); }
};

struct PhysicsWorld2D::Impl {
  CollisionMatrix matrix;
  b2DynamicTree tree;
  std::vector<ShapeRecord2D> shapes;  // by slot
  std::vector<std::uint32_t> freeSlots;
  std::size_t liveCount = 0;
  // Which shape and child each broad-phase proxy stands for, by proxy id.
  struct ProxyRef {
    std::uint32_t slot = 0, child = 0;
  };
  std::vector<ProxyRef> proxies;
  std::vector<std::uint32_t> dirtySlots;
  std::vector<TouchingPair2D> touching;  // sorted by (a, b)
  std::vector<TriggerEvent2D> events;

  ShapeRecord2D* Get(ShapeId id);
  const ShapeRecord2D* Get(ShapeId id) const;
  ShapeId IdOf(std::uint32_t slot) const { return {slot, shapes[slot].generation}; }

  void MarkDirty(std::uint32_t slot);
  // Brings proxies in line with the record: present exactly for usable
  // children of an enabled shape, with bounds at its current transform.
  void SyncProxies(std::uint32_t slot);
  void DestroyProxies(ShapeRecord2D& rec);
  // Whether a pair of live records may have a trigger contact at all.
  bool PairAllowed(const ShapeRecord2D& a, const ShapeRecord2D& b) const;

  void FindContacts(std::vector<TouchingPair2D>& out);
};

b2Transform ToB2(const Transform2D& t);

}  // namespace tr
