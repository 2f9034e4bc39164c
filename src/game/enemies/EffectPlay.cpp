/*
 * Places effect templates at the object's position and rotation as they are at the moment of the
 * call; both public methods go through Play, which does nothing for an unset template.
 */
#include "game/enemies/EffectPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace tr::game {

void EffectPlay::DeclareFields(FieldList<EffectPlay>& f) {
  TR_FIELD(f, explode);
  TR_FIELD(f, spawn);
  // Declared as methods so that they can be called by name; each call makes another copy.
  TR_METHOD(f, Spawn);
  TR_METHOD(f, Explode);
}

void EffectPlay::Awake() {
  // Missing effects are reported once here, because Play later skips them silently.
  const std::string who = "EffectPlay on '" + gameObject().Path() + "': ";
  if (!spawn) Log::Error(who + "no `spawn` effect is set");
  if (!explode) Log::Error(who + "no `explode` effect is set");
  Spawn();
}

void EffectPlay::Spawn() { Play(spawn); }
void EffectPlay::Explode() { Play(explode); }

void EffectPlay::Play(const TemplateRef& effect) {
  if (effect) Instantiate(effect, transform().position(), transform().eulerAngles());
}

}  // namespace tr::game
