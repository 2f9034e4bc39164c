#pragma once
// What a new Engine is made with: its asset folder, the random seed and the fixed step.
#include <cstdint>
#include <filesystem>

namespace tr {

struct EngineSettings {
  std::filesystem::path assetFolder;  // empty: Resources::FindAssetFolder()
  uint64_t seed = 1;
  float fixedDeltaTime = 0.02f;
};

}  // namespace tr
