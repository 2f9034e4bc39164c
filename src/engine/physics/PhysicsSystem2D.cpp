#include "engine/physics/PhysicsSystem2D.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace tr {

namespace {

// The slot fills the high half and the generation the low half, so slot 2, generation 3 gives
// 0x0000000200000003, and a reused slot gets a new key.
std::uint64_t Key(ShapeId id) { return (std::uint64_t(id.slot) << 32) | id.generation; }

// Drops depth: position and scale keep x and y, and only the rotation about z counts.
Transform2D WorldPlacement(const Transform& t) {
  Vec3 p = t.position(), r = t.eulerAngles(), s = t.lossyScale();
  return {{p.x, p.y}, r.z, {s.x, s.y}};
}

}  // namespace

// Calls fn on every running behaviour of the object that may hear the call, as handles:
// a callback may disable, deactivate or destroy anything.
template <typename Fn>
void PhysicsSystem2D::ForEachReceiver(GameObject& object, Behaviour::TriggerCall call, Fn fn) {
  std::vector<Ref<Behaviour>>& stack = receivers_;
  const std::size_t base = stack.size();
  struct Pop {
    std::vector<Ref<Behaviour>>& stack;
    std::size_t base;
    ~Pop() { stack.erase(stack.begin() + std::ptrdiff_t(base), stack.end()); }  // most objects heard none
  } pop{stack, base};
  for (const auto& c : object.components()) {
    Behaviour* b = c->AsBehaviour();
    if (b && !c->IsDestroying() && b->Hears(call)) stack.emplace_back(b);
  }
  const std::size_t end = stack.size();
  for (std::size_t i = base; i < end; ++i) {
    Behaviour* b = stack[i].Get();
    if (b && !b->IsDestroying() && !b->gameObject().IsDestroying() && b->isActiveAndEnabled()) fn(*b);
  }
}

template <typename C, typename Call>
void PhysicsSystem2D::Deliver(C* a, C* b, Behaviour::TriggerCall kind, Call call) {
  Ref<C> ra(a), rb(b);
  if (!ra || !rb) return;
  ForEachReceiver(a->gameObject(), kind, [&](Behaviour& receiver) {
    if (rb) call(receiver, *rb.Get());
  });
  if (!ra || !rb) return;
  ForEachReceiver(b->gameObject(), kind, [&](Behaviour& receiver) {
    if (ra) call(receiver, *ra.Get());
  });
}

template <typename T>
void PhysicsSystem2D::SwapRemove(std::vector<T*>& list, T& item) {
  // Fills the gap with the last item, so order is not kept: removing A from [A, B, C] leaves [C,
  // B] with C at index 0. An item that is not in the list fails the index test and nothing
  // happens.
  std::size_t i = item.activeIndex_;
  if (i >= list.size() || list[i] != &item) return;
  list[i] = list.back();
  list[i]->activeIndex_ = i;
  list.pop_back();
  item.activeIndex_ = static_cast<std::size_t>(-1);
}

template <typename T>
void PhysicsSystem2D::AddActive(std::vector<T*>& list, T& item) {
  if (item.activeIndex_ < list.size() && list[item.activeIndex_] == &item) return;
  item.activeIndex_ = list.size();
  list.push_back(&item);
}

PhysicsSystem2D::PhysicsSystem2D() = default;

PhysicsSystem2D::~PhysicsSystem2D() {
  // Colliders normally leave first (the scene deletes its objects before its
  // systems); any left behind must not point at a dead system.
  for (Collider2D* c : byShape_)
    if (c) c->system_ = nullptr;
  for (auto& [key, c] : byBox_) c->system_ = nullptr;
}

namespace {
const EngineSlot<CollisionMatrix> projectMatrix;
}

CollisionMatrix& PhysicsSystem2D::ProjectMatrix(Engine& engine) { return projectMatrix.Of(engine); }

void PhysicsSystem2D::OnCreated() { ResetLayerPairs(); }

void PhysicsSystem2D::OnSceneUnloaded() { ResetLayerPairs(); }

