#pragma once
// Where a store-review request attaches; its steps are empty.
#include "engine/core/Behaviour.h"

namespace tr::game {

class ReviewRequest : public Behaviour {
 public:
  int playtime = 0;
  static void DeclareFields(FieldList<ReviewRequest>& f);
  void Awake() override {}
  void Update() override {}
};

}  // namespace tr::game
