// The window loop end to end on SDL's dummy video driver (no display): a scene component
// drives it by pushing the events a desktop would send.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "app/frontend/RunWindow.h"
#include "app/frontend/WindowSession.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Scene.h"
#include "engine/platform/SystemServices.h"
#include "support/common/TempFolder.h"

namespace tr::frontend {
namespace {


// Runs one step a frame; the test fills the steps.
class WindowDriver : public Behaviour {
 public:
  static std::vector<std::function<void(Engine&)>> steps;
  size_t next = 0;
  void Update() override {
    Engine& e = scene().engine();
    if (next < steps.size()) steps[next++](e);
    else e.system().Quit();  // never hang the test
  }
};
std::vector<std::function<void(Engine&)>> WindowDriver::steps;

void Push(Uint32 type, Uint8 windowEvent = 0, SDL_Keycode key = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
  if (type == SDL_KEYDOWN) e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(dir / "config");
    SDL_setenv("XDG_CONFIG_HOME", (dir / "config").string().c_str(), 1);  // no user settings
    dir.Write("scenes/build.json", R"({"scenes": ["Level", "Home"]})");
    for (const char* name : {"Level", "Home"})
      dir.Write("scenes/" + std::string(name) + ".json",
                R"({"objects": [{"name": "Driver", "components": [{"type": "WindowDriver"}]}]})");
    static bool registered = TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), WindowDriver);
    (void)registered;
    WindowDriver::steps.clear();
  }
  tr::test::TempFolder dir{"window-run"};
};

TEST_F(WindowRunTest, FocusLossPausesGameTimeAndReturnRestoresIt) {
  std::vector<float> scales;
  WindowDriver::steps = {
      [](Engine&) { Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST); },
      [&](Engine& e) {
        scales.push_back(e.time.timeScale());
        Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
      },
      [&](Engine& e) {
        scales.push_back(e.time.timeScale());
        e.time.SetTimeScale(0);  // the game pauses itself (a pause panel)...
        Push(SDL_APP_WILLENTERBACKGROUND);
      },
      [](Engine&) { Push(SDL_APP_DIDENTERFOREGROUND); },
      [&](Engine& e) { scales.push_back(e.time.timeScale()); },  // ...and stays paused
  };
  Engine engine(EngineSettings{dir.path()});
  EXPECT_EQ(RunWindow(engine, WindowOptions{"Level"}), 0);
  EXPECT_EQ(scales, (std::vector<float>{0, 1, 0}));
  // The back ends of the window are gone from the engine again.
  EXPECT_EQ(&engine.renderer(), &engine.headlessRenderer());
  EXPECT_EQ(&engine.audio(), &engine.headlessAudio());
}

TEST_F(WindowRunTest, EscapeGoesToTheGameFirstAndQuitsWhenNothingHandlesIt) {
  int frames = 0, handled = 0;
  WindowDriver::steps = {[](Engine&) { Push(SDL_KEYDOWN, 0, SDLK_ESCAPE); }};
  for (int i = 0; i < 5; ++i) WindowDriver::steps.push_back([&](Engine&) { ++frames; });
  Engine engine(EngineSettings{dir.path()});
  WindowOptions o{"Level"};
  o.onEscape = [&](Engine&) { return ++handled > 0; };
  EXPECT_EQ(RunWindow(engine, o), 0);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(frames, 5);  // handled: the game went on until the driver quit

  frames = 0;
  WindowDriver::steps[0] = [](Engine&) { Push(SDL_KEYDOWN, 0, SDLK_ESCAPE); };
  WindowOptions home{"Home"};
  home.onEscape = [&](Engine&) { ++handled; return false; };  // nothing open to close
  EXPECT_EQ(RunWindow(engine, home), 0);
  EXPECT_EQ(handled, 2);
  EXPECT_EQ(frames, 0);  // not handled: the window quit at once
}

TEST_F(WindowRunTest, AMissingStartSceneIsAnErrorNotAnEmptyWindow) {
  Engine engine(EngineSettings{dir.path()});
  EXPECT_EQ(RunWindow(engine, WindowOptions{"Nowhere"}), 1);
  WindowSession session(engine, WindowOptions{"Nowhere"});
  EXPECT_EQ(session.OpenStatus(), 1);
  EXPECT_FALSE(session.Frame());
  EXPECT_EQ(session.Finish(), 1);
}

// The browser's way: the page calls one frame at a time and keeps the session between.
TEST_F(WindowRunTest, ASessionRunsAFrameAtATimeUntilTheGameQuits) {
  int updates = 0;
  for (int i = 0; i < 3; ++i) WindowDriver::steps.push_back([&](Engine&) { ++updates; });
  Engine engine(EngineSettings{dir.path()});
  {
    WindowSession session(engine, WindowOptions{"Level"});
    ASSERT_EQ(session.OpenStatus(), 0);
    EXPECT_NE(&engine.renderer(), &engine.headlessRenderer());
    int frames = 0;
    while (session.Frame()) ++frames;
    EXPECT_EQ(frames, 3);  // the fourth frame's driver quit
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_FALSE(session.Frame());  // over stays over
    EXPECT_EQ(updates, 3);
  }
  EXPECT_EQ(&engine.renderer(), &engine.headlessRenderer());
  EXPECT_EQ(&engine.audio(), &engine.headlessAudio());
}

}  // namespace
}  // namespace tr::frontend
