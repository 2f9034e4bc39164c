#pragma once
// Turns the six virtual inputs into commands for the player character, once per frame.
// It knows nothing of keys or touches: it asks its engine's input (Input::Of) for "Horizontal",
// "Vertical", "Jump", "Run", "Down" and "Fire" and forwards them to the character, to a
// button-activated zone the character stands in, and to its shooting component.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Ref.h"

namespace tr::kit {
class CharacterBehavior;
}

namespace tr::game {

class InputManager : public Behaviour {
 public:
  Ref<kit::CharacterBehavior> Player;  // found at creation; may also be set in the scene
  // The character the commands go to, shared by every mapping of an engine; the last
  // level's until a new level's mapping is created.
  static inline EngineLocal<Ref<kit::CharacterBehavior>> _player;

  static void DeclareFields(FieldList<InputManager>& f);

  void Awake() override;
  // The on-screen controls show while a mapping runs, and only then.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace tr::game
