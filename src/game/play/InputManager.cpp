#include "game/play/InputManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/GameNames.h"
#include "kit/ButtonActivated.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterShoot.h"

namespace tr::game {

using kit::CharacterBehavior;

void InputManager::DeclareFields(FieldList<InputManager>& f) { TR_FIELD(f, Player); }

void InputManager::Awake() {
  if (GameObject* tagged = GameObject::FindWithTag(GameNames::kPlayerTag))
    Player = tagged->GetComponent<CharacterBehavior>();
  if (Player) _player = Player;
}

void InputManager::OnEnable() { Input::Of(scene().engine()).SetTouchControlsWanted(true); }

void InputManager::OnDisable() { Input::Of(scene().engine()).SetTouchControlsWanted(false); }

void InputManager::Update() {
  if (!_player) {
    if (!Player) return;
    if (auto* set = Player->gameObject().GetComponent<CharacterBehavior>()) _player = set;
  }
  CharacterBehavior* player = _player.Get();
  if (!player) return;
  const VirtualInput& input = Input::Of(scene().engine());
  const kit::CharacterBehaviorState& state = player->BehaviorState;

  // Inside a button-activated zone the jump press works the zone instead of jumping.
  if (state.InButtonActivatedZone && state.ButtonActivatedZone && !state.IsDead && !state.Firing && !state.Dashing &&
      input.GetButtonDown(Button::Jump)) {
    state.ButtonActivatedZone->TriggerButtonAction();
  }

  // Both axes go out every frame, so letting go of the stick sends 0 at once.
  player->SetHorizontalMove(input.GetAxis(Axis::Horizontal));
  player->SetVerticalMove(input.GetAxis(Axis::Vertical));

  if (input.GetButtonDown(Button::Run) || input.GetButton(Button::Run)) player->RunStart();
  if (input.GetButtonUp(Button::Run)) player->RunStop();

  if (input.GetButtonDown(Button::Jump) && !player->BehaviorState.InButtonActivatedZone) player->JumpStart();
  if (input.GetButtonUp(Button::Jump)) player->JumpStop();

  if (input.GetButtonDown(Button::Down)) player->GoEnter();

  // Only the flower form shoots. The form is read from the scene's character, as the
  // mapping is told of it.
  const CharacterBehavior* formOf = Player ? Player.Get() : player;
  if (formOf->currentState != CharacterBehavior::STATE::FLOWER) return;
  auto* gun = player->GetComponent<kit::CharacterShoot>();
  if (!gun) return;
  if (input.GetButtonDown(Button::Fire)) gun->ShootOnce();
  if (input.GetButton(Button::Fire)) gun->ShootStart();
}

}  // namespace tr::game
