#pragma once
// A headless "Game" scene built from a small map text, as a level start builds it:
// the real scene and templates, "CurrentLevel" in the engine's in-memory store, and a
// recorder of what the spawner placed and what it found wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "game/level/LevelLoad.h"
#include "game/level/SpawnRecorder.h"

namespace tr::game::testing {

inline std::string AssetsDir() { return std::string(TILERUN_SOURCE_DIR) + "/assets"; }

// A map of 10 x 10 tiles with one embedded tileset (image `image`), one tile layer and
// `body` (object groups) after them.
inline std::string MapText(const std::string& body, const std::string& image = "Tileset_1.png") {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="10" height="10" tilewidth="32" tileheight="32" infinite="0" nextlayerid="9" nextobjectid="99">
 <tileset firstgid="1" name="tiles" tilewidth="32" tileheight="32" tilecount="112" columns="16">
  <image source=")" + image + R"(" width="512" height="224"/>
 </tileset>
 <layer id="1" name="ground" width="10" height="10">
  <data encoding="csv">
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,
2,2,2,2,0,0,0,0,0,0
</data>
 </layer>
)" + body + "</map>\n";
}

// An object at map pixels (x, y), with properties given as name/value pairs.
inline std::string Obj(int x, int y, std::vector<std::pair<std::string, std::string>> props = {}, int id = 1) {
  std::string s = " <object id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                  std::to_string(y) + "\" width=\"32\" height=\"32\"";
  if (props.empty()) return s + "/>\n";
  s += "><properties>";
  for (auto& [n, v] : props) s += "<property name=\"" + n + "\" value=\"" + v + "\"/>";
  return s + "</properties></object>\n";
}

inline std::string Group(const std::string& name, const std::string& objects) {
  return "<objectgroup id=\"5\" name=\"" + name + "\">\n" + objects + "</objectgroup>\n";
}

class LevelScene : public ::testing::Test {
 protected:
  LevelScene() : engine_(Settings()) { RegisterGameComponents(); }
  ~LevelScene() override {
    LevelLoad::UseExternalMap(std::nullopt);
    LevelLoad::SetObserver(nullptr);
  }
  static EngineSettings Settings() {
    EngineSettings s;
    s.assetFolder = AssetsDir();
    return s;
  }

  // Builds the "Game" scene around the map text; false when the scene did not build.
  bool Load(const std::string& mapText, int level = 1) {
    engine_.prefs().SetInt("CurrentLevel", level);
    LevelLoad::UseExternalMap(LevelLoad::ExternalMap{mapText, AssetsDir() + "/Resources/Maps", "test.tmx"});
    LevelLoad::SetObserver(&recorder_);
    std::string why;
    bool ok = engine_.scenes().LoadSceneNow("Game", &why);
    EXPECT_TRUE(ok) << why;
    return ok;
  }
  bool LoadGroups(const std::string& groups, int level = 1) { return Load(MapText(groups), level); }

  LevelLoad& Level() { return *GameManager::_levelLoad.Get(); }
  // Positions of the copies of one LevelLoad template field, in placing order.
  std::vector<Vec3> At(const std::string& field) const {
    std::vector<Vec3> out;
    for (const auto& p : recorder_.placed)
      if (p.field == field && p.object) out.push_back(p.object->transform().position());
    return out;
  }
  size_t Count(const std::string& field) const { return At(field).size(); }
  std::vector<GameObject*> Objects(const std::string& field) const {
    std::vector<GameObject*> out;
    for (const auto& p : recorder_.placed)
      if (p.field == field && p.object) out.push_back(p.object.Get());
    return out;
  }

  LogCapture log_;
  Engine engine_;
  SpawnRecorder recorder_;
};

}  // namespace tr::game::testing
