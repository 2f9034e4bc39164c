#include "game/enemies/KillPlus.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void KillPlus::DeclareFields(FieldList<KillPlus>& f) {
  TR_FIELD(f, kill);
  TR_FIELD(f, kill1);
  TR_FIELD(f, kill2);
  TR_FIELD(f, kill3);
  TR_FIELD(f, kill4);
  TR_FIELD(f, kill5);
  TR_FIELD(f, kill6);
  TR_FIELD(f, kill7);
  TR_FIELD(f, kill8);
  TR_FIELD(f, kill9);
  TR_METHOD(f, Kill1);
  TR_METHOD(f, Kill2);
  TR_METHOD(f, Kill3);
  TR_METHOD(f, Kill4);
  TR_METHOD(f, Kill5);
  TR_METHOD(f, Kill6);
  TR_METHOD(f, Kill7);
  TR_METHOD(f, Kill8);
  TR_METHOD(f, Kill9);
}

// The store's own flush carries the count to disk, as with the rest of the progress
// written during play.
void KillPlus::Kill1() {
  PreferenceStore& prefs = scene().engine().prefs();
  const int remaining = prefs.GetInt(PrefKeys::KillLeft, kill) - 1;
  kill = remaining;
  prefs.SetInt(PrefKeys::KillLeft, remaining);
}

}  // namespace tr::game
