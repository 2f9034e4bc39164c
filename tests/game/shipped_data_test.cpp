// The scenes and templates the game ships against the game's registration: every
// component type they name is registered, and each of them builds (fields, references
// and layer names all read).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TemplateStore.h"
#include "game/GameComponents.h"
#include "game/GameNames.h"
#include "support/common/TestPaths.h"

namespace tr::game {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

fs::path Assets() { return test::SourceAssets(); }

json Parse(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// The JSON files of a folder of assets/, by name without ".json".
std::vector<std::string> Names(const char* folder) {
  std::vector<std::string> out;
  for (const fs::directory_entry& e : fs::directory_iterator(Assets() / folder))
    if (e.path().extension() == ".json" && e.path().stem() != "build") out.push_back(e.path().stem().string());
  return out;
}

void CollectTypes(const json& object, std::set<std::string>& types) {
  for (const json& c : object.value("components", json::array())) types.insert(c.at("type").get<std::string>());
  for (const json& child : object.value("children", json::array())) CollectTypes(child, types);
}

EngineSettings ShippedAssets() {
  EngineSettings s;
  s.assetFolder = Assets();
  return s;
}

TEST(ShippedData, EveryComponentTypeItNamesIsRegistered) {
  Engine engine(ShippedAssets());
  RegisterGameComponents();
  RegisterGameNames(engine);
  struct File {
    std::string path;
    std::set<std::string> types;
  };
  std::vector<File> files;
  for (const std::string& name : Names("scenes")) {
    File f{"scenes/" + name + ".json", {}};
    const json scene = Parse(Assets() / f.path);
    for (const json& o : scene.at("objects")) CollectTypes(o, f.types);
    files.push_back(f);
  }
  for (const std::string& name : Names("templates")) {
    File f{"templates/" + name + ".json", {}};
    CollectTypes(Parse(Assets() / f.path), f.types);
    files.push_back(f);
  }
  ASSERT_GT(files.size(), 10u);
  for (const File& f : files)
    for (const std::string& type : f.types)
      EXPECT_NE(ComponentRegistry::Instance().Find(type), nullptr) << type << " in " << f.path;
}

// ... and is whole: nothing its components need is missing (a thrower without its
// projectile, a stand-on block without its cracks log an error when made).
TEST(ShippedData, EveryTemplateBuilds) {
  Engine engine(ShippedAssets());
  RegisterGameComponents();
  RegisterGameNames(engine);
  LogCapture quiet;
  for (const std::string& name : Names("templates")) {
    std::string error;
    quiet.Clear();
    EXPECT_NE(engine.templates().Instantiate(TemplateRef(name), nullptr, nullptr, &error), nullptr)
        << name << ": " << error;
    for (const LogEntry& e : quiet.entries())
      EXPECT_NE(e.level, LogLevel::Error) << name << ": " << e.text;
  }
}

TEST(ShippedData, EverySceneOfTheBuildLoads) {
  const json build = Parse(Assets() / "scenes" / "build.json");
  for (const json& scene : build.at("scenes")) {
    Engine engine(ShippedAssets());
    RegisterGameComponents();
  RegisterGameNames(engine);
    LogCapture quiet;
    std::string why;
    EXPECT_TRUE(engine.scenes().LoadSceneNow(scene.get<std::string>(), &why)) << scene << ": " << why;
  }
}

}  // namespace
}  // namespace tr::game
