/*
 * Loads the home scene into a headless engine before each test and lets the test drive it frame by
 * frame. A tap goes into the virtual input, a frame passes it to the runner, and the results are
 * read back from scene objects, stored preferences and recorded system calls. Separately, a
 * temporary folder can supply settings files for an engine of its own.
 */
#pragma once
// The real "Home" scene on the real asset folder, with a scripted pointer: Tap(x, y) in
// pixels of the 1280 x 720 view presses and releases there over two frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/headless/RecordingSystemServices.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"

namespace tr::game::testing {

// A throw-away asset folder for settings files, removed afterwards.
class TempAssetFolder {
 public:
  TempAssetFolder() {
    // The random suffix keeps test processes running at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("tilerun-menus-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root_);
  }
  ~TempAssetFolder() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  EngineSettings Settings() const {
    EngineSettings s;
    s.assetFolder = root_;
    return s;
  }

 private:
  std::filesystem::path root_;
};

inline EngineSettings RealAssets() {
  EngineSettings s;
  s.assetFolder = TILERUN_SOURCE_DIR "/assets";
  return s;
}

class HomeScene : public ::testing::Test {
 protected:
  HomeScene() { RegisterGameComponents(); }
  void SetUp() override { ASSERT_TRUE(engine_.scenes().LoadSceneNow("Home")) << "the Home scene loads"; }
  // Unloads the objects while the engine, runner and input members still exist.
  void TearDown() override { engine_.scene().UnloadObjects(); }

  void Frame() {
    input_.BeginFrame();
    runner_.Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Tap(float x, float y) {
    input_.PointerPress({x, y});
    Frame();
    input_.PointerRelease({x, y});
    Frame();
  }
  GameObject* Find(const std::string& path) { return engine_.scene().Find(path); }
  template <class T>
  T& The() {
    T* t = engine_.scene().FindObjectOfType<T>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  RecordingSystemServices& System() { return static_cast<RecordingSystemServices&>(engine_.headlessSystem()); }
  // -1 stands for a key that was not stored, which a stored 0 would not show.
  int Pref(const std::string& key) { return engine_.prefs().GetInt(key, -1); }

  // Declaration order matters: the log capture exists before the engine starts, and the runner and
  // useInput_ refer to members above them. Destruction runs in reverse.
  LogCapture log_;
  Engine engine_{RealAssets()};
  Runner runner_{engine_};
  VirtualInput input_;
  Input::Use useInput_{input_};
};

}  // namespace tr::game::testing
