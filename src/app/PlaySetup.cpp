#include "app/PlaySetup.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameNames.h"
#include "game/level/LevelLoad.h"
#include "game/progress/PrefKeys.h"
#include "tiled/ProjectRoot.h"

namespace tr::app {

namespace {
constexpr char kLevelScene[] = "Game";
}

PlaySetup::~PlaySetup() {
  if (externalMapOn_) game::LevelLoad::UseExternalMap(*externalMapOn_, std::nullopt);
}

bool PlaySetup::Prepare(Engine& engine, const PlaySource& source, std::string& error) {
  game::RegisterGameComponents();
  game::RegisterGameNames(engine);
  // A map file may come with the level number it plays as.
  const bool levelOfMap = !source.mapFile.empty() && source.level >= 0;
  const int given = (!source.scene.empty() ? 1 : 0) + (source.level >= 0 && !levelOfMap ? 1 : 0) +
                    (!source.mapFile.empty() ? 1 : 0);
  if (given > 1 || (given == 0 && source.sceneRequired)) {
    error = std::string(source.sceneRequired ? "give exactly one" : "give at most one") +
            " of --level N, --map FILE and --scene NAME (--level N may come with --map FILE)";
    return false;
  }
  if (!source.inputFile.empty()) {
    InputScriptParse parse = InputScript::LoadFile(source.inputFile);
    if (!parse.Ok()) {
      error = "bad input script:\n" + parse.Message(source.inputFile);
      if (!error.empty() && error.back() == '\n') error.pop_back();
      return false;
    }
    script_ = std::make_unique<ScriptedInput>(std::move(parse.script));
  }
  if (!source.mapFile.empty()) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(source.mapFile, ec)) {
      error = "cannot open map '" + source.mapFile + "': no such file";
      return false;
    }
    std::ifstream in(source.mapFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
      error = "cannot read map '" + source.mapFile + "'";
      return false;
    }
    const fs::path path = fs::absolute(source.mapFile, ec);
    game::LevelLoad::UseExternalMap(
        engine, game::LevelLoad::ExternalMap{text.str(), path.parent_path(), path.filename().string(),
                                             tiled::FindProjectRoot(path, source.root)});
    externalMapOn_ = &engine;
    // A map without a level number plays as level 1 (the first level, as check-map builds
    // it), unless the start state says which level the player is at.
    if (levelOfMap) engine.prefs().SetInt(game::PrefKeys::CurrentLevel, source.level);
    else if (!engine.prefs().HasKey(game::PrefKeys::CurrentLevel)) engine.prefs().SetInt(game::PrefKeys::CurrentLevel, 1);
    scene_ = kLevelScene;
  } else if (source.level >= 0) {
    engine.prefs().SetInt(game::PrefKeys::CurrentLevel, source.level);
    scene_ = kLevelScene;
  } else if (!source.scene.empty()) {
    scene_ = source.scene;
  } else {
    scene_ = engine.scenes().SceneNameAt(0);
    if (scene_.empty()) {
      error = "no scene given and no start-up scene in assets/scenes/build.json";
      return false;
    }
  }
  return true;
}

void PlaySetup::ApplyFrame(long long frame, VirtualInput& input, int viewWidth, int viewHeight) {
  if (script_) script_->ApplyFrame(frame, input, {static_cast<float>(viewWidth), static_cast<float>(viewHeight)});
}

bool ParseViewSize(const std::string& text, int& w, int& h) {
  char x = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
  return w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

}  // namespace tr::app
