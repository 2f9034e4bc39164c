/*
 * Keeps axis-aligned boxes in a table of reusable slots and reports how their overlaps change from
 * one step to the next. Adding, removing and editing a box only touch the table; overlaps are
 * worked out in Step, which builds the current list of pairs and compares it with touching_, the
 * list left by the step before. TakeContacts edits that remembered list directly, so it affects
 * what the following Step reports. Ids carry a generation, which keeps a box placed in a reused
 * slot distinct from its predecessor.
 */
#include "engine/physics/TriggerWorld3D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tr {

namespace {

void Require(Vec3 center, Vec3 size) {
  bool finite = std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z) &&
                std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z);
  // This comes first because NaN would pass the negative-size test below. A size of zero is
  // accepted.
  if (!finite) throw std::invalid_argument("trigger box centre and size must be finite");
  if (size.x < 0 || size.y < 0 || size.z < 0) throw std::invalid_argument("trigger box size must not be negative");
}

bool Overlap(const TriggerBoxDef3D& a, const TriggerBoxDef3D& b) {
  // Boxes meet on an axis when their centres are no further apart than half the summed sizes.
  // Centres 0 and 2 with sizes 1 and 3 give 2 <= 2, so they touch.
  auto axis = [](float ca, float sa, float cb, float sb) { return std::fabs(ca - cb) <= (sa + sb) / 2; };
  return axis(a.center.x, a.size.x, b.center.x, b.size.x) && axis(a.center.y, a.size.y, b.center.y, b.size.y) &&
         axis(a.center.z, a.size.z, b.center.z, b.size.z);
}

}  // namespace

// Returns null for a removed box or an outdated generation. The pointer goes into boxes_, so it
// must not be held across AddBox, which may reallocate.
TriggerWorld3D::Box* TriggerWorld3D::Get(ShapeId id) {
  if (!id.IsValid() || id.slot >= boxes_.size()) return nullptr;
  Box& b = boxes_[id.slot];
  return b.alive && b.generation == id.generation ? &b : nullptr;
}
const TriggerWorld3D::Box* TriggerWorld3D::Get(ShapeId id) const { return const_cast<TriggerWorld3D*>(this)->Get(id); }

ShapeId TriggerWorld3D::AddBox(const TriggerBoxDef3D& def) {
  // Checked before a slot is taken, so a throw leaves the world unchanged.
  Require(def.center, def.size);
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = std::uint32_t(boxes_.size());
    boxes_.emplace_back();
  }
  Box& b = boxes_[slot];
  // A new slot goes from 0 to 1, and a counter that wraps skips 0, which would make the id read as
  // no shape.
  b.generation = b.generation + 1 == 0 ? 1 : b.generation + 1;
  b.alive = true;
  b.def = def;
  return {slot, b.generation};
}

void TriggerWorld3D::RemoveBox(ShapeId id) {
  if (Box* b = Get(id)) {
    // The generation stays as it is until the slot is reused; the cleared flag is what invalidates
    // the id now. It also stops a second removal from listing the slot as free twice.
    b->alive = false;
    free_.push_back(id.slot);
  }
}

bool TriggerWorld3D::IsValid(ShapeId id) const { return Get(id) != nullptr; }

void TriggerWorld3D::SetBox(ShapeId id, Vec3 center, Vec3 size) {
  Require(center, size);
  if (Box* b = Get(id)) {
    b->def.center = center;
    b->def.size = size;
  }
}

void TriggerWorld3D::SetEnabled(ShapeId id, bool enabled) {
  // A disabled box is skipped by Step, so its remembered pairs come out as exits there.
  if (Box* b = Get(id)) b->def.enabled = enabled;
}

void TriggerWorld3D::SetTrigger(ShapeId id, bool isTrigger) {
  if (Box* b = Get(id)) b->def.isTrigger = isTrigger;
}

OwnerId TriggerWorld3D::GetOwner(ShapeId id) const {
  const Box* b = Get(id);
  return b ? b->def.owner : 0;
}

const std::vector<TriggerEvent3D>& TriggerWorld3D::Step() {
  std::vector<Pair> now;
  for (std::uint32_t i = 0; i < boxes_.size(); ++i) {
    const Box& x = boxes_[i];
    if (!x.alive || !x.def.enabled) continue;
    // Starting at i + 1 visits a pair once and fills the list in (a, b) order, which the merge
    // below depends on.
    for (std::uint32_t j = i + 1; j < boxes_.size(); ++j) {
      const Box& y = boxes_[j];
      if (!y.alive || !y.def.enabled || !(x.def.isTrigger || y.def.isTrigger)) continue;
      if (x.def.owner != 0 && x.def.owner == y.def.owner) continue;
      if (!Overlap(x.def, y.def)) continue;
      // Slots ascend with i < j but ids compare slot first too, so a < b holds.
      now.push_back({{i, x.generation}, {j, y.generation}, x.def.owner, y.def.owner});
    }
  }
  auto key = [](const Pair& p) { return std::pair(p.a, p.b); };
  std::vector<TriggerEvent3D> exits, enters, stays;
  auto o = touching_.begin();
  auto n = now.begin();
  // Merges two sorted lists: a pair found just in the old one has ended, just in the new one has
  // begun, in both has stayed. If slot 1 was refilled between steps, its generation differs, so
  // the old pair exits and the new one enters instead of staying.
  while (o != touching_.end() || n != now.end()) {
    if (n == now.end() || (o != touching_.end() && key(*o) < key(*n))) {
      // The owners come from the remembered pair, since the box itself may have been removed or
      // replaced by now.
      exits.push_back({TriggerEvent3D::Kind::Exit, o->a, o->b, o->ownerA, o->ownerB});
      ++o;
    } else if (o == touching_.end() || key(*n) < key(*o)) {
      enters.push_back({TriggerEvent3D::Kind::Enter, n->a, n->b, n->ownerA, n->ownerB});
      ++n;
    } else {
      stays.push_back({TriggerEvent3D::Kind::Stay, n->a, n->b, n->ownerA, n->ownerB});
      ++o;
      ++n;
    }
  }
  events_ = std::move(exits);
  events_.insert(events_.end(), enters.begin(), enters.end());
  events_.insert(events_.end(), stays.begin(), stays.end());
  touching_ = std::move(now);
  // The reference stays good until the next Step overwrites the list.
  return events_;
}

std::vector<TriggerEvent3D> TriggerWorld3D::TakeContacts(ShapeId id) {
  std::vector<TriggerEvent3D> exits;
  auto involved = [&](const Pair& p) { return p.a == id || p.b == id; };
  for (const Pair& p : touching_)
    if (involved(p)) exits.push_back({TriggerEvent3D::Kind::Exit, p.a, p.b, p.ownerA, p.ownerB});
  // remove_if keeps the remaining pairs in order, as Step's merge requires. A box that is still
  // enabled and overlapping at the next Step shows up again as an enter, not a stay.
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(), involved), touching_.end());
  return exits;
}

}  // namespace tr
