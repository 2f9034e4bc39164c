#pragma once
// The few 3D trigger volumes a scene level uses (a death zone, a door):
// axis-aligned boxes, no rotation, no queries. Pairs where at least one box
// is a trigger report enter, stay and exit like the 2D world does. Every
// pair is compared at each step, which is right for a handful of boxes.
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/Shape2D.h"

namespace tr {

struct TriggerBoxDef3D {
  Vec3 center;
  Vec3 size{1, 1, 1};
  OwnerId owner = 0;
  bool isTrigger = true;
  bool enabled = true;
};

struct TriggerEvent3D {
  enum class Kind { Enter, Stay, Exit };
  Kind kind = Kind::Enter;
  ShapeId a, b;  // a < b
  OwnerId ownerA = 0, ownerB = 0;
};

class TriggerWorld3D {
 public:
  // Throws std::invalid_argument for a negative or non-finite size or centre.
  ShapeId AddBox(const TriggerBoxDef3D& def);
  void RemoveBox(ShapeId id);  // a touching box reports an exit at the next step
  bool IsValid(ShapeId id) const;
  // Setters ignore stale ids; SetBox throws like AddBox.
  void SetBox(ShapeId id, Vec3 center, Vec3 size);
  void SetEnabled(ShapeId id, bool enabled);
  void SetTrigger(ShapeId id, bool isTrigger);
  OwnerId GetOwner(ShapeId id) const;

  // Exits first, then enters, then stays, each sorted by (a, b). Boxes that
  // share an owner (other than 0) never pair; touching faces count.
  const std::vector<TriggerEvent3D>& Step();
  // Ends the box's contacts now, before it goes away: forgets its touching
  // pairs and returns them as exits, which the next Step then does not report.
  std::vector<TriggerEvent3D> TakeContacts(ShapeId id);

 private:
  struct Box {
    std::uint32_t generation = 0;
    bool alive = false;
    TriggerBoxDef3D def;
  };
  struct Pair {
    ShapeId a, b;
    OwnerId ownerA, ownerB;
  };
  Box* Get(ShapeId id);
  const Box* Get(ShapeId id) const;

  std::vector<Box> boxes_;
  std::vector<std::uint32_t> free_;
  std::vector<Pair> touching_;
  std::vector<TriggerEvent3D> events_;
};

}  // namespace tr
