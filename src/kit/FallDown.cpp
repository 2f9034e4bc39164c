/*
 * Lowers a flagged object a little each frame and deactivates it once it is below a fixed height.
 */
#include "kit/FallDown.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace tr::kit {

void FallDown::DeclareFields(FieldList<FallDown>& f) {
  TR_FIELD(f, _isFalled);
  TR_FIELD(f, speedFall);
}

void FallDown::Update() {
  if (!_isFalled) return;
  // Scaled by frame time: at 10 units per second, a 0.02 s frame moves it 0.2 units.
  transform().Translate({0, -speedFall * scene().engine().time.deltaTime(), 0});
  if (transform().position().y < kKillHeight) gameObject().SetActive(false);
}

}  // namespace tr::kit
