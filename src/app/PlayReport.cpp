#include "app/PlayReport.h"

#include "app/frontend/Letterbox.h"

#include <cstdio>
#include <sstream>

#include "app/EnemyReport.h"
#include "app/PanelReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Renderer.h"
#include "game/GameManager.h"
#include "game/GameNames.h"
#include "game/play/BasicLevelManager.h"
#include "game/play/CameraController.h"
#include "game/play/LevelManager.h"
#include "game/play/UIManager.h"
#include "kit/BasicCharacterBehavior.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"

namespace tr::app {

using nlohmann::ordered_json;

namespace {

// Asks the level manager first and falls back to a search of the scene's root objects by tag. The
// fallback does not look at children, and a tagged root without a CharacterBehavior is passed over
// so that a later one can still match. Returns null when neither way finds a player.
kit::CharacterBehavior* FindPlayer(Engine& engine) {
  if (game::LevelManager* level = game::LevelManager::Instance.Of(engine).Get()) {
    if (kit::CharacterBehavior* p = level->_player.Get()) return p;
  }
  // The player may be inactive (finished), which the tag search skips.
  for (GameObject* root : engine.scene().rootObjects()) {
    if (root->tag != game::GameNames::kPlayerTag) continue;
    if (auto* p = root->GetComponent<kit::CharacterBehavior>()) return p;
  }
  return nullptr;
}

// The frame the player shows: which character is played, in which form and pose.
std::string PlayerSprite(const kit::CharacterBehavior& p) {
  const SpriteRenderer* sprite = p.GetComponent<SpriteRenderer>();
  return sprite ? sprite->sprite : "";
}

const char* FormName(kit::CharacterBehavior::STATE s) {
  switch (s) {
    case kit::CharacterBehavior::STATE::NORMAL: return "NORMAL";
    case kit::CharacterBehavior::STATE::MUSHROOM: return "MUSHROOM";
    case kit::CharacterBehavior::STATE::FLOWER: return "FLOWER";
  }
  // Reached only by a value outside the three enumerators; it is reported as NORMAL, so the
  // function never returns null.
  return "NORMAL";
}

ordered_json V(Vec3 v) { return ordered_json::array({v.x, v.y, v.z}); }
ordered_json V(Vec2 v) { return ordered_json::array({v.x, v.y}); }

// Builds an object with one member per stored preference, keeping each value's own JSON type. With
// no entries it stays an empty object and not null, because it starts out as object().
ordered_json ProgressJson(Engine& engine) {
  ordered_json out = ordered_json::object();
  for (const PrefEntry& e : engine.prefs().Entries()) {
    switch (e.type) {
      case PrefType::Int: out[e.key] = e.intValue; break;
      // Rounded to float precision first, so the report shows the value as the game's floats can
      // hold it.
      case PrefType::Float: out[e.key] = static_cast<float>(e.floatValue); break;
      case PrefType::String: out[e.key] = e.stringValue; break;
    }
  }
  return out;
}

// Keeps four significant digits, so 3.14159 prints as 3.142 and 12345.6 as 1.235e+04. Use the JSON
// report where exact values matter.
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return buf;
}
// Leaves out z: the text report is about the 2D plane, while V(Vec3) keeps all three numbers for
// JSON.
std::string Text(Vec3 v) { return "(" + Num(v.x) + ", " + Num(v.y) + ")"; }

}  // namespace

TraceFrame TraceNow(Engine& engine, long long frame) {
  TraceFrame t;
  t.frame = frame;
  kit::CharacterBehavior* p = nullptr;
  if (game::LevelManager* level = game::LevelManager::Instance.Of(engine).Get()) p = level->_player.Get();
  if (game::BasicLevelManager* level = game::BasicLevelManager::Instance.Of(engine).Get()) p = level->_player.Get();
  if (p) {
    t.hasPlayer = true;
    t.player = p->transform().position();
    t.drawnPlayer = p->transform().drawnPosition();
  }
  if (game::CameraController* camera = game::CameraController::Instance.Of(engine).Get()) {
    t.hasCamera = true;
    t.camera = camera->transform().position();
    t.drawnCamera = camera->transform().drawnPosition();
  }
  return t;
}

