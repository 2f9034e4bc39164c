#include "game/progress/LevelSelectionLogic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Renderer.h"
#include "engine/ui/UISystem.h"
#include "game/menus/SceneNames.h"
#include "game/progress/CameraControls.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SaveLevel.h"

namespace tr::game {

void LevelSelectionLogic::DeclareFields(FieldList<LevelSelectionLogic>& f) {
  TR_FIELD(f, levelList);
  TR_FIELD(f, cam);
  TR_FIELD(f, touchPos);
  TR_FIELD(f, touchTime);
  TR_FIELD(f, reactTime);
  TR_FIELD(f, text);
}

using Mode = CameraControls::CameraPosition;

void LevelSelectionLogic::Awake() {
  if (Camera* main = Camera::Main()) cam = main->GetComponent<CameraControls>();
  const PreferenceStore& prefs = scene().engine().prefs();
  if (cam && cam->cameraPosition == Mode::SaveCurrent && prefs.HasKey(PrefKeys::CurrentCamPos))
    cam->defaultPosition = SaveLevel::GetVector3(prefs, PrefKeys::CurrentCamPos);
  ReadProgress();
  ShowLevels();
}

// Records without keys keep what the scene gave them.
void LevelSelectionLogic::ReadProgress() {
  const PreferenceStore& prefs = scene().engine().prefs();
  for (LevelList& level : levelList) {
    const std::string finished = IsFinishedKey(level.LevelIndex), stars = StartsCountKey(level.LevelIndex);
    if (prefs.HasKey(finished)) level.isFinished = SaveLevel::GetBool(prefs, finished);
    if (prefs.HasKey(stars)) level.starsCount = prefs.GetInt(stars);
  }
}

// A finished level opens the one after it; with WithNextLevel the camera opens on the
// level after the last finished one.
void LevelSelectionLogic::ShowLevels() {
  for (size_t k = 0; k < levelList.size(); ++k) {
    LevelList& level = levelList[k];
    const LevelSettings& look = level.levelSettings;
    if (level.isFinished) {
      SpriteRenderer* badge = level.Stats.Get();
      const int n = level.starsCount;
      if (badge && n >= 1 && n <= 3) badge->sprite = n == 1 ? look.OneStar : n == 2 ? look.TwoStars : look.ThreeStars;
      if (k + 1 < levelList.size()) {
        LevelList& next = levelList[k + 1];
        next.unlocked = true;
        if (cam && cam->cameraPosition == Mode::WithNextLevel && next.LevelObject)
          cam->defaultPosition = next.LevelObject->transform().position();
      }
    }
    if (SpriteRenderer* badge = level.Stats.Get()) badge->gameObject().SetActive(level.unlocked);
    if (SpriteRenderer* icon = level.LevelObject.Get())
      icon->sprite = level.unlocked ? look.LevelUnlocked : look.LevelLocked;
  }
}

void LevelSelectionLogic::Update() {
  const PointerState& pointer = Input::Of(scene().engine()).Pointer();
  // A press and its release inside one frame still count as held for that frame.
  if (pointer.held || pointer.down) {
    if (Camera* camera = Camera::Main()) {
      Renderer& r = scene().engine().renderer();
      const Vec3 w = camera->ScreenToWorldPoint(Vec3(pointer.position), r.Width(), r.Height());
      touchPos = {w.x, w.y};
    }
    touchTime += scene().engine().time.deltaTime();
  }
  if (pointer.up) {
    if (touchTime < reactTime && !OnAButton(pointer.position)) OpenLevelsUnder(touchPos);
    touchTime = 0;
  }
  // A level whose load failed leaves the map as it was, ready for another tap.
  if (text && !loads_.empty() &&
      std::all_of(loads_.begin(), loads_.end(), [](const auto& l) { return l->isDone() && l->failed(); })) {
    loads_.clear();
    text = false;
  }
}

// The screen's own buttons (back to the menu) lie over the map: a tap on one is the
// button's, not also a tap on the level that happens to lie beneath it.
bool LevelSelectionLogic::OnAButton(Vec2 viewPixel) {
  const ui::UISystem* widgets = scene().FindSystem<ui::UISystem>();
  Renderer& r = scene().engine().renderer();
  return widgets && widgets->ButtonAt(viewPixel, r.Width(), r.Height());
}

void LevelSelectionLogic::OpenLevelsUnder(Vec2 point) {
  Engine& engine = scene().engine();
  for (const LevelList& level : levelList) {
    const SpriteRenderer* icon = level.LevelObject.Get();
    if (!level.unlocked || !icon || !icon->bounds().Contains(point)) continue;
    // A scene that is not in the game is logged by the scene manager; the map goes on.
    if (auto load = engine.scenes().LoadSceneAsync(SceneNames::SceneLevel(level.LevelIndex))) {
      loads_.push_back(std::move(load));
      text = true;
    }
    if (cam) SaveLevel::SetVector3(engine.prefs(), PrefKeys::CurrentCamPos, cam->transform().position());
  }
}

}  // namespace tr::game
