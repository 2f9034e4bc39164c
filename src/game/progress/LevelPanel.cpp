#include "game/progress/LevelPanel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/ShippedLevels.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void LevelPanel::DeclareFields(FieldList<LevelPanel>& f) {
  TR_FIELD(f, panelIndex);
  TR_FIELD(f, _itemList);
  TR_FIELD(f, lockBg);
  TR_FIELD(f, openBg);
  TR_FIELD(f, starBg);
  TR_FIELD(f, loading);
  TR_FIELD(f, maxPanelIndex);
  TR_FIELD(f, pageText);
  TR_METHOD(f, NextPanel);
  TR_METHOD(f, PrePanel);
  TR_METHOD(f, LoadLevel);
}

namespace {
// Looks at direct children only. The first child with the name ends the search, whether or not it
// has the widget asked for.
template <class T>
T* ChildWidget(GameObject& button, const char* name) {
  for (Transform* child : button.transform().children()) {
    if (child->gameObject().name == name) return child->gameObject().GetComponent<T>();
  }
  return nullptr;
}
}  // namespace

void LevelPanel::Start() {
  PreferenceStore& prefs = scene().engine().prefs();
  // A fresh installation has level 1 open.
  if (prefs.GetInt(PrefKeys::Level, PrefDefaults::Level) == 0) prefs.SetInt(PrefKeys::Level, 1);
  // Must come before the next two calls: lastPage() and IsOpen() read this count, and at 0 every
  // button would be locked.
  shippedLevels_ = ShippedLevels::Count(scene().engine().resources());
  panelIndex = std::clamp(panelIndex, 0, lastPage());
  LoadLevelInfo();
}

void LevelPanel::Update() {
  if (ui::Text* t = pageText.Get()) t->text = std::to_string(panelIndex + 1) + "/" + std::to_string(lastPage() + 1);
}

int LevelPanel::lastPage() const {
  // Taking 1 off first keeps a full last page from adding an empty one: 40 levels give 39 / 20 =
  // page 1, and 41 give page 2.
  const int lastShippedPage = shippedLevels_ > 0 ? (shippedLevels_ - 1) / kLevelsPerPage : 0;
  // Never below 0, even with a negative maxPanelIndex, so the clamp in Start has a valid range.
  return std::max(0, std::min(maxPanelIndex, lastShippedPage));
}

// A stored "Level" above the shipped maps (progress from a build with more levels, or a
// clear of the last level) must not open a button onto an empty level.
bool LevelPanel::IsOpen(int level) const {
  const int unlocked = scene().engine().prefs().GetInt(PrefKeys::Level, PrefDefaults::Level);
  return level <= unlocked && level <= shippedLevels_;
}

void LevelPanel::LoadLevelInfo() {
  const PreferenceStore& prefs = scene().engine().prefs();
  for (size_t i = 0; i < _itemList.size(); ++i) {
    GameObject* button = _itemList[i].Get();
    if (!button) continue;
    // The third button (i = 2) of page 1 is level 20 + 2 + 1 = 23.
    const int n = kLevelsPerPage * panelIndex + static_cast<int>(i) + 1;
    ui::Image* bg = button->GetComponent<ui::Image>();
    ui::Text* text = ChildWidget<ui::Text>(*button, "Text");
    ui::Image* star = ChildWidget<ui::Image>(*button, "Star");
    if (!IsOpen(n)) {
      if (bg) bg->sprite = lockBg;
      if (text) text->SetEnabled(false);
      if (star) star->SetEnabled(false);
      continue;
    }
    if (bg) bg->sprite = openBg;
    if (text) {
      text->SetEnabled(true);
      text->text = std::to_string(n);
    }
    if (!star) continue;
    const int s = prefs.GetInt(StarKey(n), PrefDefaults::Star);
    // The sprite index below is the count less 1, so a count under 1 or an empty list must stop
    // here.
    if (s < 1 || starBg.empty()) {
      star->SetEnabled(false);
      continue;
    }
    star->SetEnabled(true);
    // A stored count above the sprites there are shows the most stars rather than nothing.
    star->sprite = starBg[static_cast<size_t>(std::min<int>(s, static_cast<int>(starBg.size()))) - 1];
  }
}

void LevelPanel::NextPanel() {
  if (panelIndex >= lastPage()) return;
  ++panelIndex;
  LoadLevelInfo();
}

void LevelPanel::PrePanel() {
  if (panelIndex <= 0) return;
  --panelIndex;
  LoadLevelInfo();
}

void LevelPanel::LoadLevel(int index) {
  if (index < 1) {
    Log::Error("level panel: a level button has no level number (argument " + std::to_string(index) + ")");
    return;
  }
  Engine& engine = scene().engine();
  const int n = index + kLevelsPerPage * panelIndex;
  if (!IsOpen(n)) return;  // locked, or no map
  engine.prefs().SetInt(PrefKeys::CurrentLevel, n);
  // A level scene that cannot be loaded is logged by the scene manager; the panel then
  // stays usable instead of hiding behind a loading cover that never goes.
  if (!engine.scenes().LoadScene("Game")) return;
  if (GameObject* l = loading.Get()) l->SetActive(true);
}

}  // namespace tr::game
