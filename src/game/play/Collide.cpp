#include "game/play/Collide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameNames.h"

namespace tr::game {

void Collide::DeclareFields(FieldList<Collide>& f) {
  TR_FIELD(f, gameover);
  TR_FIELD(f, GameoverPanel);
}

void Collide::OnTriggerEnter(Collider& other) {
  if (other.gameObject().tag != GameNames::kDeadZoneTag) return;
  Log::Info("Chetroi");
  if (GameoverPanel) GameoverPanel->gameObject().SetActive(true);
  if (gameover) gameover->text = "Try Again";
}

}  // namespace tr::game
