#pragma once
// The random shooter: every frame it fires with the chance frame time x shotsPerSeconds,
// so it shoots shotsPerSeconds times a second on average, at moments no one can learn
// (at most once a frame; 0 never fires). The draws come from the engine's one seeded
// random source, so a run with the same seed shoots at the same frames.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace tr {
class Transform;
}

namespace tr::game {

class FireBullet : public Behaviour {
 public:
  TemplateRef bullet;          // what is fired
  Ref<Transform> bulletPoint;  // where, and turned which way, bullets appear
  float shotsPerSeconds = 0.5f;
  // Kept for the templates that set them; nothing reads them.
  float shotDelay = 0;
  float shotCounter = 0;
  Ref<GameObject> nbullet;

  static void DeclareFields(FieldList<FireBullet>& f);

  // A copy of bullet at bulletPoint, with its rotation.
  void Fire();

  void Update() override;
};

}  // namespace tr::game
