#pragma once
// Which abilities the character has. Every ability is on unless the template turns it off.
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

  template <class V>
  static void VisitFields(V& v) {
    using P = CharacterBehaviorPermissions;
    v("RunEnabled", &P::RunEnabled);
    v("DashEnabled", &P::DashEnabled);
    v("JetpackEnabled", &P::JetpackEnabled);
    v("JumpEnabled", &P::JumpEnabled);
    v("CrouchEnabled", &P::CrouchEnabled);
    v("ShootEnabled", &P::ShootEnabled);
    v("WallJumpEnabled", &P::WallJumpEnabled);
    v("WallClingingEnabled", &P::WallClingingEnabled);
    v("MeleeAttackEnabled", &P::MeleeAttackEnabled);
    v("DanglingEnabled", &P::DanglingEnabled);
  }
};

}  // namespace tr::kit
