#pragma once
// Enemies set their animation's booleans only where the template declares them: an enemy
// without a death clip is switched off at once instead, and a missing "Idle" just skips
// the look. (Setting an undeclared parameter would log a warning each time.)
#include <string>

namespace tr {
class Animator;
}

namespace tr::game {

bool HasBool(const Animator* animator, const std::string& name);
// Sets the boolean when the animator exists and declares it; says whether it did.
bool SetBoolIfDeclared(Animator* animator, const std::string& name, bool value);

}  // namespace tr::game
