#include "game/enemies/TrampOline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/components/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/StompProbe.h"
#include "kit/AudioManager.h"
#include "kit/CharacterController2D.h"

namespace tr::game {

void TrampOline::DeclareFields(FieldList<TrampOline>& f) {
  TR_FIELD(f, NumberOfRays);
  TR_FIELD(f, PlayerMask);
  TR_FIELD(f, JumpPlatformBoost);
}

void TrampOline::Awake() {
  _boxCollider = GetComponent<BoxCollider2D>();
  animator_ = GetComponent<Animator>();
  if (!animator_) Log::Error("TrampOline on '" + gameObject().Path() + "': no Animator on it; the bounce does not show");
}

void TrampOline::Update() { CastRaysAbove(); }

void TrampOline::CastRaysAbove() {
  kit::CharacterController2D* stomper = StompProbe::Cast(_boxCollider.Get(), NumberOfRays, PlayerMask);
  if (!stomper) return;
  // Gravity pulls down (negative); a body with none or pulled up is not launched by it.
  const float gravity = stomper->Parameters().Gravity;
  stomper->SetVerticalForce(std::sqrt(std::max(0.f, JumpPlatformBoost * -2 * gravity)));
  if (animator_) animator_->SetTrigger("Bounce");
  if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->PlayStrongJump();
}

}  // namespace tr::game
