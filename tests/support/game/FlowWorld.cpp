/*
 * Starts the engine on a temporary folder and fills that folder afterwards, so a test writes its
 * scenes first and opens them later. Pointer changes go into the virtual input, and the next frame
 * latches them before the runner steps the engine. Longer runs repeat that single frame.
 */
#include "support/game/FlowWorld.h"

#include "engine/core/EngineSettings.h"
#include "engine/core/SceneManager.h"
#include "game/GameComponents.h"

namespace tr::game::testing {

namespace {
EngineSettings On(const tr::test::TempFolder& folder) {
  EngineSettings s;
  s.assetFolder = folder.path();
  return s;
}
}  // namespace

FlowWorld::FlowWorld() : engine_(On(assets_)) {
  RegisterGameComponents();
  // The comma goes in front of every frame but the first, since JSON allows no stray one at either
  // end.
  std::string frames;
  for (const char* name : {"icon", "open", "locked"})
    frames += std::string(frames.empty() ? "" : ", ") + "\"" + name + R"(": {"x": 0, "y": 0, "w": 64, "h": 64})";
  assets_.Write("sprites/t.json", R"({"frames": {)" + frames + "}}");
  assets_.Write("sprites/t.png", "");  // never drawn: the frames' sizes are all the tests need
}

void FlowWorld::WriteScene(const std::string& name, const std::string& objects) const {
  assets_.Write("scenes/" + name + ".json", R"({"objects": )" + objects + "}");
}

void FlowWorld::WriteBuildList(const std::string& namesJson) const {
  assets_.Write("scenes/build.json", R"({"scenes": )" + namesJson + "}");
}

::testing::AssertionResult FlowWorld::Open(const std::string& name) {
  std::string why;
  if (engine_.scenes().LoadSceneNow(name, &why)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << " did not build: " << why;
}

void FlowWorld::Frame() {
  input_.BeginFrame();
  runner_.Frame();
}

void FlowWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void FlowWorld::RunFor(float seconds) {
  // The end is measured on the engine's own clock, so game time has to be advancing for the loop
  // to finish.
  const double until = engine_.time.time() + seconds;
  while (engine_.time.time() < until) Frame();
}

void FlowWorld::Tap(Vec2 at) {
  // A frame runs after each change, so one latch sees the pointer down and the next sees it up.
  input_.PointerPress(at);
  Frame();
  input_.PointerRelease(at);
  Frame();
}

}  // namespace tr::game::testing
