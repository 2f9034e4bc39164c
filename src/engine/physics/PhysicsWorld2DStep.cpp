// The trigger step of PhysicsWorld2D: which pairs touch now, compared with
// the previous step.
#include <box2d/b2_collision.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld2DImpl.h"

namespace tr {

namespace {

// Swaps the owners along with the ids, so a pair has the same key whichever of its shapes found
// it. Removing duplicates and comparing steps both depend on that.
TouchingPair2D MakePair(ShapeId x, OwnerId ox, ShapeId y, OwnerId oy) {
  return x < y ? TouchingPair2D{x, y, ox, oy} : TouchingPair2D{y, x, oy, ox};
}

TriggerEvent2D MakeEvent(TriggerEvent2D::Kind kind, const TouchingPair2D& p) {
  return {kind, p.a, p.b, p.ownerA, p.ownerB};
}

}  // namespace

void PhysicsWorld2D::Impl::FindContacts(std::vector<TouchingPair2D>& out) {
  // Pairs where neither shape changed keep touching: nothing that decides
  // the overlap has moved.
  for (const TouchingPair2D& p : touching) {
    const ShapeRecord2D* a = Get(p.a);
    const ShapeRecord2D* b = Get(p.b);
    if (a && b && !a->dirty && !b->dirty && PairAllowed(*a, *b)) out.push_back(p);
  }
  // Every changed shape looks for all its partners afresh.
  for (std::uint32_t slot : dirtySlots) {
    const ShapeRecord2D& rec = shapes[slot];
    if (!rec.alive || !rec.enabled || !rec.dirty) continue;
    for (const ShapeChild2D& child : rec.children) {
      if (child.proxy < 0) continue;
      struct Cb {
        Impl& m;
        int layer;
        std::uint32_t slot;
        const ShapeRecord2D& rec;
        const ShapeChild2D& child;
        std::vector<TouchingPair2D>& out;
        bool QueryCallback(int32 proxy) {
          const ProxyRef ref = m.Ref(layer, proxy);
          if (ref.slot == slot) return true;
          const ShapeRecord2D& other = m.shapes[ref.slot];
          // A changed partner in a lower slot finds this pair in its own search: each pair
          // of moving shapes is tested once, not twice.
          if (ref.slot < slot && other.dirty && other.alive && other.enabled) return true;
          const ShapeChild2D& oc = other.children[ref.child];
          if (!m.PairAllowed(rec, other) || !b2TestOverlap(child.aabb, oc.aabb)) return true;
          // Two boxes not turned touch just when their bounds do: no GJK needed.
          const bool overlap = child.fillsBounds && oc.fillsBounds
                                   ? BoundsOverlap(child.aabb, oc.aabb)
                                   : b2TestOverlap(&child.Get(), 0, &oc.Get(), 0, rec.xf, other.xf);
          if (overlap)
            out.push_back(MakePair(m.IdOf(slot), rec.owner, m.IdOf(ref.slot), other.owner));
          return true;
        }
      };
      // Only the trees of layers this one collides with can hold a partner, and
      // a shape that is not a trigger needs a trigger partner.
      std::uint32_t layers = matrix.Row(rec.layer) & occupied;
      if (!rec.isTrigger) layers &= triggerLayers;
      ForEachLayer(layers, [&](int layer) {
        Cb cb{*this, layer, slot, rec, child, out};
        trees[std::size_t(layer)].Query(&cb, child.aabb);
      });
    }
  }
  auto less = [](const TouchingPair2D& x, const TouchingPair2D& y) { return x.Key() < y.Key(); };
  auto same = [](const TouchingPair2D& x, const TouchingPair2D& y) { return x.Key() == y.Key(); };
  std::sort(out.begin(), out.end(), less);
  out.erase(std::unique(out.begin(), out.end(), same), out.end());
}

// The returned list belongs to the world and is overwritten by the next call.
const std::vector<TriggerEvent2D>& PhysicsWorld2D::Step() {
  Impl& m = *impl_;
  std::vector<TouchingPair2D>& now = m.found;
  now.clear();
  m.FindContacts(now);

  // Exits go straight into the event list; enters and stays follow them.
  std::vector<TriggerEvent2D>& exits = m.events;
  std::vector<TriggerEvent2D>& enters = m.enters;
  std::vector<TriggerEvent2D>& stays = m.stays;
  exits.clear();
  enters.clear();
  stays.clear();
  // Both lists are sorted by key, so one parallel walk sorts out every pair. With P < Q < R, old
  // {P, Q} and new {Q, R} give exit P, stay Q, enter R.
  auto oldIt = m.touching.begin(), newIt = now.begin();
  while (oldIt != m.touching.end() || newIt != now.end()) {
    if (newIt == now.end() || (oldIt != m.touching.end() && oldIt->Key() < newIt->Key())) {
      exits.push_back(MakeEvent(TriggerEvent2D::Kind::Exit, *oldIt++));
    } else if (oldIt == m.touching.end() || newIt->Key() < oldIt->Key()) {
      enters.push_back(MakeEvent(TriggerEvent2D::Kind::Enter, *newIt++));
    } else {
      stays.push_back(MakeEvent(TriggerEvent2D::Kind::Stay, *newIt++));
      ++oldIt;
    }
  }
  m.events.insert(m.events.end(), enters.begin(), enters.end());
  m.events.insert(m.events.end(), stays.begin(), stays.end());

  // Swapping keeps the storage of both lists for reuse; the old pairs left in found are cleared at
  // the start of the next step.
  m.touching.swap(now);
  for (std::uint32_t slot : m.dirtySlots) m.shapes[slot].dirty = false;
  m.dirtySlots.clear();
  return m.events;
}

// Takes the pairs of this shape out of the touching list and returns their exits, so the next Step
// does not report the same exits again. remove_if keeps the order of the others, so the list stays
// sorted.
std::vector<TriggerEvent2D> PhysicsWorld2D::TakeContacts(ShapeId id) {
  std::vector<TriggerEvent2D> exits;
  auto& touching = impl_->touching;
  auto involved = [&](const TouchingPair2D& p) { return p.a == id || p.b == id; };
  for (const TouchingPair2D& p : touching)
    if (involved(p)) exits.push_back(MakeEvent(TriggerEvent2D::Kind::Exit, p));
  touching.erase(std::remove_if(touching.begin(), touching.end(), involved), touching.end());
  return exits;
}

}  // namespace tr
