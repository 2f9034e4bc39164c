#include "game/play/Health.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/AudioSource.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/core/components/ParticleEffect.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "game/GameManager.h"
#include "game/GameNames.h"
#include "game/play/AnimatorBools.h"
#include "game/play/UIManager.h"
#include "kit/FallDown.h"
#include "kit/KitPhysics.h"

namespace tr::game {

namespace {
// The engine's own parts of an object (its look, animation, sound and shape) are not the
// object's behaviours: a dead enemy keeps showing its death and keeps the colliders the
// death leaves it.
bool IsEnginePart(const Behaviour* b) {
  return dynamic_cast<const SpriteRenderer*>(b) || dynamic_cast<const MeshRenderer*>(b) ||
         dynamic_cast<const Animator*>(b) || dynamic_cast<const AudioSource*>(b) ||
         dynamic_cast<const ParticleEffect*>(b) || dynamic_cast<const Camera*>(b) ||
         dynamic_cast<const Collider2D*>(b) || dynamic_cast<const Collider*>(b);
}
}  // namespace

void Health::DeclareFields(FieldList<Health>& f) {
  TR_FIELD(f, InitialHealth);
  TR_FIELD(f, CurrentHealth);
  TR_FIELD(f, isBoss);
  TR_FIELD(f, _initialColor);
}

void Health::Start() {
  CurrentHealth = InitialHealth;
  if (auto* sprite = GetComponent<SpriteRenderer>()) _initialColor = sprite->color;
  _animator = GetComponent<Animator>();
}

void Health::OnEnable() { CurrentHealth = InitialHealth; }

void Health::TakeDamage(int damage, GameObject*) {
  CurrentHealth -= damage;
  if (CurrentHealth <= 0) {
    DestroyObject();
    return;
  }
  StartRoutine(Flash(this, _initialColor, kFlashColor, kFlashInterval, kFlashes));
}

void Health::RestorePlayerHurtLayers(Scene& scene) {
  const LayerTable& layers = LayerTable::Of(scene.engine());
  const int player = layers.NameToLayer(GameNames::kPlayerLayer);
  if (player < 0) return;
  for (const char* hurting : {GameNames::kEnemiesLayer, GameNames::kEnemyProjectilesLayer})
    if (const int layer = layers.NameToLayer(hurting); layer >= 0)
      kit::KitPhysics::IgnoreLayerCollision(scene, player, layer, false);
}

Routine Health::Flash(Ref<Behaviour> owner, Color a, Color b, float interval, int flashes) {
  if (!owner) co_return;
  Scene& scene = owner->scene();
  if (Ref<SpriteRenderer> sprite = owner->GetComponent<SpriteRenderer>()) {
    const Time& clock = scene.routines().time();  // the clock this routine's waits run on
    const double start = clock.timeAsDouble();
    for (int i = 0; i < 2 * flashes; ++i) {
      if (sprite) sprite->color = i % 2 == 0 ? a : b;
      const double due = start + static_cast<double>(interval) * (i + 1);
      co_await WaitForSeconds(static_cast<float>(due - clock.timeAsDouble()));
    }
    if (sprite) sprite->color = a;
  }
  RestorePlayerHurtLayers(scene);
}

void Health::DestroyObject() {
  for (Behaviour* b : gameObject().GetComponents<Behaviour>())
    if (!IsEnginePart(b) && !dynamic_cast<kit::FallDown*>(b)) b->SetEnabled(false);
  if (transform().Find("Net") && transform().childCount() > 0)
    transform().GetChild(0).gameObject().SetActive(false);
  if (auto* collider = GetComponent<Collider2D>()) {
    collider->SetEnabled(false);  // out of this step's contacts too
    Destroy(*collider);
  }
  SetBoolIfDeclared(_animator.Get(), "Die", true);
  if (auto* fall = GetComponent<kit::FallDown>()) fall->_isFalled = true;
  else StartRoutine(RemoveLater());
  if (isBoss)
    if (UIManager* hud = GameManager::UIManager_.Of(scene().engine()).Get()) hud->LevelClear();
}

Routine Health::RemoveLater() {
  co_await WaitForSeconds(kRemoveAfter);
  gameObject().SetActive(false);
}

}  // namespace tr::game
