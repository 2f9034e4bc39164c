/*
 * Answers layer name and number lookups from the current engine's layer table, fetched anew on
 * each call, so no result is cached here.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerTable.h"

namespace tr {

int LayerMask::NameToLayer(std::string_view name) { return LayerTable::Of(Engine::Current()).NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return LayerTable::Of(Engine::Current()).LayerToName(layer); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  return LayerMask(LayerTable::Of(Engine::Current()).GetMask(names));
}

}  // namespace tr
