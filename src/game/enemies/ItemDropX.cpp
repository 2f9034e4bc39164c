/*
 * Rolls the whole drop table once, in Awake, with the engine's shared random source; each entry
 * that wins places its item near the carrier's position at that moment.
 */
#include "game/enemies/ItemDropX.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateStore.h"
#include "engine/core/Transform.h"

namespace tr::game {

void ItemDropX::ItemDrop::DeclareFields(FieldList<ItemDrop>& f) {
  TR_FIELD(f, itemTemplate);
  TR_FIELD(f, dropChance);
}

void ItemDropX::DeclareFields(FieldList<ItemDropX>& f) {
  TR_FIELD(f, itemDropSetting);
  TR_FIELD(f, randomPosition);
  TR_FIELD(f, dropUpward);
}

void ItemDropX::Awake() {
  Engine& engine = scene().engine();
  const Vec3 at = transform().position();
  for (size_t i = 0; i < itemDropSetting.size(); ++i) {
    const ItemDrop& drop = itemDropSetting[i];
    // An entry without an item is skipped before its roll, so it uses up no random number. The
    // default table holds one such entry, so a carrier that leaves the table unset logs this
    // error.
    if (!drop.itemTemplate) {
      Log::Error("ItemDropX on '" + gameObject().Path() + "': entry " + std::to_string(i) + " names no item; it drops nothing");
      continue;
    }
    // The int arguments select the whole-number roll, which stops at 99; the float arguments below
    // select the fractional one. Keep the literals' types.
    if (engine.random.Range(0, 100) > drop.dropChance) continue;
    // With the carrier at x = 10 and randomPosition 1, the item lands between x = 10 and x = 11.
    const float rx = engine.random.Range(0.0f, randomPosition);
    const float rz = engine.random.Range(0.0f, randomPosition);
    const Vec3 where{at.x + rx, at.y + dropUpward, at.z + rz};
    engine.templates().Instantiate(drop.itemTemplate, &where, nullptr);  // the item's own rotation
  }
}

}  // namespace tr::game
