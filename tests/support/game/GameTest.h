#pragma once
// The base of the game's scene tests: an engine on the source tree's asset folder with
// the game's components registered and its names given, a quiet log capture and a frame
// runner, and the "Game" scene built around a map text or a shipped level as a level
// start builds it.
// InputGameTest adds the test's own virtual input and, optionally, an input script.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/VirtualInput.h"
#include "game/level/SpawnRecorder.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"

namespace tr::kit {
class CharacterBehavior;
}

namespace tr::game::testing {

using tr::test::Fixture;
using tr::test::SourceAssets;
using tr::test::TempFolder;

class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;  // the level loader reads its own level's map again

  // A scene by name, built at once.
  ::testing::AssertionResult LoadScene(const std::string& name);
  // The "Game" scene playing a map text (tilesets from the game's Maps folder). With a
  // level number, "CurrentLevel" is set to it first; `record` has recorder_ hear the
  // spawner.
  ::testing::AssertionResult LoadMapScene(const std::string& mapText, std::optional<int> level = std::nullopt,
                                          bool record = false);
  // The "Game" scene playing shipped level n.
  ::testing::AssertionResult LoadShippedLevel(int n);

  // The level manager's player (the level must be loaded).
  kit::CharacterBehavior& Player();
  // A stored integer, -1 when missing.
  int Pref(const std::string& key);

  SpawnRecorder recorder_;  // before the engine: it outlives every scene that reports to it
  LogCapture log_;
  Engine engine_;
  Runner runner_{engine_};
};

class InputGameTest : public GameTest {
 protected:
  // One frame: the script's changes for this frame (when a script is set), the input
  // latched, the frame run.
  void Frame();
  void Frames(int n);
  // Plays `text` (an input script) from the next frame on.
  void Script(const std::string& text);

  VirtualInput input_;
  Input::Use use_{engine_, input_};
  std::unique_ptr<ScriptedInput> script_;
  long long frame_ = 0;
};

}  // namespace tr::game::testing
