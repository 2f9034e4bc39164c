/*
 * Keeps one level pointer per engine and hands out the null hooks stored beside it while that
 * pointer is null.
 */
#include "kit/LevelHooks.h"

#include "engine/core/EngineSlot.h"
#include "kit/CharacterBehavior.h"

namespace tr::kit {

namespace {
struct EngineHooks {
  LevelHooks* registered = nullptr;
  NullLevelHooks none;
};
const EngineSlot<EngineHooks> engineHooks;
}  // namespace

LevelHooks& LevelHooks::Of(Engine& engine) {
  EngineHooks& h = engineHooks.Of(engine);
  return h.registered ? *h.registered : h.none;
}

void LevelHooks::Register(Engine& engine, LevelHooks* hooks) { engineHooks.Of(engine).registered = hooks; }

void LevelHooks::Unregister(Engine& engine, LevelHooks* hooks) {
  EngineHooks& h = engineHooks.Of(engine);
  // If another level has registered since, its hooks stay in place when the earlier one
  // unregisters late.
  if (h.registered == hooks) h.registered = nullptr;
}

void NullLevelHooks::KillPlayer(CharacterBehavior& character) { character.Kill(); }

}  // namespace tr::kit
