#include "engine/physics/PhysicsWorld2D.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/PhysicsWorld2DImpl.h"

namespace tr {

namespace {

// The layer indexes per-layer arrays and is shifted into 32-bit masks, so anything outside the
// range must stop here.
void RequireLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::invalid_argument("collision layer " + std::to_string(layer) + " is outside 0..31");
}

void RequireTransform(const Transform2D& t) {
  bool ok = std::isfinite(t.position.x) && std::isfinite(t.position.y) && std::isfinite(t.angleDegrees) &&
            std::isfinite(t.scale.x) && std::isfinite(t.scale.y);
  if (!ok) throw std::invalid_argument("shape transform is not finite");
}

}  // namespace

b2Transform ToB2(const Transform2D& t) {
  // Turns degrees into radians, 90 becoming about 1.5708. A b2Transform has no scale;
  // BuildChildren works that into the child shapes instead.
  return b2Transform(b2Vec2(t.position.x, t.position.y), b2Rot(t.angleDegrees * 3.14159265358979f / 180.f));
}

// Gives null for an invalid, out-of-range, removed or outdated id. The pointer leads into the
// shape storage, so don't keep it across AddShape, which may grow that storage.
ShapeRecord2D* PhysicsWorld2D::Impl::Get(ShapeId id) {
  if (!id.IsValid() || id.slot >= shapes.size()) return nullptr;
  ShapeRecord2D& r = shapes[id.slot];
  return r.alive && r.generation == id.generation ? &r : nullptr;
}

const ShapeRecord2D* PhysicsWorld2D::Impl::Get(ShapeId id) const {
  return const_cast<Impl*>(this)->Get(id);
}

void PhysicsWorld2D::Impl::MarkDirty(std::uint32_t slot) {
  // Raised even when the slot is already queued, so each change shows in the revision; the dirty
  // flag keeps the slot in the list only once.
  ++revision;
  ShapeRecord2D& r = shapes[slot];
  if (r.dirty) return;
  r.dirty = true;
  dirtySlots.push_back(slot);
}

// Counts proxies, not shapes: a trigger with three usable children adds 3. The layer's bit clears
// only when the count is back to 0.
void PhysicsWorld2D::Impl::CountTrigger(int layer, int change) {
  int& n = triggerProxyCount[std::size_t(layer)];
  n += change;
  if (n > 0) triggerLayers |= 1u << layer;
  else triggerLayers &= ~(1u << layer);
}

void PhysicsWorld2D::Impl::DestroyProxy(const ShapeRecord2D& rec, int32& proxy) {
  if (proxy < 0) return;
  // Layer and trigger flag must still be those the proxy was counted under, so callers destroy
  // proxies before changing the layer. The proxy becomes -1, which makes a second call do nothing.
  const int layer = rec.layer;
  trees[std::size_t(layer)].DestroyProxy(proxy);
  proxy = -1;
  if (--proxyCount[std::size_t(layer)] == 0) occupied &= ~(1u << layer);
  if (rec.isTrigger) CountTrigger(layer, -1);
}

void PhysicsWorld2D::Impl::DestroyProxies(ShapeRecord2D& rec) {
  for (ShapeChild2D& c : rec.children) DestroyProxy(rec, c.proxy);
}

void PhysicsWorld2D::Impl::SyncProxies(std::uint32_t slot) {
  ShapeRecord2D& rec = shapes[slot];
  for (std::uint32_t i = 0; i < rec.children.size(); ++i) {
    ShapeChild2D& c = rec.children[i];
    bool wanted = rec.alive && rec.enabled && c.usable;
    if (!wanted) {
      DestroyProxy(rec, c.proxy);
      continue;
    }
    b2AABB old = c.aabb;
    PlaceChild(c, rec.xf);
    if (c.proxy < 0) {
      const std::size_t layer = std::size_t(rec.layer);
      c.proxy = trees[layer].CreateProxy(c.aabb);
      if (proxies[layer].size() <= std::size_t(c.proxy)) proxies[layer].resize(std::size_t(c.proxy) + 1);
      proxies[layer][std::size_t(c.proxy)] = {slot, i};
      ++proxyCount[layer];
      occupied |= 1u << rec.layer;
      if (rec.isTrigger) CountTrigger(rec.layer, +1);
    } else {
      trees[std::size_t(rec.layer)].MoveProxy(c.proxy, c.aabb, c.aabb.GetCenter() - old.GetCenter());
    }
  }
}

