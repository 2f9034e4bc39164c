#pragma once
// Where an analytics service attaches. Nothing is wired yet: every step is empty and
// nothing calls InitializeFirebase or LogScreen.
#include <string>

#include "engine/core/Behaviour.h"

namespace tr::game {

class FireBaseManager : public Behaviour {
 public:
  static void DeclareFields(FieldList<FireBaseManager>& f);
  void Awake() override {}
  void Update() override {}
  void InitializeFirebase() {}
  void LogScreen(const std::string& log) {}
};

}  // namespace tr::game
