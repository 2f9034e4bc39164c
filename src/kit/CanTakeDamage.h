#pragma once
// Anything that can be hurt: enemies' health, the shell enemy and the player character.
namespace tr {
class GameObject;
}

namespace tr::kit {

class CanTakeDamage {
 public:
  virtual ~CanTakeDamage() = default;
  // instigator: the object that dealt the damage (may be null).
  virtual void TakeDamage(int damage, GameObject* instigator) = 0;
};

}  // namespace tr::kit