void PhysicsSystem2D::ResetLayerPairs() {
  const CollisionMatrix& project = ProjectMatrix(scene_->engine());
  // Starting b at a visits each unordered pair once, a layer with itself included: 528 pairs.
  for (int a = 0; a < 32; ++a)
    for (int b = a; b < 32; ++b) world_.IgnoreLayerCollision(a, b, project.GetIgnoreLayerCollision(a, b));
}

// --- 2D colliders --------------------------------------------------------------------------

Collider2D* PhysicsSystem2D::ColliderOf(ShapeId id) const {
  if (id.slot >= byShape_.size()) return nullptr;
  // A slot can be reused, so the collider's whole id must match; an old id for the same slot gives
  // null.
  Collider2D* c = byShape_[id.slot];
  return c && c->shape_ == id ? c : nullptr;
}

void PhysicsSystem2D::Activate(Collider2D& c) {
  c.system_ = this;
  if (!c.shape_.IsValid() && !c.geometryFailed_) {
    ShapeDef2D def;
    def.geometry = c.LocalGeometry();
    def.owner = c.gameObject().GetInstanceID();
    def.layer = c.gameObject().layer();
    def.isTrigger = c.isTrigger;
    def.transform = WorldPlacement(c.transform());
    c.syncedVersion_ = c.transform().version();
    c.syncedLayer_ = def.layer;
    c.syncedTrigger_ = def.isTrigger;
    try {
      c.shape_ = world_.AddShape(def);
      if (byShape_.size() <= c.shape_.slot) byShape_.resize(c.shape_.slot + 1, nullptr);
      byShape_[c.shape_.slot] = &c;
    } catch (const std::invalid_argument& e) {
      c.geometryFailed_ = true;
      Log::Error(std::string(c.TypeName()) + " on \"" + c.gameObject().Path() + "\": " + e.what());
    }
    c.syncedGeometry_ = std::move(def.geometry);  // kept, refused or not, to notice a fix
  } else if (c.shape_.IsValid()) {
    world_.SetEnabled(c.shape_, !c.geometryFailed_);
  }
  AddActive(active_, c);
  Sync(c);
}

// The shape and its id stay, so a later Activate only has to enable it.
void PhysicsSystem2D::Deactivate(Collider2D& c) {
  SwapRemove(active_, c);
  if (c.shape_.IsValid()) world_.SetEnabled(c.shape_, false);  // exits at the next step
}

void PhysicsSystem2D::Remove(Collider2D& c, bool deliverExits) {
  SwapRemove(active_, c);
  if (c.shape_.IsValid()) {
    std::vector<TriggerEvent2D> exits = world_.TakeContacts(c.shape_);
    byShape_[c.shape_.slot] = nullptr;
    world_.RemoveShape(c.shape_);
    ShapeId gone = c.shape_;
    c.shape_ = {};
    if (deliverExits) {
      Ref<Collider2D> self(&c);
      for (const TriggerEvent2D& e : exits) {
        Collider2D* other = ColliderOf(e.a == gone ? e.b : e.a);
        if (!self || !other || EnterStillToCome(e)) continue;
        Deliver(&c, other, Behaviour::kExit2D, [](Behaviour& r, Collider2D& o) { r.OnTriggerExit2D(o); });
      }
    }
  }
  c.system_ = nullptr;
}

