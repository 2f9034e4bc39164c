#pragma once
// A body of water. A character diving in splashes and has its jump count put aside; on
// the way out it splashes again, gets the jumps back (plus the one it entered with) and is
// pushed up out of the water. Bodies without a character behaviour pass unnoticed.
// How the character swims inside is the water's physics volume (the kit's
// WaterPhysicsVolume2D on the same object).
#include "engine/core/Behaviour.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vec.h"

namespace tr::game {

class Water : public Behaviour {
 public:
  float WaterExitForce = 8;     // upward push on leaving; its absolute value is used
  TemplateRef WaterEntryEffect;  // splash effect
  int _numberOfJumpsSaved = 0;

  static void DeclareFields(FieldList<Water>& f);

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  virtual void Splash(Vec3 position);
};

}  // namespace tr::game
