#pragma once
// The real "Home" scene on the source tree's asset folder, with a scripted pointer:
// Tap(x, y) in pixels of the 1280 x 720 view presses and releases there over two frames.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/headless/RecordingSystemServices.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "support/game/GameTest.h"

namespace tr::game::testing {

class HomeScene : public InputGameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadScene("Home")); }
  void TearDown() override { engine_.scene().UnloadObjects(); }

  void Tap(float x, float y);
  GameObject* Find(const std::string& path) { return engine_.scene().Find(path); }
  template <class T>
  T& The() {
    T* t = engine_.scene().FindObjectOfType<T>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  RecordingSystemServices& System() { return static_cast<RecordingSystemServices&>(engine_.headlessSystem()); }
};

}  // namespace tr::game::testing
