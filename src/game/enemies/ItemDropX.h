#pragma once
// The drop table: when its object is made, each entry rolls a whole number 0..99 and drops
// its item when the roll is at most dropChance (so 20 drops 21 times in 100, 0 once, 99
// always, a negative value never). A dropped item appears dropUpward above the carrier and
// up to randomPosition further along x and z (never the other way), turned as its own
// template is. Entries roll apart: one carrier may drop several items, or none.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TemplateRef.h"

namespace tr::game {

class ItemDropX : public Behaviour {
 public:
  struct ItemDrop {
    TemplateRef itemTemplate;
    int dropChance = 20;
    static void DeclareFields(FieldList<ItemDrop>& f);
  };

  std::vector<ItemDrop> itemDropSetting{ItemDrop{}};
  float randomPosition = 1;  // largest offset along x and along z, world units
  float dropUpward = 0;      // height above the carrier, world units

  static void DeclareFields(FieldList<ItemDropX>& f);

  void Awake() override;
};

}  // namespace tr::game
