/*
 * Holds a separate set of tag and layer names for each engine and resolves layer names through
 * that same engine's layer table.
 */
#include "kit/KitNames.h"

#include "engine/core/EngineSlot.h"
#include "engine/core/LayerTable.h"

namespace tr::kit {

namespace {
const EngineSlot<KitNames> engineNames;
}

KitNames& KitNames::Of(Engine& engine) { return engineNames.Of(engine); }

int KitNames::Layer(Engine& engine, const std::string& name) { return LayerTable::Of(engine).NameToLayer(name); }

LayerMask KitNames::Mask(Engine& engine, const std::vector<std::string>& names) {
  const LayerTable& table = LayerTable::Of(engine);
  LayerMask mask;
  // Layer n sets bit n, so layers 3 and 5 give 8 + 32 = 40. Negative numbers are skipped because
  // shifting by them is undefined.
  for (const std::string& n : names)
    if (const int layer = table.NameToLayer(n); layer >= 0) mask.value |= 1u << layer;
  return mask;
}

}  // namespace tr::kit