void PhysicsSystem2D::Sync(Collider2D& c) {
  if (!c.shape_.IsValid() && !c.geometryFailed_) return;
  // Geometry first: a fixed outline brings a refused collider back.
  if (!c.GeometryIs(c.syncedGeometry_)) {
    Geometry2D geometry = c.LocalGeometry();
    c.syncedGeometry_ = geometry;
    // The shape was refused at creation, so there is nothing to update: clearing the flag lets
    // Activate try again, and it sets the flag once more on failure.
    if (!c.shape_.IsValid()) {
      c.geometryFailed_ = false;
      SwapRemove(active_, c);
      Activate(c);
      return;
    }
    try {
      // A refused outline leaves the old one in the world, so the shape is switched off below
      // rather than report contacts for an outline the collider no longer has.
      world_.SetGeometry(c.shape_, geometry);
      if (c.geometryFailed_) world_.SetEnabled(c.shape_, true);
      c.geometryFailed_ = false;
    } catch (const std::invalid_argument& e) {
      c.geometryFailed_ = true;
      world_.SetEnabled(c.shape_, false);
      Log::Error(std::string(c.TypeName()) + " on \"" + c.gameObject().Path() + "\": " + e.what());
    }
  }
  if (!c.shape_.IsValid()) return;
  const Transform& t = c.transform();
  if (t.version() != c.syncedVersion_) {
    // Stored before the attempt, so a non-finite placement is logged once per transform change and
    // not at every sync.
    c.syncedVersion_ = t.version();
    Transform2D placement = WorldPlacement(t);
    try {
      world_.SetTransform(c.shape_, placement);
    } catch (const std::invalid_argument&) {
      Log::Error("\"" + c.gameObject().Path() + "\" has a non-finite position, rotation or scale; its collider stays");
    }
  }
  if (int layer = c.gameObject().layer(); layer != c.syncedLayer_) {
    c.syncedLayer_ = layer;
    world_.SetLayer(c.shape_, layer);
  }
  if (c.isTrigger != c.syncedTrigger_) {
    c.syncedTrigger_ = c.isTrigger;
    world_.SetTrigger(c.shape_, c.isTrigger);
  }
}

// --- 3D colliders --------------------------------------------------------------------------

Collider* PhysicsSystem2D::ColliderOf3D(ShapeId id) const {
  auto it = byBox_.find(Key(id));
  return it == byBox_.end() ? nullptr : it->second;
}

void PhysicsSystem2D::Activate(Collider& c) {
  c.system_ = this;
  if (!c.box_.IsValid()) {
    TriggerBoxDef3D def;
    c.WorldBox(def.center, def.size);
    def.owner = c.gameObject().GetInstanceID();
    def.isTrigger = c.isTrigger;
    try {
      c.box_ = world3D_.AddBox(def);
      byBox_[Key(c.box_)] = &c;
    } catch (const std::invalid_argument& e) {
      Log::Error(std::string(c.TypeName()) + " on \"" + c.gameObject().Path() + "\": " + e.what());
      // Leaves before AddActive, so a listed 3D collider always has a box, which Sync3D relies on.
      // The next Activate tries again.
      return;
    }
  }
  world3D_.SetEnabled(c.box_, true);
  AddActive(active3D_, c);
}

void PhysicsSystem2D::Deactivate(Collider& c) {
  SwapRemove(active3D_, c);
  if (c.box_.IsValid()) world3D_.SetEnabled(c.box_, false);
}

void PhysicsSystem2D::Remove(Collider& c, bool deliverExits) {
  SwapRemove(active3D_, c);
  if (c.box_.IsValid()) {
    std::vector<TriggerEvent3D> exits = world3D_.TakeContacts(c.box_);
    byBox_.erase(Key(c.box_));
    world3D_.RemoveBox(c.box_);
    ShapeId gone = c.box_;
    c.box_ = {};
    if (deliverExits) {
      for (const TriggerEvent3D& e : exits) {
        Collider* other = ColliderOf3D(e.a == gone ? e.b : e.a);
        if (other) Deliver(&c, other, Behaviour::kExit3D, [](Behaviour& r, Collider& o) { r.OnTriggerExit(o); });
      }
    }
  }
  c.system_ = nullptr;
}

// Compares no version or earlier value; the world box is worked out and handed over on each call.
void PhysicsSystem2D::Sync3D(Collider& c) {
  Vec3 center, size;
  c.WorldBox(center, size);
  try {
    world3D_.SetBox(c.box_, center, size);
  } catch (const std::invalid_argument&) {
    Log::Error("\"" + c.gameObject().Path() + "\" has a 3D collider with a non-finite or negative box; it stays");
  }
  world3D_.SetTrigger(c.box_, c.isTrigger);
}

