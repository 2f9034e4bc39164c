#include "engine/core/LayerTable.h"

#include <stdexcept>

#include "engine/core/EngineSlot.h"

namespace tr {

namespace {
constexpr std::string_view kNothing = "Nothing";
}

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so without this test an empty name would match the first of
  // them, layer 3 in a new table.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
  // The function returns a reference, so the empty name must outlive the call.
  static const std::string kEmpty;
  if (layer < 0 || layer >= kLayerCount) return kEmpty;
  return names_[layer];
}

std::uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void LayerTable::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount)
    throw std::invalid_argument("layer " + std::to_string(layer) + " is outside 0..31");
  if (name == kNothing) throw std::invalid_argument("\"Nothing\" names the empty mask and cannot name a layer");
  if (!name.empty()) {
    int other = NameToLayer(name);
    if (other >= 0 && other != layer)
      throw std::invalid_argument("layer name \"" + name + "\" is already used by layer " + std::to_string(other));
  }
  names_[layer] = std::move(name);
  ++revision_;
}

namespace {
const EngineSlot<LayerTable> engineTable;
}

LayerTable& LayerTable::Of(Engine& engine) { return engineTable.Of(engine); }

}  // namespace tr
