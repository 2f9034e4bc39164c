#include "kit/LevelHooks.h"

#include "kit/CharacterBehavior.h"

namespace tr::kit {

namespace {
LevelHooks* g_registered = nullptr;
}

LevelHooks& LevelHooks::Current() {
  static NullLevelHooks none;
  return g_registered ? *g_registered : none;
}

void LevelHooks::Register(LevelHooks* hooks) { g_registered = hooks; }

void LevelHooks::Unregister(LevelHooks* hooks) {
  if (g_registered == hooks) g_registered = nullptr;
}

void NullLevelHooks::KillPlayer(CharacterBehavior& character) { character.Kill(); }

}  // namespace tr::kit
