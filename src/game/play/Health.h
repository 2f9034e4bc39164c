#pragma once
// The health of an enemy or anything else that can be destroyed. Damage (from the player's
// stomps and shots) flashes it red ten times over 0.4 s; at 0 or below it dies in stages:
// its own behaviours stop (a FallDown keeps working), a "Net" it carries goes, its 2D
// collider is removed at once so the dead body touches nothing, the "Die" animation plays,
// and it sinks away with its FallDown or is switched off 2 s later. A boss's death wins
// the level. Switched on again, it has its full health.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "kit/CanTakeDamage.h"

namespace tr {
class Animator;
class Scene;
}  // namespace tr

namespace tr::game {

class Health : public Behaviour, public kit::CanTakeDamage {
 public:
  static constexpr float kFlashInterval = 0.02f;
  static constexpr int kFlashes = 10;
  static constexpr float kRemoveAfter = 2;  // seconds from death to switched off, without a FallDown
  static constexpr Color kFlashColor{1.f, 20.f / 255.f, 20.f / 255.f, 1.f};

  int InitialHealth = 0;
  int CurrentHealth = 0;
  bool isBoss = false;
  Color _initialColor{1, 1, 1, 1};

  static void DeclareFields(FieldList<Health>& f);

  void TakeDamage(int damage, GameObject* instigator) override;
  virtual void DestroyObject();

  // Lets the player and the enemies and their shots meet again (the player's short
  // invulnerability after a hit switches those pairs off); an enemy's flash ends with it.
  static void RestorePlayerHurtLayers(Scene& scene);
  // `flashes` times `a` then `b` for `interval` each, then `a` again; each change timed
  // from the start, so the whole lasts 2 x flashes x interval at any frame rate.
  static Routine Flash(Ref<Behaviour> owner, Color a, Color b, float interval, int flashes);

  void Start() override;
  void OnEnable() override;

 private:
  Routine RemoveLater();
  Ref<Animator> _animator;
};

}  // namespace tr::game
