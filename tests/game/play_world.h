#pragma once
// The real "Game" scene playing a small map: a flat floor with its surface at world
// y = -17 (as in the shipped levels) from x = 0 to `width`, plus the object groups given.
// Frames run at the headless 1/60 s with the test's own virtual input.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "game/level/LevelLoad.h"
#include "game/play/CameraController.h"
#include "game/play/LevelManager.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"

namespace tr::game::testing {

inline std::string PlayAssets() { return std::string(TILERUN_SOURCE_DIR) + "/assets"; }

// A point object at map pixels, with optional properties.
inline std::string Point(int x, int y, const std::string& props = "") {
  std::string s = "  <object id=\"1\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\">";
  if (!props.empty()) s += "<properties><property name=\"kind\" value=\"" + props + "\"/></properties>";
  return s + "<point/></object>\n";
}
inline std::string Layer(const std::string& name, const std::string& objects) {
  return " <objectgroup id=\"9\" name=\"" + name + "\">\n" + objects + " </objectgroup>\n";
}
// Map pixels of the floor's surface: an object standing on it has y = kFloorY.
inline constexpr int kFloorY = 17 * 32;

inline std::string FloorMap(const std::string& groups, int width = 300) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" +
         std::to_string(width) +
         "\" height=\"20\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\"20\" nextobjectid=\"99\">\n"
         " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"112\" columns=\"16\">\n"
         "  <image source=\"Tileset_1.png\" width=\"512\" height=\"224\"/>\n </tileset>\n" +
         Layer("physics", "  <object id=\"1\" x=\"0\" y=\"544\" width=\"" + std::to_string(width * 32) +
                              "\" height=\"96\"/>\n") +
         groups + "</map>\n";
}

class PlayWorld : public ::testing::Test {
 protected:
  PlayWorld() : engine_(Settings()), runner_(engine_), use_(input_) { RegisterGameComponents(); }
  ~PlayWorld() override { LevelLoad::UseExternalMap(std::nullopt); }
  static EngineSettings Settings() {
    EngineSettings s;
    s.assetFolder = PlayAssets();
    return s;
  }

  // The Game scene with a map text (tilesets from the game's Maps folder).
  void Load(const std::string& mapText) {
    LevelLoad::UseExternalMap(LevelLoad::ExternalMap{mapText, PlayAssets() + "/Resources/Maps", "test.tmx"});
    LoadScene();
  }
  // The Game scene with a shipped level.
  void LoadLevel(int n) {
    engine_.prefs().SetInt("CurrentLevel", n);
    LevelLoad::UseExternalMap(std::nullopt);
    LoadScene();
  }
  void LoadScene() {
    std::string why;
    ASSERT_TRUE(engine_.scenes().LoadSceneNow("Game", &why)) << why;
  }

  // One frame: the script's changes, the input latched, the frame.
  void Frame() {
    if (script_) script_->ApplyFrame(frame_, input_);
    input_.BeginFrame();
    runner_.Frame();
    ++frame_;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Script(const std::string& text) {
    InputScriptParse p = InputScript::Parse(text);
    ASSERT_TRUE(p.Ok()) << p.Message("script");
    script_ = std::make_unique<ScriptedInput>(std::move(p.script));
  }
  void Hold(Axis a, float v) { input_.SetAxis(InputSource::Script, a, v); }
  void Press(Button b, bool held) { input_.SetButton(InputSource::Script, b, held); }

  kit::CharacterBehavior& Player() { return *LevelManager::Instance->_player.Get(); }
  kit::CharacterController2D& Controller() { return *Player().Controller(); }
  Vec3 PlayerAt() { return Player().transform().position(); }
  CameraController& Camera() { return *CameraController::Instance.Get(); }
  Vec3 CameraAt() { return Camera().transform().position(); }
  float ViewWidth() { return Camera().CameraBounds.size().x; }

  LogCapture log_;
  Engine engine_;
  Runner runner_;
  VirtualInput input_;
  Input::Use use_;
  std::unique_ptr<ScriptedInput> script_;
  long long frame_ = 0;
};

}  // namespace tr::game::testing
