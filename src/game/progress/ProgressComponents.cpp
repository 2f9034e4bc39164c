#include "game/progress/ProgressComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/progress/CharacterChoose.h"
#include "game/progress/CharacterSelect.h"
#include "game/progress/MoneyUpdate.h"
#include "game/progress/Prize.h"
#include "game/progress/Statistic.h"
#include "game/progress/StatusControl.h"

namespace tr::game {

void RegisterProgressComponents() {
  auto& r = ComponentRegistry::Instance();
  TR_REGISTER_COMPONENT(r, StatusControl);
  TR_REGISTER_COMPONENT(r, CharacterChoose);
  TR_REGISTER_COMPONENT(r, CharacterSelect);
  TR_REGISTER_COMPONENT(r, Prize);
  TR_REGISTER_COMPONENT(r, MoneyUpdate);
  TR_REGISTER_COMPONENT(r, Statistic);
}

}  // namespace tr::game