// Judges only the rules, not whether the shapes overlap. Two shapes of owner 7 are refused, while
// two of owner 0 go on to the layer matrix.
bool PhysicsWorld2D::Impl::PairAllowed(const ShapeRecord2D& a, const ShapeRecord2D& b) const {
  if (!a.enabled || !b.enabled) return false;
  if (!a.isTrigger && !b.isTrigger) return false;
  if (a.owner != 0 && a.owner == b.owner) return false;
  return matrix.Collides(a.layer, b.layer);
}

PhysicsWorld2D::PhysicsWorld2D(const CollisionMatrix& matrix) : impl_(std::make_unique<Impl>()) {
  impl_->matrix = matrix;
}

PhysicsWorld2D::~PhysicsWorld2D() = default;

ShapeId PhysicsWorld2D::AddShape(const ShapeDef2D& def) {
  RequireLayer(def.layer);
  RequireTransform(def.transform);
  PreparedGeometry2D geometry = PrepareGeometry(def.geometry);  // may throw; nothing changed yet

  Impl& m = *impl_;
  std::uint32_t slot;
  if (!m.freeSlots.empty()) {
    slot = m.freeSlots.back();
    m.freeSlots.pop_back();
  } else {
    slot = std::uint32_t(m.shapes.size());
    m.shapes.emplace_back();
  }
  ShapeRecord2D& rec = m.shapes[slot];
  // Read before the record is reset below. A slot removed at generation 2 comes back as 3, so ids
  // holding 2 stay stale; on wrap-around 0 is skipped.
  std::uint32_t generation = rec.generation + 1;
  if (generation == 0) generation = 1;
  rec = ShapeRecord2D{};
  rec.generation = generation;
  rec.alive = true;
  rec.owner = def.owner;
  rec.layer = def.layer;
  rec.isTrigger = def.isTrigger;
  rec.enabled = def.enabled;
  rec.transform = def.transform;
  rec.xf = ToB2(def.transform);
  rec.geometry = std::move(geometry);
  BuildChildren(rec.geometry, rec.transform.scale, rec.children);
  // Needs the layer, flags, transform and children in place, as it builds the proxies from them.
  m.SyncProxies(slot);
  m.MarkDirty(slot);
  ++m.liveCount;
  return m.IdOf(slot);
}

void PhysicsWorld2D::RemoveShape(ShapeId id) {
  ShapeRecord2D* rec = impl_->Get(id);
  if (!rec) return;
  // Must come before the children are cleared, since they hold the proxy numbers. The generation
  // stays in the record for the slot's next use.
  impl_->DestroyProxies(*rec);
  rec->alive = false;
  ++impl_->revision;
  rec->children.clear();
  rec->geometry = {};
  impl_->freeSlots.push_back(id.slot);
  --impl_->liveCount;
}

bool PhysicsWorld2D::IsValid(ShapeId id) const { return impl_->Get(id) != nullptr; }
std::size_t PhysicsWorld2D::ShapeCount() const { return impl_->liveCount; }

void PhysicsWorld2D::SetTransform(ShapeId id, const Transform2D& t) {
  ShapeRecord2D* rec = impl_->Get(id);
  // Stale ids and unchanged placements return before the finite check, so only a real change can
  // throw, and it does so before the record is touched.
  if (!rec || rec->transform == t) return;
  RequireTransform(t);
  bool rescale = !(rec->transform.scale == t.scale);
  rec->transform = t;
  rec->xf = ToB2(t);
  if (rescale) BuildChildren(rec->geometry, t.scale, rec->children);
  impl_->SyncProxies(id.slot);
  impl_->MarkDirty(id.slot);
}

// Disabling takes the proxies out of the trees but keeps the record, geometry and id, so enabling
// just creates proxies again.
void PhysicsWorld2D::SetEnabled(ShapeId id, bool enabled) {
  ShapeRecord2D* rec = impl_->Get(id);
  if (!rec || rec->enabled == enabled) return;
  rec->enabled = enabled;
  impl_->SyncProxies(id.slot);
  impl_->MarkDirty(id.slot);
}

