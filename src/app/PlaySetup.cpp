#include "app/PlaySetup.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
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
  const int given = (!source.scene.empty() ? 1 : 0) + (source.level >= 0 ? 1 : 0) + (!source.mapFile.empty() ? 1 : 0);
  if (given != 1) {
    error = "give exactly one of --level N, --map FILE and --scene NAME";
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
    scene_ = kLevelScene;
  } else if (source.level >= 0) {
    engine.prefs().SetInt(game::PrefKeys::CurrentLevel, source.level);
    scene_ = kLevelScene;
  } else {
    scene_ = source.scene;
  }
  return true;
}

void PlaySetup::ApplyFrame(long long frame, VirtualInput& input) {
  if (script_) script_->ApplyFrame(frame, input);
}

}  // namespace tr::app
