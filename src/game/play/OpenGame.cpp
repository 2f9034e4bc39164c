#include "game/play/OpenGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Slide.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void OpenGame::DeclareFields(FieldList<OpenGame>& f) {
  TR_FIELD(f, _top);
  TR_FIELD(f, _bottom);
  TR_FIELD(f, levelText);
  TR_FIELD(f, _time);
}

void OpenGame::Start() {
  const int level = scene().engine().prefs().GetInt(PrefKeys::CurrentLevel, PrefDefaults::CurrentLevel);
  if (ui::Text* text = levelText.Get()) text->text = "LEVEL " + std::to_string(level) + " READY!!!";
  StartRoutine(ShowCo());
}

Routine OpenGame::ShowCo() {
  co_await WaitForSeconds(kShowSeconds);
  StartRoutine(SlideAway(_top, kSlideDistance));
  StartRoutine(SlideAway(_bottom, -kSlideDistance));
  co_await WaitForSeconds(kSlideSeconds);
  // Also ends a slide still running (a half slower than half a second).
  gameObject().SetActive(false);
}

// Builds the slide rather than awaiting it: the banner's routine starts both halves at once.
Routine OpenGame::SlideAway(Ref<ui::RectTransform> half, float distance) {
  if (!half) return {};
  const Vec2 from = half->anchoredPosition;
  const Vec2 to = from + Vec2{0, distance};
  return Slide(scene().engine().time, _time, [half, from, to](float t) {
    if (!half) return false;
    half->anchoredPosition = Blend(from, to, t);
    return true;
  });
}

}  // namespace tr::game
