#pragma once
// The player character: walking and running, jumping by its jump rules, crouching and
// looking up, its three forms (small, grown, flower), the star's shield, damage and
// death, the passage through the hidden bonus area, and the reactions to the triggers it
// meets (traps, enemy obstacles, hidden-area markers, physics volumes).
//
// Input arrives once per frame (SetHorizontalMove, JumpStart, ...); the character acts on
// it in its physics step, where it also drives its RaycastController2D. It reaches the
// level only through LevelHooks and sound only through CharacterSounds.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vec.h"
#include "kit/CanTakeDamage.h"
#include "kit/CharacterBehaviorParameters.h"
#include "kit/CharacterBehaviorPermissions.h"
#include "kit/CharacterBehaviorState.h"
#include "kit/HiddenObject.h"

namespace tr {
class SpriteRenderer;
class Animator;
}  // namespace tr

namespace tr::kit {

class CharacterController2D;
class ControllerPhysicsVolume2D;

class CharacterBehavior : public Behaviour, public CanTakeDamage {
 public:
  enum class STATE { NORMAL = 0, MUSHROOM = 1, FLOWER = 2 };

  CharacterBehaviorParameters DefaultBehaviorParameters;
  CharacterBehaviorPermissions Permissions;
  CharacterBehaviorState BehaviorState;

  STATE currentState = STATE::NORMAL;
  bool hasShield = false;   // star: invincible
  bool hidenState = false;  // grace after a change of form: contacts are ignored
  int Health = 100;
  bool IsFacingRight = true;

  // Hidden bonus area passage.
  bool canGoThrough = false;  // standing on a marker
  float posXGoThrough = 0;    // that marker's x
  HiddenObject::TYPE _hiddenType = HiddenObject::TYPE::ENTER;
  bool goThrough = false;     // the passage is running

  TemplateRef HurtEffect;  // played at the character when it is hurt (optional)

  // Sprite frames "<SpriteAtlas>:<CharacterPrefix>_<form>_<pose>", e.g. "player:c00_small_walk_1".
  std::string SpriteAtlas = "player";
  std::string CharacterPrefix = "c00";
  // Box of the small and the grown forms (the object's position is at the feet).
  Vec2 SmallSize{0.7f, 0.9f};
  Vec2 GrownSize{0.7f, 1.8f};

  // Grace times players expect: a jump shortly after running off a ledge still counts,
  // and a press shortly before landing jumps on landing.
  float CoyoteTime = 0.1f;
  float JumpBufferTime = 0.12f;

  static void DeclareFields(FieldList<CharacterBehavior>& f);

  // The behaviour record in use: a physics volume's while inside one, else the defaults.
  CharacterBehaviorParameters& Parameters() { return override_ ? *override_ : DefaultBehaviorParameters; }
  const CharacterBehaviorParameters& Parameters() const { return override_ ? *override_ : DefaultBehaviorParameters; }
  float JumpStartSpeed() const;
  CharacterController2D* Controller() const;

  // Input, once per frame.
  void SetHorizontalMove(float value);
  void SetVerticalMove(float value);
  void RunStart();
  void RunStop();
  void JumpStart();
  void JumpStop();
  void GoEnter();

  // Life and forms.
  void Kill();
  void RespawnAt(Vec3 position);
  void RevertToNormal();
  void GetMushroom();
  void GetFlower();
  void GetStar();
  void FinishLevel();
  void TakeDamage(int damage, GameObject* instigator) override;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  // The sprite frame the character shows now (without the atlas).
  std::string FrameName() const;

 private:
  bool JumpAuthorized() const;
  void DoJump();
  void HandleHorizontalMovement(float dt);
  void HandleJumpTimers(float dt);
  void UpdateStance();
  void ApplyFormSize();
  void ChangeForm(STATE form);
  void SetAnimatorBool(const char* name, bool value);
  void SetTint(Color c);
  void UpdateAnimation(float dt);
  Routine FormChangeCo(STATE form);
  Routine ShieldCo();
  Routine HurtCo();
  void SetHurtLayersIgnored(bool ignored);
  Routine FlickerCo(float seconds, float interval, Color other);
  Routine GoThroughCo();
  void Arrive();

  // Siblings found at creation, as checked handles: any of them may be removed later.
  Ref<CharacterController2D> controller_;
  Ref<SpriteRenderer> sprite_;
  Ref<Animator> animator_;
  Color initialColor_{};
  std::optional<CharacterBehaviorParameters> override_;
  float horizontalMove_ = 0;
  float verticalMove_ = 0;
  float coyoteTimer_ = 0;
  float bufferTimer_ = 0;
  float airTime_ = 0;          // since the current jump started
  bool jumpHeld_ = false;
  bool jumpCutPending_ = false;
  bool jumpedThisStep_ = false;
  float animationClock_ = 0;
  int orderBeforePassage_ = 0;  // the sprite's sorting order when the passage began
  RoutineId formRoutine_, shieldRoutine_, hurtRoutine_;
};

}  // namespace tr::kit
