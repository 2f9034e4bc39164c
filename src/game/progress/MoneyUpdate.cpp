#include "game/progress/MoneyUpdate.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void MoneyUpdate::DeclareFields(FieldList<MoneyUpdate>& f) {
  TR_FIELD(f, Money);
  TR_FIELD(f, gold);
}

void MoneyUpdate::Update() {
  gold = scene().engine().prefs().GetInt(PrefKeys::MONEY, PrefDefaults::MONEY);
  if (ui::Text* t = Money.Get()) t->text = std::to_string(gold);
}

}  // namespace tr::game
