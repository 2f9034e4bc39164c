#pragma once
// Which abilities the character has. Every ability is on unless the template turns it off.
namespace tr {
template <class T>
class FieldList;  // engine/core/Reflection.h
}  // namespace tr

namespace tr::kit {

struct CharacterBehaviorPermissions {
  bool RunEnabled = true;
  bool DashEnabled = true;
  bool JetpackEnabled = true;
  bool JumpEnabled = true;
  bool CrouchEnabled = true;
  bool ShootEnabled = true;
  bool WallJumpEnabled = true;
  bool WallClingingEnabled = true;
  bool MeleeAttackEnabled = true;
  bool DanglingEnabled = true;

  static void DeclareFields(FieldList<CharacterBehaviorPermissions>& f);
};

}  // namespace tr::kit
