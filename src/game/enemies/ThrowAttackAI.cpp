#include "game/enemies/ThrowAttackAI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Animator.h"
#include "kit/AudioManager.h"

namespace tr::game {

namespace {
// Frame times taken off a float run a hair short of the time they add up to: 120 frames of
// 1/60 s leave 2 s minus 1.2e-6, which must count as run out (not wait a 121st frame).
constexpr float kRunOutSlack = 1e-5f;
}  // namespace

void ThrowAttackAI::DeclareFields(FieldList<ThrowAttackAI>& f) {
  TR_FIELD(f, FireRate);
  TR_FIELD(f, _nextShotInSeconds);
  TR_FIELD(f, Projectile);
  TR_FIELD(f, spawnPoint);
}

void ThrowAttackAI::Awake() {
  _nextShotInSeconds = FireRate;
  _animator = GetComponent<Animator>();
  // A thrower is whole only with all three; what is missing is the template's fault.
  const std::string who = "ThrowAttackAI on '" + gameObject().Path() + "': ";
  if (!_animator) Log::Error(who + "no Animator to play the attack; it throws without it");
  if (!Projectile) Log::Error(who + "no Projectile template is set; it throws nothing");
  if (!spawnPoint) Log::Error(who + "no spawnPoint is set; it throws nothing");
}

void ThrowAttackAI::Update() {
  _nextShotInSeconds -= scene().engine().time.deltaTime();
  if (_nextShotInSeconds > kRunOutSlack) return;
  _nextShotInSeconds = FireRate;
  Throw();
}

void ThrowAttackAI::Throw() {
  if (Animator* animator = _animator.Get()) animator->SetTrigger("Attack");
  const Transform* from = spawnPoint.Get();
  if (!from || !Projectile) return;
  Instantiate(Projectile, from->position(), transform().eulerAngles());
  if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->PlayEnemyShoot();
}

}  // namespace tr::game
