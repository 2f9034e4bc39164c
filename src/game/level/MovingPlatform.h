#pragma once
// Marks a moving platform's kind; set in its template. No behaviour of its own: the
// platform's motion comes with the template.
#include "engine/core/Behaviour.h"

namespace tr::game {

class MovingPlatform : public Behaviour {
 public:
  enum class Type { Vertical = 0, horizontal = 1, zigzag = 2 };
  Type currentType = Type::Vertical;

  static void DeclareFields(FieldList<MovingPlatform>& f);
};

}  // namespace tr::game