// --- Steps ---------------------------------------------------------------------------------

void PhysicsSystem2D::SyncTransforms() {
  // Index loop: syncing a refused collider may re-add it to the list.
  for (std::size_t i = 0; i < active_.size(); ++i) Sync(*active_[i]);
  for (Collider* c : active3D_) Sync3D(*c);
  const Time& t = scene_->engine().time;
  // Marks the moment of this sync. SyncIfStale compares all three values, so a second query in the
  // same frame and phase does no work, while one in the next fixed step syncs again.
  synced_ = {t.frameCount(), t.fixedTime(), t.inFixedTimeStep()};
}

void PhysicsSystem2D::SyncIfStale() {
  const Time& t = scene_->engine().time;
  if (!(synced_ == Stamp{t.frameCount(), t.fixedTime(), t.inFixedTimeStep()})) SyncTransforms();
}

void PhysicsSystem2D::FixedStep(float) {
  SyncTransforms();
  const std::vector<TriggerEvent2D> events = world_.Step();  // a copy: callbacks may change the world
  Dispatch(events);
  // Synced a second time because the 2D callbacks just delivered may have moved or changed
  // objects.
  for (Collider* c : active3D_) Sync3D(*c);
  const std::vector<TriggerEvent3D> events3D = world3D_.Step();
  Dispatch(events3D);
}

bool PhysicsSystem2D::EnterStillToCome(const TriggerEvent2D& exit) const {
  if (!delivering_) return false;
  // Starts after the current event, whose enter is already being told. With Enter(1,2) and
  // Enter(1,3) queued, destroying 1 during the first reports the exit from 2 but not from 3;
  // Dispatch then skips the second enter because 1 no longer resolves.
  for (std::size_t i = delivered_ + 1; i < delivering_->size(); ++i) {
    const TriggerEvent2D& e = (*delivering_)[i];
    if (e.kind == TriggerEvent2D::Kind::Enter && e.a == exit.a && e.b == exit.b) return true;
  }
  return false;
}

void PhysicsSystem2D::Dispatch(const std::vector<TriggerEvent2D>& events) {
  delivering_ = &events;
  for (delivered_ = 0; delivered_ < events.size(); ++delivered_) {
    const TriggerEvent2D& e = events[delivered_];
    Collider2D* a = ColliderOf(e.a);
    Collider2D* b = ColliderOf(e.b);
    if (!a || !b) continue;
    switch (e.kind) {
      case TriggerEvent2D::Kind::Enter: Deliver(a, b, Behaviour::kEnter2D, [](Behaviour& r, Collider2D& o) { r.OnTriggerEnter2D(o); }); break;
      case TriggerEvent2D::Kind::Stay: Deliver(a, b, Behaviour::kStay2D, [](Behaviour& r, Collider2D& o) { r.OnTriggerStay2D(o); }); break;
      case TriggerEvent2D::Kind::Exit: Deliver(a, b, Behaviour::kExit2D, [](Behaviour& r, Collider2D& o) { r.OnTriggerExit2D(o); }); break;
    }
  }
  delivering_ = nullptr;
}

void PhysicsSystem2D::Dispatch(const std::vector<TriggerEvent3D>& events) {
  for (const TriggerEvent3D& e : events) {
    Collider* a = ColliderOf3D(e.a);
    Collider* b = ColliderOf3D(e.b);
    if (!a || !b) continue;
    switch (e.kind) {
      case TriggerEvent3D::Kind::Enter: Deliver(a, b, Behaviour::kEnter3D, [](Behaviour& r, Collider& o) { r.OnTriggerEnter(o); }); break;
      case TriggerEvent3D::Kind::Stay: Deliver(a, b, Behaviour::kStay3D, [](Behaviour& r, Collider& o) { r.OnTriggerStay(o); }); break;
      case TriggerEvent3D::Kind::Exit: Deliver(a, b, Behaviour::kExit3D, [](Behaviour& r, Collider& o) { r.OnTriggerExit(o); }); break;
    }
  }
}

}  // namespace tr
