#pragma once
// Fixture paths and map loading for the map loader's tests.
#include <filesystem>
#include <string>

#include "support/common/TestPaths.h"
#include "tiled/ResourceFolder.h"
#include "tiled/TmxReader.h"

namespace tr::tiled::test {

inline std::filesystem::path MapsDir() { return tr::test::Fixture("maps"); }

// Reads a fixture map with its own folder as the resource folder, as render-map does.
inline TmxDocument LoadFixture(const std::string& relative) {
  std::filesystem::path file = MapsDir() / relative;
  ResourceFolder folder(file.parent_path());
  return ReadTmx(ResourceFolder::ReadFile(file), folder, file.filename().string());
}

}  // namespace tr::tiled::test
