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
// With `root`, the resource folder is that fixture folder (a project's) and the map's
// references start from its own folder.
inline TmxDocument LoadFixture(const std::string& relative, const std::string& root = "") {
  std::filesystem::path file = MapsDir() / relative;
  ResourceFolder folder(root.empty() ? file.parent_path() : MapsDir() / root);
  return ReadTmx(ResourceFolder::ReadFile(file), folder, file.filename().string(), file.parent_path());
}

}  // namespace tr::tiled::test
