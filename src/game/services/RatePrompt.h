#pragma once
// Asks the player to rate the game, by conditions of its own: once enough custom events
// (level clears, game overs) have been counted over enough launches, and never again
// after "Rate" or "Never"; "Later" asks again after some more events. It keeps its
// counters under keys of its own in the preference store; no game code reads them.
//
// The level-end flows call CountCustomEvent(); the component, placed in a menu scene with
// its panel, decides at its start whether to show the panel.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr {
class PreferenceStore;
}

namespace tr::game {

class RatePrompt : public Behaviour {
 public:
  // Its own keys ("RatePrompt." plus a name), never the game's.
  static constexpr char kEventsKey[] = "RatePrompt.Events";
  static constexpr char kLaunchesKey[] = "RatePrompt.Launches";
  static constexpr char kAnswerKey[] = "RatePrompt.Answer";    // 0 not yet, 1 rated, 2 never
  static constexpr char kNextAskKey[] = "RatePrompt.NextAsk";  // event count of the next ask after "Later"
  enum Answer { NONE = 0, RATED = 1, NEVER = 2 };

  struct Conditions {
    int minEvents = 5;
    int minLaunches = 2;
    int remindAfterEvents = 10;
  };

  Ref<GameObject> panel;  // the question, inactive until asked

  static void DeclareFields(FieldList<RatePrompt>& f);

  // One custom event (the running engine's store).
  static void CountCustomEvent();
  static void CountCustomEvent(PreferenceStore& prefs);
  // One launch of the game (the window front end, at start-up).
  static void CountLaunch(PreferenceStore& prefs);
  static bool ShouldAsk(const PreferenceStore& prefs, const Conditions& conditions);

  void Start() override;
  // The panel's buttons.
  void Rate();
  void Later();
  void Never();

 private:
  void Answered();
  Conditions conditions_;
  std::string rateUrl_;
};

}  // namespace tr::game
