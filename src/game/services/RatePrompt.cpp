/*
 * Decides from four integers in the preference store whether the rating panel shows. The static
 * counters add one per call, Start loads the conditions and switches the panel on or off, and each
 * button stores its outcome and hides the panel. Nothing here flushes the store.
 */
#include "game/services/RatePrompt.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemServices.h"
#include "game/services/ServiceSettings.h"

namespace tr::game {

void RatePrompt::DeclareFields(FieldList<RatePrompt>& f) {
  TR_FIELD(f, panel);
  TR_METHOD(f, Rate);
  TR_METHOD(f, Later);
  TR_METHOD(f, Never);
}

void RatePrompt::CountCustomEvent() { CountCustomEvent(Engine::Current().prefs()); }

void RatePrompt::CountCustomEvent(PreferenceStore& prefs) { prefs.SetInt(kEventsKey, prefs.GetInt(kEventsKey) + 1); }

void RatePrompt::CountLaunch(PreferenceStore& prefs) { prefs.SetInt(kLaunchesKey, prefs.GetInt(kLaunchesKey) + 1); }

bool RatePrompt::ShouldAsk(const PreferenceStore& prefs, const Conditions& c) {
  // Rate and Never store an answer and so stop here for good; Later stores none.
  if (prefs.GetInt(kAnswerKey, NONE) != NONE) return false;
  if (prefs.GetInt(kLaunchesKey) < c.minLaunches) return false;
  // The larger threshold wins: Later pressed at 7 events with a step of 10 stores 17, so with
  // minEvents 5 the next ask waits for event 17.
  return prefs.GetInt(kEventsKey) >= std::max(c.minEvents, prefs.GetInt(kNextAskKey));
}

void RatePrompt::Start() {
  ServiceSettings s = ServiceSettings::Load(scene().engine().resources());
  // Filled by position, so the order must match the members of Conditions.
  conditions_ = {s.ratePrompt.minEvents, s.ratePrompt.minLaunches, s.ratePrompt.remindAfterEvents};
  rateUrl_ = s.ratePrompt.rateUrl;
  if (GameObject* p = panel.Get()) p->SetActive(ShouldAsk(scene().engine().prefs(), conditions_));
}

void RatePrompt::Answered() {
  if (GameObject* p = panel.Get()) p->SetActive(false);
}

void RatePrompt::Rate() {
  // Recorded before the link is looked at, so Rate ends the asking with or without one.
  scene().engine().prefs().SetInt(kAnswerKey, RATED);
  if (rateUrl_.empty()) Log::Warning("rate prompt: no rating link is set (ratePrompt.rateUrl)");
  else scene().engine().system().OpenURL(rateUrl_);
  Answered();
}

void RatePrompt::Later() {
  PreferenceStore& prefs = scene().engine().prefs();
  prefs.SetInt(kNextAskKey, prefs.GetInt(kEventsKey) + conditions_.remindAfterEvents);
  Answered();
}

void RatePrompt::Never() {
  scene().engine().prefs().SetInt(kAnswerKey, NEVER);
  Answered();
}

}  // namespace tr::game