std::string PlayReportJson(Engine& engine, int framesRun, const std::vector<TraceFrame>* trace,
                           const frontend::ViewRect* view) {
  const frontend::ViewRect place = view ? *view : frontend::ViewRect{0, 0, engine.renderer().Width(), engine.renderer().Height()};
  ordered_json j;
  j["scene"] = engine.scene().name();
  j["frames"] = framesRun;
  j["frameCount"] = engine.time.frameCount();
  j["time"] = engine.time.timeAsDouble();
  j["timeScale"] = engine.time.timeScale();
  j["panels"] = ActivePanels(engine.scene());
  j["view"] = {place.x, place.y, place.w, place.h};
  j["buttons"] = ActiveButtonsJson(engine.scene(), place.w, place.h,
                                   {static_cast<float>(place.x), static_cast<float>(place.y)});
  if (game::UIManager* hud = game::GameManager::UIManager_.Of(engine).Get()) j["timer"] = hud->currentTimer;
  else j["timer"] = nullptr;
  if (kit::CharacterBehavior* p = FindPlayer(engine)) {
    const kit::CharacterController2D* controller = p->Controller();
    j["player"] = {{"position", V(p->transform().position())},
                   {"velocity", V(controller ? controller->Speed() : Vec2{})},
                   {"form", FormName(p->currentState)},
                   {"sprite", PlayerSprite(*p)},
                   {"health", p->Health},
                   {"dead", p->BehaviorState.IsDead},
                   {"active", p->gameObject().activeInHierarchy()},
                   {"grounded", controller && controller->State().IsGrounded()}};
  } else {
    j["player"] = nullptr;
  }
  j["hearts"] = game::GameManager::_heart.Of(engine);
  j["coins"] = game::GameManager::_gotCoin.Of(engine);
  j["isGameOver"] = game::GameManager::isGameOver.Of(engine);
  const EnemyTally enemies = TallyEnemies(engine);
  j["enemies"] = EnemiesJson(enemies);
  j["kills"] = enemies.kills;
  if (game::CameraController* camera = game::CameraController::Instance.Of(engine).Get()) {
    j["camera"] = {{"position", V(camera->transform().position())}, {"followsPlayer", camera->FollowsPlayer()}};
  } else {
    j["camera"] = nullptr;
  }
  if (game::LevelManager* level = game::LevelManager::Instance.Of(engine).Get()) {
    j["currentCheckPoint"] = V(level->currentCheckPoint);
  } else {
    j["currentCheckPoint"] = nullptr;
  }
  j["progress"] = ProgressJson(engine);
  if (trace) {
    ordered_json frames = ordered_json::array();
    for (const TraceFrame& t : *trace) {
      frames.push_back({{"frame", t.frame},
                        {"player", t.hasPlayer ? V(t.player) : ordered_json(nullptr)},
                        {"camera", t.hasCamera ? V(t.camera) : ordered_json(nullptr)},
                        {"drawnPlayer", t.hasPlayer ? V(t.drawnPlayer) : ordered_json(nullptr)},
                        {"drawnCamera", t.hasCamera ? V(t.drawnCamera) : ordered_json(nullptr)}});
    }
    j["trace"] = std::move(frames);
  }
  return j.dump(2);
}

std::string PlayReportText(Engine& engine, int framesRun, const std::vector<TraceFrame>* trace) {
  std::ostringstream s;
  s << "scene " << engine.scene().name() << ": " << framesRun << " frames, game time "
    << Num(engine.time.timeAsDouble()) << " s, time scale " << Num(engine.time.timeScale()) << "\n";
  {
    std::vector<std::string> panels = ActivePanels(engine.scene());
    s << "panels:";
    for (const std::string& p : panels) s << " " << p;
    s << (panels.empty() ? " none\n" : "\n");
    if (game::UIManager* hud = game::GameManager::UIManager_.Of(engine).Get())
      s << "timer " << Num(hud->currentTimer) << " s\n";
  }
  if (kit::CharacterBehavior* p = FindPlayer(engine)) {
    const Vec2 v = p->Controller() ? p->Controller()->Speed() : Vec2{};
    s << "player at " << Text(p->transform().position()) << ", velocity (" << Num(v.x) << ", " << Num(v.y)
      << "), form " << FormName(p->currentState) << ", health " << p->Health
      << (p->BehaviorState.IsDead ? ", dead" : "") << (p->gameObject().activeInHierarchy() ? "" : ", inactive")
      << "\n";
  } else {
    s << "no player\n";
  }
  s << "hearts " << game::GameManager::_heart.Of(engine) << ", coins " << game::GameManager::_gotCoin.Of(engine)
    << "\n";
  s << EnemiesText(TallyEnemies(engine));
  if (game::CameraController* camera = game::CameraController::Instance.Of(engine).Get()) {
    s << "camera at " << Text(camera->transform().position())
      << (camera->FollowsPlayer() ? ", following" : ", still") << "\n";
  }
  if (game::LevelManager* level = game::LevelManager::Instance.Of(engine).Get())
    s << "respawn point " << Text(level->currentCheckPoint) << "\n";
  s << "progress:";
  const auto entries = engine.prefs().Entries();
  if (entries.empty()) s << " (empty)";
  for (const PrefEntry& e : entries) {
    s << " " << e.key << "=";
    if (e.type == PrefType::Int) s << e.intValue;
    else if (e.type == PrefType::Float) s << Num(e.floatValue);
    else s << '"' << e.stringValue << '"';
  }
  s << "\n";
  if (trace) {
    for (const TraceFrame& t : *trace) {
      s << "frame " << t.frame << ": player " << (t.hasPlayer ? Text(t.player) : "-") << ", camera "
        << (t.hasCamera ? Text(t.camera) : "-") << ", drawn player " << (t.hasPlayer ? Text(t.drawnPlayer) : "-")
        << ", drawn camera " << (t.hasCamera ? Text(t.drawnCamera) : "-") << "\n";
    }
  }
  return s.str();
}

}  // namespace tr::app
