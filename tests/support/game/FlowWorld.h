#pragma once
// A small world for the scene-flow tests: an engine on a temporary asset folder holding
// only the scenes a test writes (and a sprite atlas "t" with the frames "icon", "open" and
// "locked", each 64 x 64 pixels = 2 x 2 units centred on its object), the game's
// components, a frame runner and the test's own pointer. Frame() latches the input and runs one frame of 1/60 s.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/PreferenceStore.h"
#include "support/common/TempFolder.h"

namespace tr::game::testing {

class FlowWorld : public ::testing::Test {
 protected:
  FlowWorld();

  // assets/scenes/NAME.json holding these objects (a JSON list).
  void WriteScene(const std::string& name, const std::string& objects) const;
  // An empty scene of that name.
  void WriteEmptyScene(const std::string& name) const { WriteScene(name, "[]"); }
  // assets/scenes/build.json; write it before anything asks for a build index.
  void WriteBuildList(const std::string& namesJson) const;
  ::testing::AssertionResult Open(const std::string& name);

  void Frame();
  void Frames(int n);
  // Frames until `seconds` of game time have passed.
  void RunFor(float seconds);
  // Press and release at a view pixel (1280 x 720), one frame each.
  void Tap(Vec2 at);
  std::string SceneName() { return engine_.scene().name(); }
  int Pref(const std::string& key) { return engine_.prefs().GetInt(key, -1); }

  tr::test::TempFolder assets_;
  LogCapture log_;
  Engine engine_;
  Runner runner_{engine_};
  VirtualInput input_;
  Input::Use use_{engine_, input_};
};

}  // namespace tr::game::testing