void PhysicsWorld2D::SetTrigger(ShapeId id, bool isTrigger) {
  ShapeRecord2D* rec = impl_->Get(id);
  if (!rec || rec->isTrigger == isTrigger) return;
  // The trees don't know about triggers, so the proxies stay and only the layer's trigger count
  // moves, by one per existing proxy.
  for (const ShapeChild2D& c : rec->children)
    if (c.proxy >= 0) impl_->CountTrigger(rec->layer, isTrigger ? +1 : -1);
  rec->isTrigger = isTrigger;
  impl_->MarkDirty(id.slot);
}

void PhysicsWorld2D::SetLayer(ShapeId id, int layer) {
  // Checked before the id, so a bad layer throws even for a stale one.
  RequireLayer(layer);
  ShapeRecord2D* rec = impl_->Get(id);
  if (!rec || rec->layer == layer) return;
  // Takes the proxies out of the old layer's tree; once rec->layer changes, they would be looked
  // for in the wrong tree.
  impl_->DestroyProxies(*rec);
  rec->layer = layer;
  impl_->SyncProxies(id.slot);
  impl_->MarkDirty(id.slot);
}

void PhysicsWorld2D::SetGeometry(ShapeId id, const Geometry2D& geometry) {
  ShapeRecord2D* rec = impl_->Get(id);
  if (!rec) return;
  // May throw, so it runs before anything is altered. The old proxies then go before BuildChildren
  // replaces the children that hold their numbers.
  PreparedGeometry2D prepared = PrepareGeometry(geometry);
  impl_->DestroyProxies(*rec);
  rec->geometry = std::move(prepared);
  BuildChildren(rec->geometry, rec->transform.scale, rec->children);
  impl_->SyncProxies(id.slot);
  impl_->MarkDirty(id.slot);
}

OwnerId PhysicsWorld2D::GetOwner(ShapeId id) const {
  const ShapeRecord2D* r = impl_->Get(id);
  return r ? r->owner : 0;
}
int PhysicsWorld2D::GetLayer(ShapeId id) const {
  const ShapeRecord2D* r = impl_->Get(id);
  return r ? r->layer : 0;
}
bool PhysicsWorld2D::IsTrigger(ShapeId id) const {
  const ShapeRecord2D* r = impl_->Get(id);
  return r && r->isTrigger;
}
bool PhysicsWorld2D::IsEnabled(ShapeId id) const {
  const ShapeRecord2D* r = impl_->Get(id);
  return r && r->enabled;
}

Rect PhysicsWorld2D::GetBounds(ShapeId id) const {
  const ShapeRecord2D* r = impl_->Get(id);
  if (!r) return {};
  bool any = false;
  b2AABB box{};
  for (const ShapeChild2D& c : r->children) {
    if (c.proxy < 0) continue;
    // The first box is copied, not merged, so the zero-filled start value can't stretch the result
    // to the origin. Boxes (2,0)-(3,1) and (4,0)-(5,2) give corner (2,0) and size (3,2).
    if (!any) box = c.aabb;
    else box.Combine(c.aabb);
    any = true;
  }
  if (!any) return {};
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  Impl& m = *impl_;
  // An unchanged pair ends here, so resetting the whole matrix scans the shapes only for pairs
  // that are switched back on.
  if (m.matrix.GetIgnoreLayerCollision(a, b) == ignore) return;
  m.matrix.IgnoreLayerCollision(a, b, ignore);
  // Pairs switched on must be searched for again; pairs switched off are
  // dropped by the next step's check of the matrix.
  if (!ignore)
    for (std::uint32_t s = 0; s < m.shapes.size(); ++s)
      if (m.shapes[s].alive && (m.shapes[s].layer == a || m.shapes[s].layer == b)) m.MarkDirty(s);
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const { return impl_->matrix.GetIgnoreLayerCollision(a, b); }
const CollisionMatrix& PhysicsWorld2D::Matrix() const { return impl_->matrix; }
const std::vector<TriggerEvent2D>& PhysicsWorld2D::LastEvents() const { return impl_->events; }

}  // namespace tr
