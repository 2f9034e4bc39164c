#include "engine/physics/LayerMask.h"

#include "engine/core/LayerTable.h"

namespace tr {

int LayerMask::NameToLayer(std::string_view name) { return LayerTable::Project().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return LayerTable::Project().LayerToName(layer); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  return LayerMask(LayerTable::Project().GetMask(names));
}

}  // namespace tr
