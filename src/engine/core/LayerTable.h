#pragma once
// Names of the 32 collision layers. Game code refers to layers by name; the table
// turns them into numbers and masks. Each engine has its own table (a project
// setting: the game names its layers when it sets up an engine), so a test may rename
// layers without touching another engine's.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tr {

class Engine;

class LayerTable {
 public:
  static constexpr int kLayerCount = 32;

  // The engine's own layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
  // 4 "Water", 5 "UI". The game names the others it uses (SetName).
  LayerTable();

  // Layer number of a name, or -1 when no layer has that name. "Nothing" is
  // not a layer: it names the empty mask.
  int NameToLayer(std::string_view name) const;
  // Name of a layer, empty for an unnamed or out-of-range layer.
  const std::string& LayerToName(int layer) const;
  // Mask of the named layers. Unknown names (and "Nothing") add no bit, so a
  // mask of a name the project does not use is empty rather than everything.
  std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

  // Names (or, with an empty name, unnames) a layer. Throws
  // std::invalid_argument for a layer outside 0..31, for the reserved name
  // "Nothing", or for a name another layer already has.
  void SetName(int layer, std::string name);
  // Counts the names set, so what was read from the table can tell it still holds.
  unsigned revision() const { return revision_; }

  // The engine's table.
  static LayerTable& Of(Engine& engine);

 private:
  std::array<std::string, kLayerCount> names_;
  unsigned revision_ = 0;
};

}  // namespace tr
