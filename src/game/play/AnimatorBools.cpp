#include "game/play/AnimatorBools.h"

#include <algorithm>

#include "engine/core/components/Animator.h"

namespace tr::game {

bool HasBool(const Animator* animator, const std::string& name) {
  return animator && std::find(animator->bools.begin(), animator->bools.end(), name) != animator->bools.end();
}

bool SetBoolIfDeclared(Animator* animator, const std::string& name, bool value) {
  if (!HasBool(animator, name)) return false;
  animator->SetBool(name, value);
  return true;
}

}  // namespace tr::game
