#include "game/play/HealthBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void HealthBar::DeclareFields(FieldList<HealthBar>& f) {
  TR_FIELD(f, character);
  TR_FIELD(f, fill);
  TR_FIELD(f, shown);
}

void HealthBar::Update() {
  const kit::CharacterBehavior* c = character.Get();
  ui::RectTransform* bar = fill.Get();
  if (!c || !bar) return;
  const int most = c->Parameters().MaxHealth;
  shown = most > 0 ? std::clamp(static_cast<float>(c->Health) / static_cast<float>(most), 0.f, 1.f) : 0.f;
  bar->anchorMax.x = bar->anchorMin.x + (1.f - bar->anchorMin.x) * shown;
  // An empty fill would still draw its inset as a sliver.
  bar->gameObject().SetActive(shown > 0);
}

}  // namespace tr::game
