#pragma once
// The block that crumbles under whoever stands on it: a body with a character controller
// (the player, a walking enemy) entering its trigger starts the break: _timeToBreak later
// it shows crack frame 1, another _timeToBreak later frame 2, and a third later the block
// is switched off with its colliders (not destroyed). Frame 0 of `frame` is the intact
// look the template starts with. Every touch starts a break of its own; the first one
// decides, so the block goes 3 x _timeToBreak after the first touch, and the later ones
// never show it less cracked than it is.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr {
class SpriteRenderer;
}

namespace tr::game {

class StandBlock : public Behaviour {
 public:
  std::vector<std::string> frame;  // intact, first crack, second crack ("atlas:frame")
  float _timeToBreak = 0.3f;       // each of the three waits, seconds

  static void DeclareFields(FieldList<StandBlock>& f);

  // The break, for the contact to start.
  Routine Break();

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void Show(size_t index);
  Ref<SpriteRenderer> sprite_;  // the block's own or its child "Art"'s
  size_t shown_ = 0;            // the crack on show
};

}  // namespace tr::game
